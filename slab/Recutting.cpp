#include "slab/Recutting.h"

#include "base/LayerNames.h"
#include "cadutil/CADUtil.h"
#include "cadutil/DragEntJig.h"
#include "model/Quillmark.h"
#include "model/XDataUtil.h"
#include "platform/database/BlockReference.h"
#include "platform/editor/DrawOrder.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "platform/editor/Selection.h"
#include "platform/editor/SystemVariables.h"
#include "slab/ImageCommand.h"
#include "slab/ModifyImgDlg.h"
#include "slab/Nesting.h"
#include "slab/SlabImages.h"

namespace {

// The host's own command, which is run whenever pieces have been cut again.
constexpr const wchar_t* kAfterRecutCommand = L"TPHZ";

struct Pieces {
    AcDbObjectIdArray entities; // the codes, and then the outlines
    AcDbObjectIdArray outlines;
};

Pieces SelectPieces()
{
    Pieces pieces;
    SelectionSet outlines;
    const SelectionFilter codes{{0, Format(L"TEXT,%s", kLabelDxfName)}};
    for (const AcDbObjectId id : acedSSGet(L" 请选择要调整排版的产品<退出>：", codes)) {
        const AcDbObjectId outline = CXDataUtil::GetTrimImgPlineId(id);
        if (Peek(outline))
            outlines.add(outline);
        // A label that is no copy belongs on its product.
        if (Peek(outline) || !Peek<Quillmark>(id))
            pieces.entities.append(id);
    }
    pieces.outlines = outlines.ids();
    pieces.entities.append(pieces.outlines);
    return pieces;
}

std::optional<AcGeMatrix3d> DragAround(AcDbObjectId block, const AcDbExtents& extents)
{
    const auto picked = acedGetPoint(L"\n请点击旋转的基点<退出>：");
    if (!picked)
        return std::nullopt;
    AcDbBlockReference reference(To3d(To2d(extents.minPoint())), block);
    CDragEntJig jig(&reference);
    jig.m_Mode = CDragEntJig::kRotate;
    jig.m_Prompt = L"\n 请点击旋转的角度<退出>";
    jig.m_DragPt = jig.m_CenterPt = UcsToWorld(*picked);
    if (jig.StartDrag() != RTNORM)
        return std::nullopt;
    return AcGeMatrix3d::rotation(jig.m_LastAngle, AcGeVector3d::kZAxis, jig.m_CenterPt);
}

// Nothing when the user cancels.
std::optional<AcGeMatrix3d> AskForChange(int choice, const AcDbObjectIdArray& entities)
{
    const AcDbExtents extents = CCADUtil::GetGeomExtents(entities);
    if (extents.isEmpty())
        return std::nullopt;
    if (choice == CModifyImgDlg::kMove)
        return DragOntoSlab(CCADUtil::MakeABlock(nullptr, entities, 0), extents);
    if (choice == CModifyImgDlg::kTurnFreely)
        return DragAround(CCADUtil::MakeABlock(nullptr, entities, 0), extents);
    constexpr double kDegrees[] = {45, -45, 90, -90, 180};
    return AcGeMatrix3d::rotation(ToRadians(kDegrees[choice - CModifyImgDlg::kFirstFixedTurn]), AcGeVector3d::kZAxis,
                                  extents.center());
}

// The clip is one that still lies on the slab, or null.
void TurnBackAndPlace(AcDbPolyline& outline, std::unique_ptr<AcDbEntity> clip)
{
    if (!clip)
        return;
    clip->transformBy(CXDataUtil::GeRotationtMatrix(&outline).inverse());
    PlaceClipOnStoneRegion(&outline, std::move(clip));
}

void RecutTurned(const AcDbObjectIdArray& slabIds, const AcDbObjectIdArray& outlineIds, const AcGeMatrix3d& turn)
{
    for (const AcDbObjectId id : outlineIds) {
        if (const auto outline = OpenForWrite<AcDbPolyline>(id)) {
            CXDataUtil::SeRotationtMatrix(outline.get(), turn * CXDataUtil::GeRotationtMatrix(outline.get()));
            TurnBackAndPlace(*outline, TrimDaBanImgByPline(slabIds, id));
        }
    }
    acedCommandS({kAfterRecutCommand});
}

std::optional<AcGePoint3d> CentreOfProduct(const AcDbEntity& outline)
{
    const AcDbObjectId product = CXDataUtil::GetProductOrgNoId(&outline);
    for (const AcDbObjectId place :
         {CXDataUtil::GetStoneBlkRegionId(product), RegionOfProduct(product, {}), CXDataUtil::GetTrimImgId(&outline)})
        if (AcGePoint3d centre; CCADUtil::GetEntMidPt(place, centre))
            return centre;
    return std::nullopt;
}

} // namespace

