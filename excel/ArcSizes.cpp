/*
 * Overwrites the size fields of an arc product with its arc parameters, in the order of the
 * configured list. Apply decides whether the record qualifies, takes its rounded measurements, and
 * stores them one by one. The object it returns remembers what was listed and which size holds
 * what, so that later steps can refer to the column instead of the number.
 */
#include "excel/ArcSizes.h"

#include "base/Rounding.h"
#include "base/StringUtil.h"
#include "base/SystemSet.h"
#include "excel/ExcelSheetSet.h"
#include "model/ProductProperty.h"
#include "model/ShapeTypes.h"

namespace {

ArcParameter ParameterNamed(const CString& name)
{
    using enum ArcParameter;
    const std::pair<const wchar_t*, ArcParameter> names[] = {
        {L"R", Radius}, {L"ArcLength", ArcLength}, {L"ArcHeight", ArcHeight}, {L"ChordLength", ChordLength}};
    for (const auto& [known, parameter] : names)
        if (name.EqualsNoCase(known))
            return parameter;
    // An unknown name still takes up its position in the list, and its size becomes 0.
    return Other;
}

double InnerChord(const CProductProperty& record)
{
    const double measured = RoundHalfUp(record.InnerChordLength);
    // At equal angles chords grow with the radius, so a missing inner chord is scaled from the
    // other one: 1000 at radius 2000 gives 900 at radius 1800.
    if (measured < 0.01 && record.OuterRadius > 0.00001)
        return record.InnerRadius * record.ChordLength / record.OuterRadius;
    return measured;
}

bool HasArcMeasurements(const CProductProperty& record)
{
    return std::max({record.OuterRadius, record.InnerRadius, record.ArcLength, record.ChordLength}) > 0;
}

} // namespace

// m_radius reads m_isInner, so m_isInner must stay declared before it. A bent moulding is always
// measured on its outer radius.
ArcSizes::ArcSizes(const CProductProperty& record, bool isPlate, bool isBent)
    : m_isInner(!isBent && record.RadiusSide != 0),
      m_radius(RoundHalfUp(m_isInner ? record.InnerRadius : record.OuterRadius)),
      m_arcLength(RoundHalfUp(record.ArcLength)), m_arcHeight(RoundHalfUp(record.ArcHeight)),
      m_chord(isPlate && record.RadiusSide != 0 && g_SystemSet.IsInsideRGetInsideChordLength
                  ? InnerChord(record)
                  : RoundHalfUp(record.ChordLength))
{
}

std::optional<ArcSizes> ArcSizes::Apply(CProductProperty& record, const CString& parameterList,
                                        const CExcelSheetSet& block)
{
    const bool isBent = record.ShapeType == kShapeBentMoulding || record.KindName == kKindBentMoulding;
    // A plate of any kind that was numbered by its arc dimension has its chord for a length and its radius for a width,
    // so only its arc gives its area. One that was numbered by its outline has no arc, and its box is its size.
    const bool isPlate = IsRegularArcShape(record.ShapeType) || record.ShapeType == kShapeIrregularArcPlate ||
                         record.KindName == kKindArcPlate || (!isBent && record.ArcLength > 0 && record.ArcHeight > 0);
    // A bent moulding that is not also a plate needs a parameter list; a plate goes on without
    // one.
    if (!(isPlate || (isBent && !parameterList.IsEmpty())) || !HasArcMeasurements(record))
        return std::nullopt;

    ArcSizes sizes(record, isPlate, isBent);
    for (const CString& name : Split(parameterList, L"+"))
        sizes.m_listed.append(ParameterNamed(name));

    using enum TitleKey;
    // From five parameters on, LS5 takes the third and H the fourth. Parameters beyond the order
    // get no size, but IsListed still finds them.
    const auto order = sizes.m_listed.length() > 4 ? AcArray<TitleKey>{L, W, LS5, H} : AcArray<TitleKey>{L, W, H};
    CString* const labels[] = {&record.LS1, &record.LS2, &record.LS3};
    // ArcLength+ArcHeight+R puts the arc length into SizeX, the arc height into SizeY and the
    // radius into H, and LS3 then tells which radius it is.
    for (int position = 0; position < std::min(order.length(), sizes.m_listed.length()); ++position) {
        sizes.Store(record, order[position], sizes.m_listed[position]);
        if (sizes.m_listed[position] == ArcParameter::Radius && position < std::ssize(labels))
            *labels[position] = sizes.m_isInner ? L"R内" : L"R外";
    }
    // Without an H column, W has to show the arc height whatever the list put there. If that was
    // the radius, its label is removed first, or it would mark the height as a radius.
    if (!block.HColumn.IsPresent()) {
        if (sizes.m_held[W] == ArcParameter::Radius)
            record.LS2.Empty();
        sizes.Store(record, W, ArcParameter::ArcHeight);
    }
    return sizes;
}

void ArcSizes::Store(CProductProperty& record, TitleKey size, ArcParameter parameter)
{
    using enum TitleKey;
    (size == L ? record.SizeX : size == W ? record.SizeY : size == H ? record.H : record.LS5) = Value(parameter);
    m_held[size] = parameter;
}

double ArcSizes::Value(ArcParameter parameter) const
{
    switch (parameter) {
    case ArcParameter::Radius:
        return m_radius;
    case ArcParameter::ArcLength:
        return m_arcLength;
    case ArcParameter::ArcHeight:
        return m_arcHeight;
    case ArcParameter::ChordLength:
        return m_chord;
    default:
        return 0;
    }
}

std::optional<TitleKey> ArcSizes::Holder(ArcParameter parameter) const
{
    // When two sizes hold the same parameter, the one that comes first in the order of TitleKey
    // wins.
    for (const auto& [size, held] : m_held)
        if (held == parameter)
            return size;
    return std::nullopt;
}
