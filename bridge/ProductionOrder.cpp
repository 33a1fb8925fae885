// After the module has written a bill, the host keeps the same products under the order's code.
#include "bridge/DravikOrders.h"
#include "bridge/Loading.h"
#include "bridge/ProductPrdCmd.h"
#include "excel/WorkbookOutput.h"
#include "frame/PrdCommand.h"
#include "model/ProductPropertyPtrList.h"
#include "platform/system/Error.h"
#include "workproc/WorkProcDraw.h"

namespace Tolvex {
namespace {

// Builds the row of one product. The codes and names of item, material and surface come from its
// definition, while sizes, count and box numbers come from the product itself. Number holds the
// count and Qty the result of PieceArea().
Dravik::ProductPrdDetail DetailOf(const CProductProperty& product, const CString& prdCode, int itemId)
{
    const CProductDefine& definition = product.ProductDefine;
    return {.PrdCode = prdCode,
            .CADItemID = itemId,
            .Position = product.UsePosition,
            .PartNO = product.PartNO,
            .ItemNM = definition.ItemNM,
            .ItemCD = definition.ItemCD,
            .MaterialNM = definition.MaterialNM,
            .MaterialCD = definition.MaterialCD,
            .SurfaceNM = definition.SurfaceNM,
            .SurfaceCD = definition.SurfaceCD,
            .Size1 = product.SizeX,
            .Size2 = product.SizeY,
            .Size4 = static_cast<double>(definition.Thickness),
            .Number = product.Number,
            .Qty = product.PieceArea(),
            .CodeAddPrefix = product.CodeAddPrefix,
            .CodePrefix = product.CodePrefix,
            .CodePostfix = product.CodePostfix,
            .CodeIndex = product.CodeIndex,
            .PickBoxNOPrefix = product.PickBoxNOPrefix,
            .PickBoxNumber = product.PickBoxNumber,
            .PickBoxNOPostfix = product.PickBoxNOPostfix,
            .PackageNO = product.PackageNO};
}

// Divisor that turns a length in millimetres into the unit. Case is ignored, and any other text,
// the empty one included, gives 1.
double MillimetresPer(const CString& unit)
{
    return unit.EqualsNoCase(L"M") ? 1000 : unit.EqualsNoCase(L"CM") ? 10 : 1;
}

// Builds the row of one piece of work on a product. Qty is the length in the procedure's own unit:
// 2500 becomes 2.5 for "M", 250 for "CM" and stays 2500 for "MM".
Dravik::CADRouting RoutingOf(const CWorkProcDrawDist& work, const Dravik::ProductPrdDetail& detail, int serialNumber)
{
    // The index must be tested before it is used on the list below. EXCEL builds its rows before
    // it opens the transaction, so this Error leaves the stored order as it was.
    if (work.m_DrawIndex < 0 || work.m_DrawIndex >= g_WorkProcDrawList.GetSize())
        throw Error(Format(L"产品%s的加工工艺不在工艺列表中", detail.PartNO));
    const CWorkProcDraw& procedure = g_WorkProcDrawList[work.m_DrawIndex];
    Dravik::CADRouting row{.PrdCode = detail.PrdCode,
                           .SerialNO = serialNumber,
                           .CADItemID = detail.CADItemID,
                           .ItemCD = procedure.m_ItemCD,
                           .ItemNM = procedure.m_ItemNM,
                           .Qty = work.m_Length / MillimetresPer(procedure.m_UOM),
                           .UOM = procedure.m_UOM,
                           .Params = procedure.m_Params,
                           .FormulaID = procedure.m_FormulaID,
                           .Formula = procedure.m_Formula,
                           .IsSide = procedure.m_IsSide};

    using Dravik::BaseDataUtil;
    // The formula is looked up by two sums, bottom with top and right with left, whereas the
    // graphic below needs the four sides apart. A lookup that finds nothing leaves the row's
    // fields at their defaults.
    if (const auto* formula = BaseDataUtil::GetSideformula(work.m_Bottom + work.m_Top, work.m_Right + work.m_Left)) {
        row.SideFormulaID = formula->SideFormulaID;
        row.SideFormulaNM = formula->FormulaNM;
        row.SideFormulaType = formula->FormulaType;
        row.SideFormula = formula->Formula;
    }
    if (const auto* graphic = BaseDataUtil::GetSideGraphic(work.m_Top, work.m_Bottom, work.m_Left, work.m_Right))
        row.SideGraphicID = graphic->SideGraphicID;
    return row;
}

} // namespace

void ProductPrdCmd::EXCEL(const CString& PrdCode)
{
    RequireLoadedModule();
    // A named local, so that it still exists while GetProductData runs; a temporary would be gone
    // at the end of this line.
    const WorkbookNameHint nameHint(PrdCode);
    CProductPropertyPtrList products;
    CPrdCommand::GetProductData(products);
    // With no products the order's stored rows are kept, not deleted.
    if (products.length() == 0)
        return;

    std::vector<Dravik::ProductPrdDetail> details;
    std::vector<Dravik::CADRouting> routings;
    details.reserve(products.length());
    for (const auto& product : products) {
        // Items are numbered from 1, as the size is read before the push. Serial numbers of the
        // work run on through the whole order: two products with 3 and 2 pieces of work give
        // serials 1 to 5, with item ids 1, 1, 1, 2, 2.
        details.push_back(DetailOf(*product, PrdCode, static_cast<int>(details.size()) + 1));
        for (const CWorkProcDrawDist& work : product->WorkProcData.m_Dists)
            routings.push_back(RoutingOf(work, details.back(), static_cast<int>(routings.size()) + 1));
    }

    // Opened only once all rows are built, so that nothing is deleted for an order whose rows
    // cannot be made.
    Dravik::OrderTransaction transaction;
    // The old rows go before the new ones are added; the other way round, the new rows would be
    // deleted too, since both carry the same code.
    Dravik::ProductPrdDetail().Delete(PrdCode);
    Dravik::ProductPrdDetail().AddList(details);
    Dravik::CADRouting().Delete(PrdCode);
    Dravik::CADRouting().AddList(routings);
    transaction.Commit();
}

} // namespace Tolvex
