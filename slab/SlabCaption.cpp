#include "slab/SlabCaption.h"

#include "base/LayerNames.h"
#include "cadutil/CADUtil.h"
#include "model/XDataUtil.h"
#include "platform/database/Text.h"

CString SlabCaption(const CDaBanInfo& slab)
{
    if (slab.m_LiaoHao.IsEmpty() || slab.m_PianHao.IsEmpty())
        return {};
    return Format(L"料号:%s 板号:%s", slab.m_LiaoHao, slab.m_PianHao);
}

AcDbObjectId AddSlabCaption(const CString& text, const AcDbExtents& image)
{
    constexpr double kGap = 100, kHeight = 100;
    const AcGePoint3d place(image.minPoint().x, image.maxPoint().y + kGap, 0);
    auto caption = std::make_unique<AcDbText>(place, text, AcDbObjectId(), kHeight);
    caption->setAlignmentPoint(place);
    caption->setLayer(kSlabLayer);
    return CCADUtil::AddToModelSpace(std::move(caption));
}

int LinkDaBanImageText(AcDbObjectId imageId, AcDbObjectId textId, const CDaBanInfo& slab)
{
    // Users lock the slabs' layer so as not to move them, and a new slab must not be left without its record for that.
    const auto image = OpenForWrite<AcDbEntity>(imageId, {.evenIfLocked = true});
    const auto text = OpenForWrite<AcDbEntity>(textId, {.evenIfLocked = true});
    CXDataUtil::SetDaBanInfo(text.get(), slab);
    CXDataUtil::SetDaBanInfo(image.get(), slab);
    CXDataUtil::SeDaBanImgText(image.get(), text.get());
    return 0;
}
