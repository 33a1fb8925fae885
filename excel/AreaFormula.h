// The Area cell of a product row is a formula over the row's own cells, so that a size corrected by hand corrects the
// totals too. Where no cell holds a figure, the number itself stands in the formula.
#pragma once

#include "excel/ArcSizes.h"

class AreaFormula {
public:
    // The record holds its sizes as the row shows them. The arc is null for a flat product.
    AreaFormula(const CProductProperty& record, const CExcelSheetSet& block, int row, const ArcSizes* arc);

    // Square metres, metres or pieces, by the record's unit.
    CString Text() const;

private:
    CString Term(std::optional<TitleKey> key, double value) const;
    CString Term(ArcParameter parameter) const { return Term(m_arc->Holder(parameter), m_arc->Value(parameter)); }
    CString Count() const;
    CString TimesCount(const CString& piece, int computeType, int decimals, const CString& factor = {}) const;

    CString Length() const;
    CString FlatArea() const;
    CString ArcArea() const;
    std::optional<CString> ArcFromChord() const;

    const CProductProperty& m_record;
    const CExcelSheetSet& m_block;
    int m_row;
    const ArcSizes* m_arc;
};

// The definition's whole millimetres, unless the record knows the fraction too.
double ShownThickness(const CProductProperty& record);
