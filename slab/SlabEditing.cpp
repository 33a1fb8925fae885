/*
 * Edits a slab's record in a dialog, then writes it to the picture and to its caption, which is
 * made and linked if there is none.
 */
#include "slab/SlabEditing.h"

#include "cadutil/CADUtil.h"
#include "model/XDataUtil.h"
#include "platform/database/Text.h"
#include "slab/ModifyDaBanDlg.h"
#include "slab/SlabCaption.h"

namespace {

bool AskForChanges(CDaBanInfo& slab)
{
    CModifyDaBanDlg dialog;
    dialog.LoadDaBanInfo(slab);
    if (dialog.DoModal() != IDOK)
        return false;
    slab.m_LiaoHao = dialog.m_LiaoHao;
    slab.m_PianHao = dialog.m_BanHao;
    // The 扎号 is not in the dialog and comes from the old record: 料号 12, 扎号 3 and 片号 7 give
    // "12_3_7".
    slab.m_BanHao =
        slab.m_PianHao.IsEmpty() ? CString() : Format(L"%s_%s_%s", slab.m_LiaoHao, slab.m_ZaHao, slab.m_PianHao);
    slab.m_Material = dialog.m_Material;
    slab.m_Width = dialog.m_Width;
    slab.m_Height = dialog.m_Height;
    slab.m_Thickness = dialog.m_Thickness;
    return true;
}

} // namespace

void EditSlab(AcDbObjectId imageId)
{
    CDaBanInfo slab;
    CXDataUtil::GetDaBanInfo(imageId, slab);
    // The picture is opened only after an OK, so it is not held open while the dialog waits.
    auto image = AskForChanges(slab) ? OpenForWrite<AcDbEntity>(imageId) : Opened<AcDbEntity>();
    if (!image)
        return;
    CXDataUtil::SetDaBanInfo(image.get(), slab);

    const CString caption = SlabCaption(slab);
    if (const auto text = OpenForWrite<AcDbText>(CXDataUtil::GeDaBanText(image.get()), {.evenIfLocked = true})) {
        CXDataUtil::SetDaBanInfo(text.get(), slab);
        if (!caption.IsEmpty())
            text->setTextString(caption);
    } else if (AcDbExtents extents; !caption.IsEmpty() && CCADUtil::GetGeomExtent(image.get(), extents)) {
        // LinkDaBanImageText opens the picture for writing itself, so it has to be closed first;
        // the extents were taken while it was still open.
        image.close();
        LinkDaBanImageText(imageId, AddSlabCaption(caption, extents), slab);
    }
}