void CImageCommand::ModifyCutCmd()
{
    const AcDbObjectIdArray slabIds = SelectDaBanImages(1);
    if (slabIds.isEmpty())
        return AfxMessageBox(L"请先插入大板后,再使用此功能");
    CModifyImgDlg dialog;
    if (dialog.DoModal() != IDOK)
        return;
    const Pieces pieces = SelectPieces();
    const auto change = AskForChange(dialog.m_Choice, pieces.entities);
    if (!change)
        return;

    CCADUtil::TransformIdArr(pieces.entities, *change);
    if (dialog.m_Choice == CModifyImgDlg::kMove)
        ReTrimCutImages(slabIds, pieces.outlines);
    else
        RecutTurned(slabIds, pieces.outlines, *change);
    RemarkOnPiecesOffSlabs(slabIds, pieces.entities);
}

void CImageCommand::DelCut()
{
    for (const AcDbObjectId id : acedSSGet(L" 请选择要删除的排版区域<退出>：", {{8, kNestingLayer}})) {
        if (const auto entity = OpenForWrite<AcDbEntity>(id)) {
            CCADUtil::DeleteObject(CXDataUtil::GetTrimImgId(entity.get()));
            entity->erase();
        }
    }
}

void ReTrimCutImages(const AcDbObjectIdArray& slabIds, const AcDbObjectIdArray& outlineIds)
{
    const SlabFinder finder(slabIds);
    for (const AcDbObjectId id : outlineIds)
        if (const auto outline = OpenForWrite<AcDbPolyline>(id))
            for (const int slab : finder.SlabsUnder(outline.get()))
                TurnBackAndPlace(*outline, CutClip(slabIds[slab], *outline));
    acedCommandS({kAfterRecutCommand});
}

void PlaceClipOnStoneRegion(AcDbEntity* outline, std::unique_ptr<AcDbEntity> clip)
{
    const auto target = outline ? CentreOfProduct(*outline) : std::nullopt;
    AcGePoint3d centre;
    if (!target || !CCADUtil::GetEntMidPt(clip.get(), centre))
        return;
    clip->transformBy(AcGeMatrix3d::translation(To3d(To2d(*target - centre))));
    const AcDbObjectId clipId = CCADUtil::AddToModelSpace(std::move(clip));
    if (clipId.isNull())
        return;
    // On top, it would hide the product's label and its joints.
    acedDrawOrderInherit({}, {clipId}, kDrawOrderBottom);

    CCADUtil::DeleteObject(CXDataUtil::GetTrimImgId(outline));
    CXDataUtil::SetTrimImgId(outline, clipId);
    CXDataUtil::SetTrimImgId(OpenForWrite<AcDbEntity>(CXDataUtil::GetProductNoId(outline)).get(), clipId);
}

void MoveImageUnderClip(AcDbEntity* image, const AcGeMatrix3d& matrix)
{
    auto* picture = AcDbRasterImage::cast(image);
    if (!picture)
        return;
    const AcGeMatrix3d oldToModel = picture->getPixelToModelTransform();
    picture->transformBy(matrix.inverse());
    const AcGeMatrix3d oldToNew = picture->getPixelToModelTransform().inverse() * oldToModel;
    AcGePoint2dArray window = picture->clipBoundary();
    for (AcGePoint2d& pixel : window)
        pixel = To2d(oldToNew * To3d(pixel));
    picture->setClipBoundary(AcDbRasterImage::kPoly, window);
}

void ShiftClippedImages(const AcDbObjectIdArray& outlineIds, const AcGeMatrix3d& matrix)
{
    for (const AcDbObjectId id : outlineIds)
        MoveImageUnderClip(OpenForWrite<AcDbEntity>(CXDataUtil::GetTrimImgId(Peek<AcDbPolyline>(id))).get(), matrix);
}
