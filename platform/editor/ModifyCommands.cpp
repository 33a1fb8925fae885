// MOVE, OFFSET and IMAGECLIP.
#include "platform/editor/BuiltInCommands.h"

#include "platform/database/Curve.h"
#include "platform/database/Database.h"
#include "platform/database/RasterImage.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/Session.h"
#include "platform/geometry/Limits.h"

namespace editor {

namespace {

using Rubber = PromptState::Rubber;

// The parallel that lies towards the point. Empty when there is no room on that side.
EntityList OffsetTowards(const AcDbCurve& curve, double distance, const AcGePoint3d& side)
{
    // The point on the curve nearest to the side point. Both offsets are judged by the direction
    // in which they lie from here.
    const auto foot = curve.getClosestPointTo(side);
    if (!foot)
        return {};

    EntityList best;
    // Slightly below zero, so that a side point on the curve itself, where the lean is 0, still
    // gets an offset.
    double bestLean = -kTouchTolerance;
    for (const double signedDistance : {distance, -distance}) {
        EntityList parts = curve.getOffsetCurves(signedDistance);
        std::optional<AcGeVector2d> step;
        // An offset can fall into several parts; the one nearest to the foot speaks for all of
        // them.
        for (const auto& part : parts) {
            const auto near = AcDbCurve::cast(part.get())->getClosestPointTo(*foot);
            if (near && (!step || To2d(*near - *foot).length() < step->length()))
                step = To2d(*near - *foot);
        }
        // The dot product is positive when the offset lies on the side of the point. For a line
        // along y = 0, distance 5 and side (3,2), the foot is (3,0), and the steps (0,5) and
        // (0,-5) give 10 and -10, so the upper parallel wins. If the near side yields no curve,
        // the far one fails this test too and the result is empty.
        if (step && step->dotProduct(To2d(side - *foot)) > bestLean) {
            bestLean = step->dotProduct(To2d(side - *foot));
            best = std::move(parts);
        }
    }
    return best;
}

// In world coordinates; empty when the user gives up.
AcGePoint3dArray AskForRectangle(std::optional<AcGePoint3d> first)
{
    // A corner that the caller has already got is not asked for again.
    if (!first)
        first = AskPointOrKeyword({.text = L"\n指定第一角点:"}).point;
    if (!first)
        return {};
    const auto second =
        AskPointOrKeyword({.text = L"\n指定对角点:", .rubber = Rubber::SelectionBox, .base = *first}).point;
    if (!second)
        return {};
    // The corners go round the outline: (0,0) and (4,3) give (0,0), (4,0), (4,3), (0,3). Another
    // order would make the outline cross itself.
    return {*first, {second->x, first->y, first->z}, *second, {first->x, second->y, first->z}};
}

AcGePoint3dArray AskForPolygon()
{
    AcGePoint3dArray corners;
    for (;;) {
        PromptState prompt{.text = L"\n指定第一点:"};
        if (!corners.isEmpty())
            prompt = {
                .text = L"\n指定下一点或 [闭合(C)]:", .rubber = Rubber::Line, .base = corners.back(), .trail = corners};
        const PointOrKeyword answer = AskPointOrKeyword(prompt, L"Close");
        // Enter and the keyword both close the polygon with the corners so far, while a cancel
        // discards them.
        if (!answer.point)
            return answer.cancelled ? AcGePoint3dArray() : corners;
        corners.append(*answer.point);
    }
}

AcGePoint3dArray AskForClipBoundary()
{
    const PointOrKeyword answer = AskPointOrKeyword({.text = L"\n指定剪裁边界的第一角点或 [多边形(P)/矩形(R)] <矩形>:"},
                                                    L"Polygonal Rectangular");
    if (answer.cancelled)
        return {};
    // A click at the prompt is already the first corner of the rectangle. After Enter or
    // Rectangular there is no point, and AskForRectangle asks for one.
    return answer.keyword == L"Polygonal" ? AskForPolygon() : AskForRectangle(answer.point);
}

} // namespace

void MoveCommand()
{
    const SelectionSet objects = acedSSGet(L"\n选择对象:");
    const auto base = objects ? AskPointOrKeyword({.text = L"\n指定基点:"}).point : std::nullopt;
    if (!base)
        return;
    const PointOrKeyword target =
        AskPointOrKeyword({.text = L"\n指定第二个点或 <使用第一个点作为位移>:", .rubber = Rubber::Line, .base = *base});
    if (target.cancelled)
        return;

    // Without a second point the base itself is the displacement: base (10,5) moves everything by
    // 10 and 5.
    const AcGeMatrix3d move = AcGeMatrix3d::translation(target.point ? *target.point - *base : base->asVector());
    int stayed = 0;
    for (const AcDbObjectId id : objects) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        // Adds 1 for an object that cannot be opened or transformed; the others still move.
        stayed += !entity || entity->transformBy(move) != Acad::eOk;
    }
    if (stayed > 0)
        acutPrintf(L"\n%d 个对象在锁定的图层上或不能移动", stayed);
}

