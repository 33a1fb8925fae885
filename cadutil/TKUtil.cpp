// CTKUtil: finding, reading and ordering frames.
#include "cadutil/TKUtil.h"

#include "base/PartitionSort.h"
#include "base/SysVar.h"
#include "cadutil/CADUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/editor/Selection.h"

namespace {

constexpr const wchar_t* kPageTag = L"当前页";
// In radians. A view turned by less counts as not turned.
constexpr double kLeastTwist = 0.0001;
// Of the smaller height.
constexpr double kLevelShare = 0.2;

// All that an order asks of a frame. It is measured once, however often it is compared.
struct FramePlace {
    AcDbObjectId id;
    // Filled for the page order only, where the edges stay 0. For the other orders it is the other
    // way round.
    int page = 0;
    double left = 0, right = 0, bottom = 0, top = 0;
};

// One criterion of an order. With sign 1 the smaller edge comes first, with -1 the larger.
struct OrderStep {
    double FramePlace::*edge;
    int sign;
    // A second edge that also counts as a difference, although the first then decides.
    double FramePlace::*witness = edge;
};

constexpr int kUp = 1, kDown = -1;
constexpr auto kLeft = &FramePlace::left, kRight = &FramePlace::right;
constexpr auto kBottom = &FramePlace::bottom, kTop = &FramePlace::top;

// Indexed by the order, 0 to 9; the page order has no row. In row 3 the last step looks at the
// right edges to see whether the frames differ, but then ranks them by their left edges.
constexpr OrderStep kOrders[][3] = {
    {{kBottom, kUp}, {kLeft, kUp}, {kRight, kUp}},   {{kBottom, kUp}, {kLeft, kDown}, {kRight, kDown}},
    {{kBottom, kDown}, {kLeft, kUp}, {kRight, kUp}}, {{kTop, kDown}, {kLeft, kDown}, {kLeft, kDown, kRight}},
    {{kLeft, kUp}, {kBottom, kUp}, {kTop, kUp}},     {{kRight, kDown}, {kBottom, kUp}, {kTop, kUp}},
    {{kLeft, kUp}, {kBottom, kDown}, {kTop, kDown}}, {{kLeft, kDown}, {kBottom, kDown}, {kTop, kDown}},
    {{kBottom, kUp}, {kLeft, kUp}, {kRight, kUp}},   {{kLeft, kUp}, {kBottom, kUp}, {kTop, kUp}},
};

std::optional<AcDbExtents> ExtentsOnScreen(AcDbObjectId id)
{
    const auto* frame = Peek<AcDbEntity>(id);
    if (!frame)
        return std::nullopt;
    // The turning is done on a copy, so the frame in the drawing stays as it is.
    const auto turned = frame->clone();
    if (const double twist = ViewTwist(); std::abs(twist) > kLeastTwist)
        turned->transformBy(AcGeMatrix3d::rotation(twist));
    return turned->getGeomExtents();
}

FramePlace PlaceOf(AcDbObjectId id, int order)
{
    if (order == CTKUtil::kPageOrder) {
        CString page;
        CTKUtil::GetAttiData(id, kPageTag, page);
        return {id, page.ToInt()};
    }
    // A frame without extents is treated as a box of no size at the origin.
    const AcDbExtents extents = ExtentsOnScreen(id).value_or(AcDbExtents({}, {}));
    return {id, 0, extents.minPoint().x, extents.maxPoint().x, extents.minPoint().y, extents.maxPoint().y};
}

// Not a strict ordering, so it must not be handed to std::sort. Equal pages give -1 both ways
// round, and being level does not carry over: with heights of 100 the tolerance is 20, so bottoms
// at 0, 15 and 30 are level with their neighbours, but the first and the last are not.
int Compare(const FramePlace& a, const FramePlace& b, int order)
{
    if (order == CTKUtil::kPageOrder)
        return b.page < a.page ? 1 : -1;
    // Keeps the index below within the table, as the page order has already returned.
    if (order < 0 || order > CTKUtil::kPageOrder)
        return 0;

    // Heights of 100 and 50 give 10: bottoms at 0 and 8 are level and leave the decision to the
    // next step, while 0 and 12 settle it at once. If either height is 0, so is the tolerance, and
    // the first step decides.
    const double tolerance = kLevelShare * std::min(a.top - a.bottom, b.top - b.bottom);
    for (const OrderStep& step : kOrders[order]) {
        if (std::abs(a.*step.witness - b.*step.witness) >= tolerance)
            return a.*step.edge < b.*step.edge ? -step.sign : step.sign;
    }
    return 0;
}

} // namespace

void CTKUtil::GetAllPageFrame(AcDbObjectIdArray& frames)
{
    frames.append(acedSSGetAll({{0, L"INSERT"}, {2, kFrameBlocks}}).ids());
}

void CTKUtil::GetAllTEXT(AcDbObjectIdArray& texts)
{
    texts.append(acedSSGetAll(SheetTextFilter()).ids());
}

// A frame goes only if it lies entirely beyond one side. One that touches or crosses the rectangle
// stays, and so does one whose extents cannot be had.
void CTKUtil::GetPageFrame(AcDbObjectIdArray& frames, const AcGePoint3d& lowerLeft, const AcGePoint3d& upperRight)
{
    GetAllPageFrame(frames);
    std::erase_if(frames, [&](AcDbObjectId id) {
        AcDbExtents frame;
        return CCADUtil::GetGeomExtent(id, frame) &&
               (frame.maxPoint().x < lowerLeft.x || frame.maxPoint().y < lowerLeft.y ||
                frame.minPoint().x > upperRight.x || frame.minPoint().y > upperRight.y);
    });
}

void CTKUtil::GetAttiData(const AcDbBlockReference* reference, const CString& tag, CString& value)
{
    // Emptied first, so that a null reference or a missing tag does not leave the caller's old
    // text.
    value.Empty();
    if (!reference)
        return;
    for (const AcDbAttribute& attribute : reference->attributes())
        if (attribute.tag().EqualsNoCase(tag))
            value = attribute.textString();
}

void CTKUtil::GetAttiData(AcDbObjectId reference, const CString& tag, CString& value)
{
    GetAttiData(Peek<AcDbBlockReference>(reference), tag, value);
}

CString CTKUtil::GetBlockStringFromId(AcDbObjectId block, AcDbDatabase* database)
{
    return CCADUtil::GetBlockStringFromId(block, database);
}

// Measures both frames at every call. To order many, use the sort below, which measures each once.
int CTKUtil::CompareBlkByPos(AcDbObjectId first, AcDbObjectId second, int order)
{
    return Compare(PlaceOf(first, order), PlaceOf(second, order), order);
}

// Sorts the stretch from first to last, both included, and leaves the rest alone. A last below
// first is an empty stretch, as when GetTKInfo finds no frames and passes 0 and -1.
void CTKUtil::QuickSortTKByPosittion(AcDbObjectIdArray& frames, int first, int last, int order)
{
    std::vector<FramePlace> places;
    for (int i = first; i <= last; ++i)
        places.push_back(PlaceOf(frames[i], order));
    PartitionSort(places, [order](const FramePlace& a, const FramePlace& b) { return Compare(a, b, order) == -1; });
    for (const FramePlace& place : places)
        frames[first++] = place.id;
}

CTKInfoPtrList CTKUtil::GetTKInfo()
{
    AcDbObjectIdArray frames;
    GetAllPageFrame(frames);
    // Sorting precedes the reading of texts, because the records are made in the order of the ids.
    QuickSortTKByPosittion(frames, 0, frames.length() - 1, kPageOrder);
    return CTKInfoPtrList(frames);
}
