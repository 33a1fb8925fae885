// Where the products of a list lie: their common box, and their rows and columns in an elevation.
#include "base/PartitionSort.h"
#include "cadutil/CADUtil.h"
#include "model/ProductPropertyPtrList.h"

#include <cmath>

namespace {

// In whole millimetres, so that joints which are drawn a hair apart still line up.
struct Interval {
    Interval(double from, double to) : low(std::trunc(from + 0.1)), high(std::trunc(to + 0.1)) {}

    bool NestsWith(const Interval& other) const
    {
        return (low >= other.low && high <= other.high) || (other.low >= low && other.high <= high);
    }

    double low, high;
};

// An outline as seen from a row, or from a column.
struct Place {
    Interval along, across;
};

// An outline that cannot be measured lies at the origin.
Place PlaceOf(AcDbObjectId regionId, bool inRow)
{
    AcDbExtents box;
    if (!CCADUtil::GetGeomExtent(regionId, box))
        return {{0, 0}, {0, 0}};
    const Interval x(box.minPoint().x, box.maxPoint().x), y(box.minPoint().y, box.maxPoint().y);
    return inRow ? Place{x, y} : Place{y, x};
}

int Compare(const Place& a, const Place& b)
{
    if (a.across.NestsWith(b.across))
        return a.along.high < b.along.high ? -1 : 0;
    return a.across.high < b.across.high ? -1 : 1;
}

void NumberLines(CProductPropertyPtrList& products, bool byRow)
{
    products.QuickSortProductCode(0, products.length() - 1, byRow);
    int line = 1;
    for (int i = 1; i < products.length(); ++i) {
        CProductProperty& product = *products.at(i);
        if (!PlaceOf(product.RegionId, byRow).across.NestsWith(PlaceOf(products.at(i - 1)->RegionId, byRow).across))
            ++line;
        (byRow ? product.RowNo : product.ColumnNo) = line;
    }
}

} // namespace

void CProductPropertyPtrList::GetExtents(double margin, AcGePoint3d& min, AcGePoint3d& max) const
{
    const AcDbExtents window = Window(margin);
    min = window.minPoint();
    max = window.maxPoint();
}

AcDbExtents CProductPropertyPtrList::Window(double margin) const
{
    return OutlineExtents().padded(margin < 0.1 ? 300 : 20 * margin);
}

AcDbExtents CProductPropertyPtrList::OutlineExtents() const
{
    AcDbObjectIdArray regionIds;
    for (const auto& product : m_records)
        regionIds.append(product->RegionId);
    return CCADUtil::GetGeomExtents(regionIds);
}

int CProductPropertyPtrList::CompareSpaceByRow(AcDbObjectId a, AcDbObjectId b)
{
    return Compare(PlaceOf(a, true), PlaceOf(b, true));
}

int CProductPropertyPtrList::CompareSpaceByCol(AcDbObjectId a, AcDbObjectId b)
{
    return Compare(PlaceOf(a, false), PlaceOf(b, false));
}

void CProductPropertyPtrList::QuickSortProductCode(int from, int to, int byRow)
{
    from = std::max(from, 0);
    std::vector<std::pair<Place, std::unique_ptr<CProductProperty>>> placed;
    for (int i = from; i <= to && i < length(); ++i) {
        const Place place = PlaceOf(m_records[i]->RegionId, byRow);
        placed.emplace_back(place, std::move(m_records[i]));
    }
    PartitionSort(placed, [](const auto& a, const auto& b) { return Compare(a.first, b.first) == -1; });
    for (auto& [place, product] : placed)
        m_records[from++] = std::move(product);
}

void CProductPropertyPtrList::GetRowCol()
{
    NumberLines(*this, true);
    NumberLines(*this, false);
}
