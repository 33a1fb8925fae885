/*
 * Carries out the commands that adjust, hide and show slab pictures. The adjustment takes the
 * user's selection, offers the size common to it in a dialog, and hands the same ids to the one
 * action chosen there. Nothing is kept between commands, and each picture is opened only for its
 * own change.
 */
#include "slab/SlabAdjustment.h"

#include "cadutil/CADUtil.h"
#include "model/XDataUtil.h"
#include "platform/editor/Editor.h"
#include "platform/editor/Output.h"
#include "platform/editor/Prompts.h"
#include "slab/ModifyDaBanImgDlg.h"
#include "slab/SlabImages.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <tuple>
#include <utility>

namespace {

void Straighten(const AcDbObjectIdArray& slabIds)
{
    const auto tilt = acedGetAngle({});
    if (!tilt)
        return;
    for (const AcDbObjectId id : slabIds)
        if (const auto image = OpenForWrite<AcDbRasterImage>(id))
            image->setRotation(-*tilt);
}

// Each picture keeps its proportions, and comes to cover the size. Its caption grows with it, and so stays above it.
void BringToSize(const AcDbObjectIdArray& slabIds, double width, double height)
{
    // One side may be missing: a side of 0 gives a quotient of 0 below, so the other side alone
    // sets the factor.
    if (width <= 0 && height <= 0)
        return;
    for (const AcDbObjectId id : slabIds) {
        const auto image = OpenForWrite<AcDbRasterImage>(id);
        AcDbExtents box;
        if (!CCADUtil::GetGeomExtent(image.get(), box))
            continue;
        // A picture 2000 wide and 1000 high, brought to 3000 by 1800, gets max(1.8, 1.5) = 1.8 and
        // becomes 3600 by 1800.
        const double factor = std::max(height / box.height(), width / box.width());
        if (!std::isfinite(factor))
            continue;
        // The lower left corner stays where it is; StoneOf measures the recorded size from that
        // same corner.
        const AcGeMatrix3d scaling = AcGeMatrix3d::scaling(factor, box.minPoint());
        image->transformBy(scaling);
        if (const auto caption = OpenForWrite<AcDbEntity>(CXDataUtil::GeDaBanText(image.get())))
            caption->transformBy(scaling);
    }
}

} // namespace

void AdjustDaBanImages()
{
    const AcDbObjectIdArray slabIds = SelectDaBanImages(0);
    if (slabIds.isEmpty())
        return acutPrintf(L"\n没有选择大板图片");
    CModifyDaBanImgDlg dialog;
    // The size that all of them record. Where they differ, none is offered, so that an OK at once brings no slab to
    // the size of another.
    std::optional<std::pair<double, double>> common;
    for (const AcDbObjectId id : slabIds) {
        CDaBanInfo slab;
        const auto size =
            CXDataUtil::GetDaBanInfo(id, slab) ? std::pair(slab.m_Width, slab.m_Height) : std::pair(0., 0.);
        // Once two sizes differ, the pair is 0 by 0 and stays so to the end of the loop. A slab
        // without a record counts as 0 by 0 as well.
        if (common && *common != size)
            common = std::pair(0., 0.);
        else
            common = size;
    }
    // The selection is not empty here, so the loop has set a value.
    std::tie(dialog.m_SlabWidth, dialog.m_SlabHeight) = common.value();
    if (dialog.DoModal() != IDOK)
        return;

    if (dialog.m_Choice == CModifyDaBanImgDlg::kStraighten)
        Straighten(slabIds);
    else if (dialog.m_Choice == CModifyDaBanImgDlg::kClip)
        acedCommandS({L"IMAGECLIP", slabIds.front(), L"N"});
    else if (dialog.m_Choice == CModifyDaBanImgDlg::kTrueSize)
        BringToSize(slabIds, dialog.m_Width, dialog.m_Height);
}

void HideDaBanImages()
{
    CCADUtil::DisplayObject(SelectDaBanImages(0), 0);
}

void ShowAllDaBanImages()
{
    // Hidden pictures cannot be picked on the screen, so this takes all slabs without asking.
    CCADUtil::DisplayObject(SelectDaBanImages(1), 1);
}
