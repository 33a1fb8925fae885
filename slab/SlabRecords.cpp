#include "slab/SlabRecords.h"

#include "base/PartitionSort.h"
#include "base/StringUtil.h"
#include "model/XDataUtil.h"

namespace {

enum NameField { kMaterial = 1, kLiaoHao = 4, kZaHao, kPianHao, kHeight, kWidth, kThickness };

bool ComesBefore(const CDaBanInfo& a, const CDaBanInfo& b)
{
    if (a.m_LiaoHao.EqualsNoCase(b.m_LiaoHao))
        return a.m_PianHao.ToInt() < b.m_PianHao.ToInt();
    if (a.m_LiaoHao.ToInt() != b.m_LiaoHao.ToInt())
        return a.m_LiaoHao.ToInt() < b.m_LiaoHao.ToInt();
    return a.m_LiaoHao.CompareNoCase(b.m_LiaoHao) < 0;
}

} // namespace

CDaBanInfo SlabFromName(const CString& name)
{
    const CStringArray fields = Split(name, L"_");
    const auto goesPast = [&fields](NameField field) { return fields.GetSize() > field + 1; };

    CDaBanInfo slab;
    slab.m_Name = name;
    slab.m_LiaoHaoNo = slab.m_ZaHaoNo = slab.m_PianHaoNo = -1;
    if (goesPast(kMaterial))
        slab.m_Material = fields[kMaterial];
    if (goesPast(kPianHao)) {
        slab.m_LiaoHaoNo = (slab.m_LiaoHao = fields[kLiaoHao]).ToInt();
        slab.m_ZaHaoNo = (slab.m_ZaHao = fields[kZaHao]).ToInt();
        slab.m_PianHaoNo = (slab.m_PianHao = fields[kPianHao]).ToInt();
        slab.m_BanHao = Join({slab.m_LiaoHao, slab.m_ZaHao, slab.m_PianHao}, L"_");
    }
    if (goesPast(kThickness)) {
        slab.m_Height = (slab.m_HeightText = fields[kHeight]).ToDouble();
        slab.m_Width = (slab.m_WidthText = fields[kWidth]).ToDouble();
        slab.m_Thickness = (slab.m_ThicknessText = fields[kThickness]).ToDouble();
    }
    return slab;
}

void QuickSortDaBanInfo(CCDaBanInfoList& slabs, int first, int last)
{
    PartitionSort(slabs, first, last, ComesBefore);
}

CCDaBanInfoList SortedSlabsOf(const AcDbObjectIdArray& imageIds)
{
    CCDaBanInfoList slabs;
    CXDataUtil::GetDaBanInfo(imageIds, slabs);
    QuickSortDaBanInfo(slabs, 0, slabs.GetSize() - 1);
    return slabs;
}
