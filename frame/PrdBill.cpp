// The road of the production bill, from the labels that the user selects to the workbook.
#include "base/IniFile.h"
#include "excel/ProductionBill.h"
#include "frame/PrdCommand.h"
#include "model/ExportSet.h"
#include "model/ProductPropertyPtrList.h"
#include "model/RepeatedCodes.h"
#include "platform/editor/Output.h"
#include "workproc/WorkProcDraw.h"

void CPrdCommand::GetProductData(CProductPropertyPtrList& products)
{
    products.GetProductData(1, L"\n请选择要输出的产品<退出>:", 0);
    if (products.length() == 0) {
        acutPrintf(L"\n没有选择产品");
        return;
    }
    // Before the merge, which obeys some of these settings.
    const CIniFile ini(GetProductIniPath());
    g_ExportSet.Read(ini);

    FindPagesForBill(products);
    GetServiceDistAndPaste(products, g_WorkProcDrawList);
    products.Sort({L"箱号", L"使用部位", L"产品", L"编号"}, -1, -1);
    CodeOwners codes;
    for (const auto& product : products)
        codes.Add(*product);
    products.NewMergeBlkInfo(0, 1, 1);
    WriteProductionBill(products, ini);
}
