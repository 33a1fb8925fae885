#include "frame/QuillmarkCommand.h"

#include "base/CodeParts.h"
#include "base/Rounding.h"
#include "cadutil/CADUtil.h"
#include "cadutil/LayerUtil.h"
#include "cadutil/TextUtil.h"
#include "frame/OutlineSize.h"
#include "model/ProductPropertyPtrList.h"
#include "model/Quillmark.h"
#include "model/QuillmarkSet.h"
#include "model/RepeatedCodes.h"
#include "platform/editor/Output.h"
#include "platform/system/Error.h"

#include <climits>
#include <cmath>

CQuillmarkSet* CQuillmarkCommand::m_LabelSet = nullptr;

namespace {

constexpr double kDefaultTextHeight = 100;
// The fraction of a square millimetre is dropped, and a computed 179999.99999 must not lose a whole one by that.
constexpr double kAreaNoise = 1e-3;

void Measure(const AcDbRegion& region, double rotation, Quillmark& label)
{
    const OutlineSize size = MeasureOutline(region, rotation);
    label.SizeX = size.Rounded().length;
    label.SizeY = size.Rounded().width;
    label.Qty = size.Area();
    label.ValidArea = std::trunc(region.area() + kAreaNoise) / 1e6;
    label.Perimeter = RoundHalfUp(region.perimeter(), 1000) / 1000;
    label.Rotation = rotation;
}

} // namespace

bool CQuillmarkCommand::HasSettings()
{
    if (!m_LabelSet)
        acutPrintf(L"\n还没有编号设置，请先设置再编号");
    return m_LabelSet != nullptr;
}

AcDbObjectId CQuillmarkCommand::NumberingLayer()
{
    if (m_numberingLayer.isNull())
        m_numberingLayer = LabelLayer();
    return m_numberingLayer;
}

std::unique_ptr<Quillmark> CQuillmarkCommand::NewLabel(const AcGePoint3d& center)
{
    CQuillmarkSet& settings = *m_LabelSet;
    if (settings.CodeIndex == INT_MAX)
        throw Error(L"编号数字太大，请重新设置起始编号");

    auto label = std::make_unique<Quillmark>(settings.ProductDef);
    label->UsePosition = settings.Position;
    label->CodePrefix = settings.CodePrefix;
    label->CodeIndex = settings.CodeIndex++;
    label->CodePostfix = settings.CodePostfix;
    label->PartNO = Format(L"%s%d%s", label->CodePrefix, label->CodeIndex, label->CodePostfix);
    label->LabelCount = 1;
    label->SplitFlag = 1;

    label->setTextString(label->PartNO);
    if (const AcDbObjectId style = CTextUtil::GetTextStyleId(settings.TextStyle); !style.isNull())
        label->setTextStyle(style);
    label->setHeight(settings.TextHeight > 0 ? settings.TextHeight : kDefaultTextHeight);
    label->setOblique(ToRadians(std::max(settings.TextOblique, 0.0)));
    label->centerOn(To3d(To2d(center)));
    label->setLayer(NumberingLayer());
    return label;
}

AcDbObjectId CQuillmarkCommand::NumberRegion(AcDbRegion& region, double rotation)
{
    auto label = NewLabel(CCADUtil::GetCenterPoint(&region));
    Measure(region, rotation, *label);
    label->setRotation(ToRadians(rotation));
    label->RegionId = region.objectId();
    MarkAsOutline(region);
    region.setVisibility(AcDb::kInvisible);
    return AddLabel(std::move(label));
}

AcDbObjectId CQuillmarkCommand::AddLabel(std::unique_ptr<Quillmark> label)
{
    if (!m_codes) {
        m_codes = std::make_shared<CodeOwners>();
        m_codes->AddDrawing();
    }
    const AcDbObjectId id = CCADUtil::AddToModelSpace(std::move(label));
    if (!id.isNull())
        m_codes->Add(CProductProperty(id));
    return id;
}

AcDbObjectId CQuillmarkCommand::DisplayText(AcDbRegion* region, const AcGePoint3d& /*point*/, const AcDbText* codeText)
{
    if (!region || !HasSettings())
        return {};
    if (codeText) {
        const CodeParts code = SplitProductCode(codeText->textString());
        if (code.number < 1) {
            MarkAsOutline(*region);
            return {};
        }
        m_LabelSet->CodePrefix = code.prefix;
        m_LabelSet->CodeIndex = code.number;
        m_LabelSet->CodePostfix = code.postfix;
    }
    return NumberRegion(*region);
}

int CQuillmarkCommand::Region2Label(AcDbRegion* region)
{
    return !DisplayText(region, {}, nullptr).isNull();
}

int CQuillmarkCommand::TextRegion2Label(AcDbRegion* region, AcDbObjectId textId, const AcGePoint3d& point)
{
    if (!region || !HasSettings())
        return 0;
    Opened<AcDbText> text;
    if (!CTextUtil::OpenAsText(text, textId)) {
        region->erase();
        return 0;
    }
    if (!DisplayText(region, point, text.get()).isNull())
        text->erase();
    return 1;
}

void CQuillmarkCommand::Test()
{
    acutPrintf(L"\n测试：宿主程序的调用已到达模块");
}
