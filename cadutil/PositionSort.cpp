// The order in which outlines are numbered: by rows or by columns, from any corner.
#include "base/RankedSort.h"
#include "cadutil/CADUtil.h"
#include "platform/database/Region.h"

#include <array>
#include <bit>
#include <cstdint>

namespace {

// These share the numbering of the order argument with the cases below: the first two are
// understood by ComparePoint, the last by Comparison.
constexpr int kByX = 10, kByY = 12, kTopDown = 13;

// What an outline covers of one axis.
struct Span {
    double low = 0, high = 0;

    double size() const { return high - low; }
};

struct Place {
    Span x, y;
};

Place PlaceOf(const AcDbEntity* entity)
{
    // An entity that is null or has no extents gets a place of all zeros, and is sorted as if it
    // were a point at the origin.
    const auto box = entity ? entity->getGeomExtents() : std::nullopt;
    if (!box)
        return {};
    return {{box->minPoint().x, box->maxPoint().x}, {box->minPoint().y, box->maxPoint().y}};
}

// Never 0: equal values give 1. The ties that count as 0 are found by Same and Along.
int Rising(double a, double b)
{
    return a < b ? -1 : 1;
}

// Compares two places under one of the numbered orders: -1 puts a first, 1 puts b first, and 0 is
// a tie. Most orders first ask whether both share a row or column, judged by one edge within the
// tolerance, and then go by position along it; otherwise the rows or columns themselves are
// ordered.
struct Comparison {
    int order;
    double tolerance;
    // Whether pieces whose far edges agree share a row or column, although their near edges do not.
    bool merges;

    int operator()(const Place& a, const Place& b) const
    {
        constexpr double kRowHeightDifference = 100;
        switch (order) {
        case 0:
        case 8:
            // Rows from the bottom up, each from left to right. With a tolerance of 3, heights of
            // 0 to 500 and 50 to 505 have different lower edges, but their upper edges are 5 apart
            // and their sizes differ by 45, so they merge into one row and x decides.
            if (Same(a.y.low, b.y.low))
                return Along(a.x, b.x);
            return Merged(a.y.high - b.y.high, a.y, b.y, kRowHeightDifference) ? Rising(a.x.low, b.x.low)
                                                                               : Rising(a.y.low, b.y.low);
        case 1:
            return Same(a.y.low, b.y.low) ? -Along(a.x, b.x) : Rising(a.y.low, b.y.low);
        case 2:
            // Rows from the top down, told apart by their upper edges, so here the lower edges are
            // the far ones. The sizes may differ by up to half the larger instead of a fixed 100.
            if (Same(a.y.high, b.y.high))
                return Along(a.x, b.x);
            return Merged(a.y.low - b.y.low, a.y, b.y, HalfOfLarger(a.y, b.y)) ? Rising(a.x.low, b.x.low)
                                                                               : -Rising(a.y.high, b.y.high);
        case 3:
            // Rows from the top down, each from right to left. The right edges only help to tell
            // whether there is a tie; the left edges alone give the direction.
            if (Same(a.y.high, b.y.high))
                return Along(a.x, b.x) == 0 ? 0 : -Rising(a.x.low, b.x.low);
            return -Rising(a.y.high, b.y.high);
        case 4:
        case 9:
            // Columns from left to right, each from the bottom up. In a merged column the upper
            // edges decide.
            if (Same(a.x.low, b.x.low))
                return Along(a.y, b.y);
            return MergedColumn(a, b) ? Rising(a.y.high, b.y.high) : Rising(a.x.low, b.x.low);
        case 5:
            // Columns from right to left, told apart by their right edges, unlike order 7, which
            // goes by the left ones.
            return Same(a.x.high, b.x.high) ? Along(a.y, b.y) : -Rising(a.x.high, b.x.high);
        case 6:
            return Same(a.x.low, b.x.low) ? -Along(a.y, b.y) : Rising(a.x.low, b.x.low);
        case 7:
            if (Same(a.x.low, b.x.low))
                return -Along(a.y, b.y);
            // The arguments are swapped to put the higher outline first, as the negated Along
            // above does.
            return MergedColumn(a, b) ? Rising(b.y.high, a.y.high) : -Rising(a.x.low, b.x.low);
        case kTopDown:
            if (a.y.low == b.y.low)
                return Same(a.x.low, b.x.low) ? -Along(a.x, b.x) : -1;
            return -Rising(a.y.low, b.y.low);
        default:
            return 0;
        }
    }

