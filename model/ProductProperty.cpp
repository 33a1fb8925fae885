#include "model/ProductProperty.h"

#include "model/QuillmarkSet.h"

#include <tuple>

namespace {

auto KeptByInitValue(CProductProperty& p)
{
    return std::tie(p.MergedLabelIds, p.RegionId, p.LabelId, p.CodeParts, p.ShapeType, p.SurfaceEnglishName, p.AddSizeX,
                    p.AddSizeY, p.OuterRadius, p.InnerRadius, p.ShapeParam4, p.ShapeParam5, p.ShapeParam10, p.ValidArea,
                    p.Number, p.SpareText1, p.ThicknessText, p.Remark, p.FrameId, p.SpareText3, p.WorkProcData,
                    p.SubProducts, p.SpareProducts, p.SpareText4, p.SpareText5, p.SpareText6, p.SpareText7,
                    p.DetailDescription, p.BXList, p.ProductDefine, p.TextStyle, p.TextColor, p.TextHeight,
                    p.TextRotation, p.TextWidthFactor, p.TextOblique);
}

} // namespace

CProductProperty::CProductProperty() = default;
CProductProperty::CProductProperty(const CProductProperty&) = default;
CProductProperty::CProductProperty(CProductProperty&&) noexcept = default;
CProductProperty& CProductProperty::operator=(const CProductProperty&) = default;
CProductProperty& CProductProperty::operator=(CProductProperty&&) noexcept = default;
CProductProperty::~CProductProperty() = default;

CProductProperty::CProductProperty(const CQuillmarkSet& settings) : CProductProperty()
{
    UsePosition = settings.Position;
    CodePrefix = settings.CodePrefix;
    CodePostfix = settings.CodePostfix;
    ProductDefine = settings.ProductDef;
}

void CProductProperty::InitValue()
{
    CProductProperty fresh;
    KeptByInitValue(fresh) = KeptByInitValue(*this);
    *this = fresh; // a copy, not a move, so that the pending curves stay
}

void CProductProperty::TakeNamesFromDefine()
{
    KindName = ProductDefine.ItemNM;
    KindCode = ProductDefine.ItemCD;
    MaterialName = ProductDefine.MaterialNM;
    MaterialCode = ProductDefine.MaterialCD;
    SurfaceName = ProductDefine.SurfaceNM;
    SurfaceCode = ProductDefine.SurfaceCD;
}
