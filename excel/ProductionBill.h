// The production bill: the blocks that product.ini lays out, and the material amount table, in a new workbook.
#pragma once

#include <functional>

class CIniFile;
class CProductPropertyPtrList;

// Takes template and layout from the file, and the options from g_ExportSet, which the caller has read from it.
// Products that fit no block, or stand in several, are reported to the user. Throws Error when there is no bill.
void WriteProductionBill(CProductPropertyPtrList& products, const CIniFile& ini);

// When g_ExportSet subtotals by page, gives the records that are on no page yet the pages of their frames. Called
// before a merge too, which keeps products on different pages apart.
void FindPagesForBill(CProductPropertyPtrList& products);

// Runs the writing of a bill. An Error on the way is passed on with the words that the bill is incomplete and has not
// been written.
void WriteWholeBill(const std::function<void()>& write);
