/*
 * Builds the spreadsheet formula for the amount of one product in its bill row. The unit decides
 * first between a count, a length and an area; an area follows the arc when the arc height is
 * listed, and the flat box otherwise. Factors refer to the cell that shows them where there is
 * one, so the result follows later edits of the sheet, and are written as numbers elsewhere.
 * Rounding and the piece count are mostly added in TimesCount.
 */
#include "excel/AreaFormula.h"

#include "base/SystemSet.h"
#include "excel/ExcelSheetSet.h"
#include "excel/SheetCells.h"
#include "model/ProductProperty.h"
#include "model/ShapeTypes.h"

#include <cmath>
#include <numbers>

namespace {

constexpr int kRoundEachPiece = 1;
constexpr int kRoundTheSum = 2;
constexpr int kUsualDecimals = 3;

} // namespace

// The definition holds whole millimetres. Where the label's own thickness only adds a fraction to them, that is shown,
// or a stone of 25.5 would be cut to 25.
double ShownThickness(const CProductProperty& record)
{
    const int whole = record.ProductDefine.Thickness;
    // A label of 25.5 over a definition of 25 shows 25.5, but one of 30.5 shows 25.
    return std::trunc(record.Thickness) == whole ? record.Thickness : whole;
}

AreaFormula::AreaFormula(const CProductProperty& record, const CExcelSheetSet& block, int row, const ArcSizes* arc)
    : m_record(record), m_block(block), m_row(row), m_arc(arc)
{
}

CString AreaFormula::Text() const
{
    if (IsPieceUnit(m_record.Unit))
        return L"=" + Count();
    if (IsLengthUnit(m_record.Unit))
        return TimesCount(Length() + L"/1000", g_SystemSet.AreaComputeType, g_SystemSet.LengthDecimalNumber);
    // ArcArea and ArcFromChord use m_arc without a test of their own, so they may be reached only
    // through this check.
    if (m_arc && m_arc->IsListed(ArcParameter::ArcHeight))
        return ArcArea();
    return FlatArea();
}

CString AreaFormula::Term(std::optional<TitleKey> key, double value) const
{
    std::optional<int> holder;
    ForEachTitle(m_block.Titles, 0, [&](const CExcelTitleSet& title, int column) {
        // A title with a fixed text does not show the value, so it cannot serve as a reference. If
        // several titles match, the last one is used; an empty key matches none and leads to the
        // plain number.
        if (title.Meaning == key && title.ExtraText.IsEmpty())
            holder = column;
    });
    CString address;
    return holder ? MakeCellAddress(address, m_row, *holder) : Format(L"%.10g", value);
}

CString AreaFormula::Count() const
{
    return Term(TitleKey::Number, m_record.Number);
}

// With 3 pieces of 0.3336 and three decimals, rounding the sum gives 1.001, while rounding each
// piece gives 0.334 * 3 = 1.002. Any other type leaves the product unrounded.
CString AreaFormula::TimesCount(const CString& piece, int computeType, int decimals, const CString& factor) const
{
    if (decimals < 1)
        decimals = kUsualDecimals;
    if (computeType == kRoundTheSum)
        return Format(L"=ROUND(%s*%s%s,%d)", piece, Count(), factor, decimals);
    if (computeType == kRoundEachPiece)
        return Format(L"=ROUND(%s%s,%d)*%s", piece, factor, decimals, Count());
    return Format(L"=%s%s*%s", piece, factor, Count());
}

CString AreaFormula::Length() const
{
    // SizeX may hold another arc parameter by now, so the arc length is taken from the record
    // itself.
    if (m_record.ShapeType == kShapeBentMoulding && m_record.ArcLength > 0)
        return Format(L"%.0f", m_record.ArcLength);
    return Term(TitleKey::L, m_record.SizeX);
}

CString AreaFormula::FlatArea() const
{
    // The valid area goes in as a plain number, without the piece count or ROUND.
    if (g_SystemSet.IsHmosaicValidArea && m_record.KindName == kKindInlay)
        return Format(L"=%f", m_record.ValidArea);
    const bool isHalf = m_record.ShapeType == kShapeTriangle && g_SystemSet.IsHalfAreaTriangle;
    // Millimetres become square metres. The halving is passed as a factor so that it falls inside
    // ROUND.
    return TimesCount(Term(TitleKey::L, m_record.SizeX) + L'*' + Term(TitleKey::W, m_record.SizeY) + L"/1000000",
                      g_SystemSet.AreaComputeType, g_SystemSet.AreaDecimalNumber, isHalf ? L"/2" : L"");
}

CString AreaFormula::ArcArea() const
{
    const int type = g_SystemSet.AreaComputeType;
    const int decimals = g_SystemSet.AreaDecimalNumber;
    const CString byHeight = L"*" + Term(ArcParameter::ArcHeight) + L"/1000000";
    const CString arc = Term(ArcParameter::ArcLength);
    if (m_arc->IsListed(ArcParameter::ArcLength))
        return TimesCount(arc + byHeight, type, decimals);
    // An irregular arc plate is not derived from chord and radius; without an arc length its own
    // piece area is used.
    if (m_record.ShapeType == kShapeIrregularArcPlate)
        return TimesCount(m_record.ArcLength >= 0.0001 ? arc + byHeight : Format(L"%f", m_record.PieceArea()), type,
                          decimals);
    if (const std::optional<CString> computed = ArcFromChord())
        return TimesCount(*computed + byHeight, type, decimals);
    // The arc length is not among the listed parameters here, so the result is always rounded, by
    // piece unless the sum is asked for.
    return TimesCount(arc + byHeight, type == kRoundTheSum ? kRoundTheSum : kRoundEachPiece, decimals);
}

// Nothing when the arcsine would not give the arc: the rounded chord is longer than the diameter, or the arc is more
// than a half circle.
std::optional<CString> AreaFormula::ArcFromChord() const
{
    using enum ArcParameter;
    // On an inner radius, the arc and the chord may each be wanted on the outer side,
    // independently of one another. Both sides share one angle, so each can use its own radius.
    const bool isArcOutside = m_arc->IsOnInnerRadius() && g_SystemSet.IsInsideRGetOutsideArcLength;
    const bool isChordOutside = m_arc->IsOnInnerRadius() && !g_SystemSet.IsInsideRGetInsideChordLength;
    const double thickness = ShownThickness(m_record);
    const double chordRadius = m_arc->Value(Radius) + (isChordOutside ? thickness : 0);
    // The extra 1 leaves room for rounding: a half circle of radius 1000 is 3141.59 long but is
    // held as 3142, which a limit without it would refuse.
    if (!m_arc->IsListed(ChordLength) || !m_arc->IsListed(Radius) || chordRadius <= 0 ||
        m_arc->Value(ChordLength) > 2 * chordRadius || m_arc->Value(ArcLength) > std::numbers::pi * (chordRadius + 1))
        return std::nullopt;

    const CString radius = Term(Radius);
    const CString outer = Format(L"(%s+%s)", radius, Term(TitleKey::Thickness, thickness));
    // The angle is twice the arcsine of half the chord over its radius. With radius 970, thickness
    // 30 and an outer chord of 1000, that is 2*ASIN(0.5), so the inner arc is about 1015.8 and the
    // outer one about 1047.2.
    return Format(L"2*%s*ASIN(%s/(2*%s))", isArcOutside ? outer : radius, Term(ChordLength),
                  isChordOutside ? outer : radius);
}
