// What each product adds to the area statistics. Whatever a record's stored areas cover, each piece counts once.
#include "workproc/ProductAreaInfo.h"

#include "base/Rounding.h"
#include "base/SystemSet.h"
#include "model/ProductPropertyPtrList.h"
#include "model/ShapeTypes.h"
#include "workproc/PastedProduct.h"

#include <cmath>
#include <optional>

namespace {

using AreaTree = CArray<CProductAreaInfo>;

constexpr double kSquareMetre = 1e6;
constexpr double kMetre = 1000;
constexpr double kSameSize = 0.1;

// One contribution on its way into the tree. The members added here choose its place there; the
// inherited ones are the figures that are stored.
struct Entry : CThicknessInfo {
    CString kind, unit, material, surface;
    int shapeType = 0;
    bool isKeptByLength = false;
};

// Names match without regard to case, and the first spelling stays. Adding may move the groups, so
// a reference from an earlier call on the same array must not be used after another.
template <class Group>
Group& FindOrAdd(CArray<Group>& groups, const CString& name)
{
    const auto found = std::ranges::find_if(groups, [&](const Group& group) { return group.Name.EqualsNoCase(name); });
    if (found != groups.end())
        return *found;
    groups.emplace_back().Name = name;
    return groups.back();
}

void Place(AreaTree& tree, const Entry& entry)
{
    CProductAreaInfo& kind = FindOrAdd(tree, entry.kind);
    // No materials means that the kind was just added, so its first entry sets the unit and shape
    // type for all that follow.
    if (kind.Materials.IsEmpty()) {
        kind.Unit = entry.unit;
        kind.ShapeType = entry.shapeType;
    }
    auto& records = FindOrAdd(FindOrAdd(kind.Materials, entry.material).Surfaces, entry.surface).Thicknesses;
    // Decided by the shape type that the kind holds, not by that of the entry.
    const bool isKeptByWidth = entry.isKeptByLength || IsMouldingShape(kind.ShapeType);
    // Thicknesses of 20 and 20.05 share a record, 20 and 20.2 do not. Width separates records only
    // for mouldings and entries kept by length, and length only for the latter.
    const auto match = std::ranges::find_if(records, [&](const CThicknessInfo& record) {
        return std::abs(record.Thickness - entry.Thickness) < kSameSize &&
               (!isKeptByWidth || std::abs(record.Width - entry.Width) <= kSameSize) &&
               (!entry.isKeptByLength || std::abs(record.Length - entry.Length) <= kSameSize);
    });
    if (match == records.end()) {
        records.Add(entry);
        return;
    }
    // The record keeps the thickness, width and length of its first entry; only the sums grow.
    match->Area += entry.Area;
    match->ValidArea += entry.ValidArea;
    match->Quantity += entry.Quantity;
    match->Count += entry.Count;
}

// Everything but the two areas, from the record's own members.
Entry EntryOf(const CProductProperty& product, int count)
{
    Entry entry;
    entry.kind = product.KindName;
    entry.unit = product.Unit;
    entry.material = product.MaterialName;
    entry.surface = product.SurfaceName;
    entry.shapeType = product.ShapeType;
    entry.Thickness = product.Thickness;
    entry.Width = RoundHalfUp(product.SizeY);
    entry.Count = count;
    // The perimeters of all pieces together. The length is not set here, so a caller that wants it
    // kept has to fill it in.
    entry.Quantity = count * product.Perimeter;
    return entry;
}

double RoundedArea(double area)
{
    // Settings outside 1 to 4 count as 3 decimals: 1.23456 becomes 1.23 with a setting of 2, and
    // 1.235 with 0 or 7.
    const int decimals = g_SystemSet.AreaDecimalNumber;
    return RoundHalfUp(area, std::pow(10.0, decimals >= 1 && decimals <= 4 ? decimals : 3));
}

// Compute type 1 rounds the piece, the others the sum.
double RoundedSum(double area, double times)
{
    // Ten pieces of 0.1254 at 3 decimals give 1.25 under type 1 and 1.254 under the others.
    return g_SystemSet.AreaComputeType == 1 ? RoundedArea(area) * times : RoundedArea(area * times);
}

// Whole products are rounded under compute types 1 and 2 only.
double ProductSum(double area, double times)
{
    return g_SystemSet.AreaComputeType == 1 || g_SystemSet.AreaComputeType == 2 ? RoundedSum(area, times)
                                                                                : area * times;
}

// How often the stored valid area counts for so many pieces.
double ValidAreaTimes(const CProductProperty& product, int count, bool isSummed)
{
    // A summed area already covers Number pieces, so for 6 pieces and a Number of 3 it counts
    // twice. A Number of zero is never divided by; the plain count is used.
    return isSummed && product.Number > 0 ? static_cast<double>(count) / product.Number : count;
}

// Nothing for a shape whose area is not that of its box.
std::optional<double> BoxArea(double length, double width, int shapeType)
{
    if (shapeType != kShapeRectangle && shapeType != kShapeTriangle)
        return std::nullopt;
    // A box of 1000 by 500 gives 0.5, and a triangle 0.25 if the setting halves triangles.
    return length * width / kSquareMetre / (shapeType == kShapeTriangle && g_SystemSet.IsHalfAreaTriangle ? 2 : 1);
}

// Sizes are cut to millimetres, unless they are less than a twentieth short.
std::optional<double> CutBoxArea(const CProductProperty& product, int shapeType)
{
    // 599.96 becomes 600, but 599.94 becomes 599.
    const auto cut = [](double size) { return std::trunc((10 * size + 0.5) / 10); };
    return BoxArea(cut(product.SizeX), cut(product.SizeY), shapeType);
}

std::optional<double> RoundedBoxArea(const CProductProperty& product, int shapeType)
{
    return BoxArea(RoundHalfUp(product.SizeX), RoundHalfUp(product.SizeY), shapeType);
}

// Not a number when the chord does not fit the circle.
double ArcFromChord(const CProductProperty& product)
{
    // Radius and chord have to come from the same side of the plate, so one choice serves both.
    const bool isOuter = product.RadiusSide == 0 || g_SystemSet.IsInsideRGetOutsideArcLength == 1;
    const double diameter = 2 * RoundHalfUp(isOuter ? product.OuterRadius : product.InnerRadius);
    // With a radius and a chord of 1000 this is 2000 times asin(0.5), about 1047. The arc sine
    // ends at a quarter turn, so the result is never more than half the circle.
    return diameter * std::asin(RoundHalfUp(isOuter ? product.ChordLength : product.InnerChordLength) / diameter);
}

double BilledPieceArea(const CProductProperty& product, int shapeType)
{
    // Type 1 leaves here, so arcs get no treatment of their own under it.
    if (g_SystemSet.AreaComputeType == 1)
        return CutBoxArea(product, shapeType).value_or(product.PieceArea());
    if (IsRegularArcShape(shapeType)) {
        const double arc = g_SystemSet.AreaComputeType == 2 ? RoundHalfUp(product.ArcLength) : ArcFromChord(product);
        // An arc that is not a number fails this comparison too, and the area then comes from the
        // box or from PieceArea.
        if (const double height = RoundHalfUp(product.ArcHeight); arc > 0 && height > 0)
            return arc * height / kSquareMetre;
    }
    return RoundedBoxArea(product, shapeType).value_or(product.PieceArea());
}

// A moulding that is sold by the metre has its length in place of an area.
void ApplyLengthUnit(Entry& entry, const CProductProperty& product, int shapeType)
{
    // Replaces the area, so the count must be set and the area worked out before. A SizeX of 2500
    // and 4 pieces give 10. The valid area is left alone.
    if (IsLengthUnit(product.Unit) && IsMouldingShape(shapeType))
        entry.Area =
            RoundHalfUp(shapeType == kShapeBentMoulding ? product.ArcLength : product.SizeX) / kMetre * entry.Count;
}

Entry BilledSubProduct(const CProductProperty& piece, const CProductProperty& product, int byUnit)
{
    // The piece's number is per product: 3 pieces in each of 4 products count 12.
    Entry entry = EntryOf(piece, piece.Number * product.Number);
    entry.Length = RoundHalfUp(piece.SizeX);
    entry.isKeptByLength = IsOrnamentBlock(entry.kind, entry.unit);
    // Qty serves as the area of one piece here.
    entry.Area = RoundedSum(piece.Qty, entry.Count);
    entry.ValidArea = RoundedSum(piece.ValidArea, entry.Count);
    // Unit, shape and length are those of the product that the piece belongs to, while the count
    // is the piece's.
    if (byUnit)
        ApplyLengthUnit(entry, product, product.ProductDefine.ShapeType);
    return entry;
}

Entry BilledProduct(const CProductProperty& product, int byUnit)
{
    Entry entry = EntryOf(product, product.Number);
    // The definition's names replace those of the record, so products are grouped by what they are
    // defined as.
    entry.kind = product.ProductDefine.ItemNM;
    entry.material = product.ProductDefine.MaterialNM;
    entry.surface = product.ProductDefine.SurfaceNM;
    entry.shapeType = product.ProductDefine.ShapeType;
    entry.Length = RoundHalfUp(product.SizeX);
    if (entry.shapeType == kShapeBentMoulding)
        entry.Width = RoundHalfUp(product.H);
    // Has to follow the change of kind above, since the kind decides the answer.
    entry.isKeptByLength = IsOrnamentBlock(entry.kind, entry.unit);

    const double area = BilledPieceArea(product, entry.shapeType);
    // A record with more than one code part is treated as summed, even if it is not marked so.
    const double times = ValidAreaTimes(product, entry.Count, product.AreasAreSummed || product.CodeParts.size() > 1);
    entry.Area = ProductSum(area, entry.Count);
    entry.ValidArea = ProductSum(product.ValidArea, times);
    // Sold by the piece, the product has its count in place of the area.
    if (byUnit && IsPieceUnit(product.Unit))
        entry.Area = entry.Count;
    else if (byUnit)
        ApplyLengthUnit(entry, product, entry.shapeType);
    return entry;
}

Entry PlainSubProduct(const CProductProperty& piece, const CProductProperty& product)
{
    // A multiplier or product label count below 1 counts as 1, so that it does not wipe out the
    // pieces. With 2 labels on the piece, no multiplier and 3 on the product, the count is 6.
    Entry entry =
        EntryOf(piece, piece.LabelCount * std::max(product.Multiplier, 1) * std::max<int>(product.LabelCount, 1));
    // Each piece is rounded to 3 decimals before it is multiplied, whatever the settings say.
    entry.Area = RoundHalfUp(piece.Qty, 1000) * entry.Count;
    entry.ValidArea = RoundHalfUp(piece.ValidArea, 1000) * entry.Count;
    return entry;
}

Entry PlainProduct(const CProductProperty& product)
{
    Entry entry = EntryOf(product, product.Number * std::max(product.Multiplier, 1));
    entry.shapeType = product.ProductDefine.ShapeType;
    const double area = RoundedBoxArea(product, entry.shapeType).value_or(product.PieceArea());
    // The count includes the multiplier but Number does not, so a summed valid area is taken once
    // per multiple: Number 3 and multiplier 2 count it twice.
    const double times = ValidAreaTimes(product, entry.Count, product.AreasAreSummed);
    entry.Area = ProductSum(area, entry.Count);
    entry.ValidArea = ProductSum(product.ValidArea, times);
    return entry;
}

// Sub-products stand in for their product. Pasted pieces come between the two.
template <class SubProductEntry, class ProductEntry>
void AddProducts(AreaTree& tree, const CProductPropertyPtrList& products, int from, int to,
                 SubProductEntry ofSubProduct, ProductEntry ofProduct)
{
    // Both ends are included and held to the list: with 3 products, -5 to 99 runs over 0 to 2. An
    // empty list gives no round.
    for (int index = std::max(from, 0); index <= std::min(to, products.length() - 1); ++index) {
        const CProductProperty& product = *products.at(index);
        for (const CProductProperty& piece : product.SubProducts)
            Place(tree, ofSubProduct(piece, product));
        // Pasted pieces go in by area in both kinds of statistics, even when the caller asks for
        // units.
        for (const CProductBlkPaste& piece : product.WorkProcData.m_Pastes)
            PastedProduct(product, piece).AddProductPropertyToAreaInfo(tree, 0);
        // Without this test a divided product would count once by its sub-products and again as a
        // whole.
        if (product.SubProducts.IsEmpty())
            Place(tree, ofProduct(product));
    }
}

} // namespace

void CProductProperty::AddProductPropertyToAreaInfo(AreaTree& tree, int byUnit) const
{
    Entry entry = EntryOf(*this, Number);
    // Replaces the rounded width from EntryOf with the exact size.
    entry.Width = SizeY;
    entry.Area = RoundedSum(CutBoxArea(*this, ShapeType).value_or(PieceArea()), Number);
    entry.ValidArea = RoundedSum(ValidArea, ValidAreaTimes(*this, Number, AreasAreSummed));
    if (byUnit)
        ApplyLengthUnit(entry, *this, ShapeType);
    Place(tree, entry);
}

void CProductPropertyPtrList::GetAreaInfoArray(AreaTree& tree, int from, int to, int byUnit) const
{
    AddProducts(
        tree, *this, from, to,
        [&](const auto& piece, const auto& product) { return BilledSubProduct(piece, product, byUnit); },
        [&](const auto& product) { return BilledProduct(product, byUnit); });
}

void CProductPropertyPtrList::GetAreaInfo(int from, int to, AreaTree& tree) const
{
    AddProducts(tree, *this, from, to, PlainSubProduct, PlainProduct);
}
