// An arc plate or a bent moulding has no length and width to show. Its size columns hold the arc parameters that
// product.ini lists, such as ArcLength+ArcHeight+R.
#pragma once

#include "excel/ExcelTitleSet.h"

#include <map>
#include <optional>

class CExcelSheetSet;
class CProductProperty;

enum class ArcParameter { Other, Radius, ArcLength, ArcHeight, ChordLength };

class ArcSizes {
public:
    // Puts the parameters into the record's sizes. Nothing for a product that is no arc, or one that was numbered by
    // its outline and has no arc measurements: its sizes stay.
    static std::optional<ArcSizes> Apply(CProductProperty& record, const CString& parameterList,
                                         const CExcelSheetSet& block);

    bool IsListed(ArcParameter parameter) const { return m_listed.contains(parameter); }
    // In whole millimetres.
    double Value(ArcParameter parameter) const;
    // Which of the sizes L, W, H and LS5 holds the parameter, if one does.
    std::optional<TitleKey> Holder(ArcParameter parameter) const;

    bool IsOnInnerRadius() const { return m_isInner; }

private:
    ArcSizes(const CProductProperty& record, bool isPlate, bool isBent);
    void Store(CProductProperty& record, TitleKey size, ArcParameter parameter);

    bool m_isInner;
    double m_radius, m_arcLength, m_arcHeight, m_chord;
    AcArray<ArcParameter> m_listed;
    std::map<TitleKey, ArcParameter> m_held;
};
