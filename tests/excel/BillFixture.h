// Bills from records that are filled directly, on the shipped catalogues and an empty template.
#pragma once

#include "model/ProductPropertyPtrList.h"
#include "tests/support/HostFixture.h"
#include "tests/support/Workbooks.h"

class BillFixture : public HostFixture {
protected:
    BillFixture();

    // Replaces product.ini. The text continues section ExportSet.
    void Configure(const std::string& settings) const;
    // A block for flat panels, as a section of that file: position in A, code in B, then L, W, count and area.
    static std::string Block(int number = 1, const std::string& keys = {});

    // Appends one piece of 白麻 with that code, 600 by 400 by 25.
    CProductProperty& Product(const CString& code, const CString& kind = L"平板");

    void WriteBill();
    // Of the last bill: the cells of a range, rows ending in ";". A formula is shown as it is written.
    std::string Cells(const char* range) const;
    std::string MergeAt(const char* cell) const;
    std::filesystem::path LastBill() const { return m_bill; }
    // After a bill that the test has had written itself.
    void FindBill();

    CProductPropertyPtrList m_products;

private:
    std::filesystem::path m_bill;
};
