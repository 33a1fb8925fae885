#include "slab/ModifyDaBanDlg.h"

namespace {

constexpr int kLiaoHaoEdit = 112;
constexpr int kBanHaoEdit = 223;
constexpr int kMaterialEdit = 224;
constexpr int kWidthEdit = 201;
constexpr int kHeightEdit = 202;
constexpr int kThicknessEdit = 229;

} // namespace

void CModifyDaBanDlg::LoadDaBanInfo(const CDaBanInfo& slab)
{
    m_DaBanInfo = slab;
    m_LiaoHao = slab.m_LiaoHao;
    m_BanHao = slab.m_PianHao;
    m_Material = slab.m_Material;
    m_Width = slab.m_Width;
    m_Height = slab.m_Height;
    m_Thickness = slab.m_Thickness;
}

void CModifyDaBanDlg::DoDataExchange(CDataExchange& exchange)
{
    exchange.Text(kLiaoHaoEdit, m_LiaoHao);
    exchange.Text(kBanHaoEdit, m_BanHao);
    exchange.Text(kMaterialEdit, m_Material);
    exchange.Number(kWidthEdit, m_Width);
    exchange.Number(kHeightEdit, m_Height);
    exchange.Number(kThicknessEdit, m_Thickness);
}
