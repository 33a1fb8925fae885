/*
 * Loads the section ExportSet of product.ini into a CExportSet. Read with a force argument picks
 * the file and decides whether to read at all; the overload that takes a CIniFile does the reading
 * and puts defaults in place of some values that are out of range. Both use one flag that the
 * objects share, so settings read through either count as read.
 */
#include "model/ExportSet.h"

#include "base/IniFile.h"

namespace {

constexpr int kUsualCodeLength = 80;
constexpr int kUsualSuitBoxType = 2;

bool g_hasBeenRead = false;

} // namespace

int CExportSet::Read(int force)
{
    // A path that is already set stays, and the settings then come from that file.
    if (Path.IsEmpty())
        Path = GetProductIniPath();
    // After the first read, a change in the file is taken up only with force set or through the
    // other overload.
    if (force || !g_hasBeenRead)
        Read(CIniFile(Path));
    return 1;
}

void CExportSet::Read(const CIniFile& ini)
{
    const auto text = [&](const wchar_t* key) { return ini.ReadString(L"ExportSet", key); };
    const auto number = [&](const wchar_t* key) { return ini.GetInt(L"ExportSet", key); };
    const auto flag = [&](const wchar_t* key) { return number(key) == 1; };
    // A ProductCodeMaxWordCount of 0 becomes 80, while 12 stays 12.
    const auto atLeast = [&](const wchar_t* key, int least, int otherwise) {
        return number(key) < least ? otherwise : number(key);
    };

    g_hasBeenRead = true;
    ExcelTemplateFile = text(L"ExcelTemplateFile");
    StatementTemplateFile = text(L"StatementTemplateFile");
    NosExcelTemplateFile = text(L"NosExcelTemplateFile");
    SplitPanelCraftProcBill = number(L"SplitPanelCraftProcBill");
    OnlyMergeSamePre = flag(L"OnlyMergeSamePre");
    AllEdge = flag(L"AllEdge");
    ProductCodeNojump = flag(L"ProductCodeNojump");
    ArcBlkParam = text(L"ArcBlkParam");
    BoxArcBlkParam = text(L"BoxArcBlkParam");
    AddQieJiao = number(L"AddQieJiao");
    MergeBoxNoCol = flag(L"MergeBoxNoCol");
    MergeUsePositionCol = flag(L"MergeUsePositionCol");
    MergeMatCategoryCol = flag(L"MergeMatCategoryCol");
    MergeProcessStateCol = flag(L"MergeProcessStateCol");
    MergeSurfaceCol = flag(L"MergeSurfaceCol");
    AddTitileEveryPage = flag(L"AddTitileEveryPage");
    EveryPageRowCount = number(L"EveryPageRowCount");
    LineBoxNoPriorityThickness = flag(L"LineBoxNoPriorityThickness");
    OnticeInPanelProcBill = flag(L"OnticeInPanelProcBill");
    WorkProcDrawCreatePic = flag(L"WorkProcDrawCreatePic");
    SplitPasteBlk = flag(L"SplitPasteBlk");
    PrdSplitSuitBoxNoType = atLeast(L"PrdSplitSuitBoxNoType", 0, kUsualSuitBoxType);
    PrdExportCustMat = flag(L"PrdExportCustMat");
    IsProcDisplayPayName = flag(L"IsProcDisplayPayName");
    // A negative setting counts as 1 and turns this on; 0 and numbers above 1 turn it off.
    IsComputeProductBlkWorkProcPay = atLeast(L"IsComputeProductBlkWorkProcPay", 0, 1) == 1;
    SortBy = text(L"SortBy");
    ExportPageNo2DrawNo = flag(L"ExportPageNo2DrawNo");
    ProductCodeMaxWordCount = atLeast(L"ProductCodeMaxWordCount", 1, kUsualCodeLength);
    ProductUsepositionMaxWordCount = atLeast(L"ProductUsepositionMaxWordCount", 1, -1);
    SubtotalBy = text(L"SubtotalBy");
    if (SubtotalBy.IsEmpty())
        SubtotalBy = L"箱号";
    // Any number but 0 turns this on, unlike the flags above, which need exactly 1.
    ExportByHeadTitle = number(L"ExportByHeadTitle") != 0;
}
