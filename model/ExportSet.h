// The options of the production bill: section ExportSet of product.ini, each member under the name of its key. It lives
// here because the merge of equal products obeys some of them; the bill writers read the file.
#pragma once

#include "platform/system/String.h"

class CIniFile;

class CExportSet {
public:
    virtual ~CExportSet() = default;

    // Reads the file, unless some record has done so already and force is 0. Defined in excel/.
    int Read(int force);
    void Read(const CIniFile& ini);

    CString Path; // empty for product.ini
    CString ExcelTemplateFile;
    CString StatementTemplateFile;
    CString NosExcelTemplateFile;
    int SplitPanelCraftProcBill = -1;
    int OnlyMergeSamePre = 0;
    int AllEdge = 0;
    int ProductCodeNojump = 0;
    CString ArcBlkParam;
    CString BoxArcBlkParam;
    int AddQieJiao = -1;
    int MergeBoxNoCol = 0;
    int MergeUsePositionCol = 0;
    int MergeMatCategoryCol = 0;
    int MergeProcessStateCol = 0;
    int MergeSurfaceCol = 0;
    int AddTitileEveryPage = -1;
    int EveryPageRowCount = -1;
    int LineBoxNoPriorityThickness = 0;
    int OnticeInPanelProcBill = 0;
    int WorkProcDrawCreatePic = 0;
    int SplitPasteBlk = 0;
    int PrdSplitSuitBoxNoType = 0;
    int PrdExportCustMat = 0;
    int IsProcDisplayPayName = 0;
    int IsComputeProductBlkWorkProcPay = 0;
    CString SortBy;
    int ExportPageNo2DrawNo = 0;
    int ProductCodeMaxWordCount = 80;
    int ProductUsepositionMaxWordCount = -1;
    CString SubtotalBy;
    int ExportByHeadTitle = 0;
};

inline CExportSet g_ExportSet;
