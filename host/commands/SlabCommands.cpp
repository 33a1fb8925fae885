// Slab photographs, nesting and the yield report.
#include "base/StringUtil.h"
#include "bridge/ImageCmd.h"
#include "bridge/ProductPrdCmd.h"
#include "host/commands/Commands.h"
#include "host/commands/Json.h"
#include "platform/editor/Arguments.h"

using namespace Tolvex;
using Outline = Dravik::QuillmarkGeomInfo;

namespace {

constexpr Dravik::Field<Outline> kOutlineFields[] = {
    {L"OldId", &Outline::OldId},
    {L"length", &Outline::length},
    {L"width", &Outline::width},
    {L"QuillmarkCode", &Outline::QuillmarkCode},
    {L"UsePosition", &Outline::UsePosition},
    {L"MatCategory", &Outline::MatCategory},
    {L"Surface", &Outline::Surface},
    {L"Quantity", &Outline::Quantity},
};

void PrintOutlines(void (ProductPrdCmd::*select)(std::vector<Outline>&))
{
    std::vector<Outline> outlines;
    (ProductPrdCmd().*select)(outlines);
    Json list = Json::array();
    for (const Outline& outline : outlines) {
        Json points = Json::array();
        for (const Outline::Point& point : outline.points)
            points.push_back({point.x, point.y});
        list.emplace_back(ToJson<Outline>(kOutlineFields, outline))["points"] = std::move(points);
    }
    PrintJson(list);
}

AcGePoint2d PointOf(const CString& key, const CString& text)
{
    if (const auto point = ParsePoint(text))
        return To2d(*point);
    throw Error(Format(L"%s: \"%s\" 不是一个点 (x,y)", key, text));
}

void PlaceProduct(CommandKeys& keys)
{
    std::vector<AcGePoint2d> points;
    for (const CString& text : Split(keys.require<CString>(L"pts"), L";"))
        points.push_back(PointOf(L"pts", text));
    const auto product = keys.require<std::int64_t>(L"textOldId");
    const auto slab = keys.require<std::int64_t>(L"imgOldId");
    const AcGePoint2d place = PointOf(L"basePt", keys.take<CString>(L"basePt").value_or(L"0,0"));
    const double degrees = std::fmod(keys.take<double>(L"rotation").value_or(0), 360);
    keys.finish();
    if (points.size() < 3)
        throw Error(L"pts: 轮廓至少要有 3 个点");
    ImageCmd::TrimProductImg(points, product, slab, place, static_cast<float>(degrees));
}

} // namespace

void AddSlabCommands()
{
    AddCommand(L"InsertDaBan", ImageCmd::InsertDaBan);
    AddCommand(L"TrimCADImg", ImageCmd::TrimCADImg);
    AddCommand(L"ModifyCutCmd", ImageCmd::ModifyCutCmd);
    AddCommand(L"DelCut", ImageCmd::DelCut);
    AddCommand(L"DaBanOutturnPercentage", ImageCmd::DaBanOutturnPercentage);
    AddCommand(L"RenderProduct", [] { ProductPrdCmd().RenderProduct(); });
    AddCommand(L"GetProductGeomInfo", [] { PrintOutlines(&ProductPrdCmd::GetProductGeomInfo); });
    AddCommand(L"GetDabanGeomInfo", [] { PrintOutlines(&ProductPrdCmd::GetDabanGeomInfo); });
    AddCommand(L"TrimProductImg", PlaceProduct);
    AddCommand(L"TrimDaBanImg", ImageCmd::TrimDaBanImg);
    AddCommand(L"ScreenToBitmap", ImageCmd::ScreenToBitmap);
    // The module runs this after it has cut pieces again. Our host has nothing to add.
    AddCommand(L"TPHZ", [] {});
}