    // Not transitive: with a tolerance of 3, 0 is the same as 2 and 2 the same as 4, yet 0 and 4
    // differ. Whatever sorts with it must bear such contradictions.
    bool Same(double a, double b) const { return std::abs(a - b) < tolerance; }
    // Within a row or column, in the rising direction.
    int Along(const Span& a, const Span& b) const
    {
        if (!Same(a.low, b.low))
            return Rising(a.low, b.low);
        return Same(a.high, b.high) ? 0 : Rising(a.high, b.high);
    }
    bool Merged(double farEdgesApart, const Span& a, const Span& b, double sizeDifference) const
    {
        constexpr double kFarEdgeTolerance = 10;
        return merges && std::abs(farEdgesApart) < kFarEdgeTolerance && std::abs(a.size() - b.size()) < sizeDifference;
    }
    bool MergedColumn(const Place& a, const Place& b) const
    {
        return Merged(a.x.high - b.x.high, a.x, b.x, HalfOfLarger(a.x, b.x));
    }
    // Cut to a whole number: for sizes of 401 and 250 the limit is 200, and the difference of 151
    // passes.
    static double HalfOfLarger(const Span& a, const Span& b) { return std::trunc(std::max(a.size(), b.size()) / 2); }
};

Comparison ForIds(int order)
{
    // Entities sorted by id get a wider tolerance than regions and may merge rows, so the same
    // outlines can come out in another order through the other overload.
    return {order, 3, true};
}

Comparison ForRegions(int order)
{
    return {order, 1, false};
}

// PartitionSort, until it proves to have met one of the inputs on which it is quadratic. The comparisons with their
// tolerances contradict themselves, so it then goes on with only one outline of each place.
template <class Items, class Before, class SameAs>
void SortWithinBudget(Items& items, const Before& before, const SameAs& sameAs)
{
    struct Exhausted {};
    constexpr std::size_t kComparisonsPerLevel = 4, kAlwaysAllowed = 1'000'000;
    // For 1000 items the bit width is 10, so 40,000 comparisons are allowed on top of the million.
    // Small lists therefore practically never run out.
    std::size_t budget = kAlwaysAllowed + kComparisonsPerLevel * items.size() * std::bit_width(items.size());
    try {
        // Sorts a copy, because the exception can leave it half sorted; the fallback then starts
        // from the untouched order.
        Items trial = items;
        PartitionSort(trial, [&](const auto& a, const auto& b) { return budget-- ? before(a, b) : throw Exhausted(); });
        items = std::move(trial);
    } catch (const Exhausted&) {
        ClassedSort(items, 0, static_cast<int>(items.size()) - 1, before, sameAs);
    }
}

template <class T>
void SortByPlace(AcArray<T>& things, int first, int last, const Comparison& compare, const auto& placeOf)
{
    // Each place is measured once up front and carried along with its item, so that comparisons
    // need not open or measure entities again. Both first and last are included, and a last below
    // first leaves nothing to sort.
    std::vector<std::pair<Place, T>> placed;
    for (int i = first; i <= last; ++i)
        placed.emplace_back(placeOf(things[i]), things[i]);
    SortWithinBudget(
        placed, [&](const auto& a, const auto& b) { return compare(a.first, b.first) == -1; },
        [](const auto& item) {
            const Place& place = item.first;
            // By their bits, which tell every two places apart that could compare differently.
            return std::array{std::bit_cast<std::uint64_t>(place.x.low), std::bit_cast<std::uint64_t>(place.x.high),
                              std::bit_cast<std::uint64_t>(place.y.low), std::bit_cast<std::uint64_t>(place.y.high)};
        });
    for (const auto& [place, thing] : placed)
        things[first++] = thing;
}

Place PlaceOfId(AcDbObjectId id)
{
    // The opened entity is held only until its place has been read, so none stays open while
    // sorting.
    return PlaceOf(OpenForRead<AcDbEntity>(id).get());
}

} // namespace

int CCADUtil::CompareSpaceByPos(AcDbObjectId a, AcDbObjectId b, int order)
{
    return ForIds(order)(PlaceOfId(a), PlaceOfId(b));
}

int CCADUtil::CompareSpaceByPos(const AcDbRegion* a, const AcDbRegion* b, int order)
{
    // A null region on either side makes a tie.
    return a && b ? ForRegions(order)(PlaceOf(a), PlaceOf(b)) : 0;
}

void CCADUtil::QuickSort(AcDbObjectIdArray& ids, int first, int last, int order)
{
    SortByPlace(ids, first, last, ForIds(order), PlaceOfId);
}

void CCADUtil::QuickSort(AcArray<AcDbRegion*>& regions, int first, int last, int order)
{
    SortByPlace(regions, first, last, ForRegions(order), PlaceOf);
}

int CCADUtil::ComparePoint(const AcGePoint3d& p, const AcGePoint3d& q, int order)
{
    if (order != kByX && order != kByY)
        return 0;
    // Looks at one coordinate only and gives no ties: equal values return -1, whichever point
    // comes first.
    return (order == kByX ? p.x > q.x : p.y > q.y) ? 1 : -1;
}

void CCADUtil::QuickSortPtArr(AcGePoint3dArray& points, int first, int last, int order)
{
    // With an order other than the two that ComparePoint knows, it returns 0 and no point counts
    // as before another.
    PartitionSort(points, first, last,
                  [order](const AcGePoint3d& p, const AcGePoint3d& q) { return ComparePoint(p, q, order) == -1; });
}