void OffsetCommand()
{
    const auto text = acedGetString(L"\n指定偏移距离:");
    if (!text || text->IsEmpty())
        return;
    const auto distance = ParseNumber(*text);
    // For a token or a script RejectInput throws; a user reads the message and the command ends.
    if (!distance || *distance <= 0)
        return RejectInput({InputEvent::Kind::Text, *text}, L"一个大于 0 的距离");

    // Tokens end the loop when they are used up, so that a program's call does not go on to ask
    // the user for another object. Without tokens it runs until a pick or a side point is missing.
    while (!TokensRanOut()) {
        const SelectionSet picked = acedSSGetSingle(L"\n选择要偏移的对象 <退出>:");
        const auto side = picked ? AskPointOrKeyword({.text = L"\n指定要偏移的那一侧上的点:"}).point : std::nullopt;
        if (!side)
            return;
        const auto* const curve = Peek<AcDbCurve>(picked[0]);
        // An object that is not a curve gives an empty list, and so the same message as an offset
        // without room.
        EntityList parts = curve ? OffsetTowards(*curve, *distance, *side) : EntityList();
        if (parts.empty())
            acutPrintf(L"\n无法偏移该对象");
        for (auto& part : parts)
            CurrentDatabase().modelSpace().appendAcDbEntity(std::move(part));
    }
}

void ImageClipCommand()
{
    const SelectionSet picked = acedSSGetSingle(L"\n选择要剪裁的图像:", {{0, L"IMAGE"}});
    const auto option =
        picked ? acedGetKword(L"\n输入图像剪裁选项 [删除(D)/新建边界(N)] <新建>:", L"Delete New") : std::nullopt;
    if (!option)
        return;
    const bool deletes = *option == L"Delete";
    // All questions come before the image is opened for writing, so giving up leaves it untouched.
    const AcGePoint3dArray corners = deletes ? AcGePoint3dArray() : AskForClipBoundary();
    if (!deletes && corners.isEmpty())
        return;

    const auto image = OpenForWrite<AcDbRasterImage>(picked[0]);
    if (!image)
        return acutPrintf(L"\n图像在锁定的图层上");
    if (deletes)
        return image->setClipBoundaryToWholeImage();

    // The boundary is set in pixels, but the corners are in world coordinates. If the transform
    // scales by 2 and shifts by (100,100), the corner (110,104) becomes pixel (5,2).
    const AcGeMatrix3d toPixels = image->getPixelToModelTransform().inverse();
    AcGePoint2dArray pixels;
    for (const AcGePoint3d& corner : corners)
        pixels.append(To2d(toPixels * corner));
    if (image->setClipBoundary(AcDbRasterImage::kPoly, pixels) != Acad::eOk)
        acutPrintf(L"\n剪裁边界没有围住任何区域");
}

} // namespace editor
