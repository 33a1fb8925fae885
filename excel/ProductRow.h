// The row of one product in a block of the bill: what each title key puts in its column.
#pragma once

class CExcelSheetSet;
class CProductProperty;

// Writes on the current bill sheet. The sizes of an arc product are replaced in the record, by the parameters of the
// export setting ArcBlkParam, or of BoxArcBlkParam when forBox is set.
void ExportProductRow(CProductProperty& record, const CExcelSheetSet& block, int row, int forBox);

// For an Area cell that counts pieces.
constexpr const wchar_t* kWholeNumberFormat = L"0_)";
