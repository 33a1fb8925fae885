#pragma once

#include "platform/system/String.h"

// Section SystemSet of product.ini. Each member has the name of its key; flags are 0 or 1.
class CSystemSet {
public:
    // Each gives 1; Save gives 0 when a key could not be written.
    int Load();
    int ReloadZozeVeroz();
    int Save();

    int ZozeVerozContinuous = 0;
    int InformNoMustInput = 0;
    int BoxNoLayerPlottable = 0;
    int ZozeVerozNoticeHasTextDim = 0;
    int BoxAreaComputeType = 0; // 1: a box's area is that of the pieces' rectangles, otherwise of their outlines
    int AreaComputeType = 1;
    int AreaDecimalNumber = 3;
    int LengthDecimalNumber = 3;
    int StoneWorkProcExport = 0;
    int IsInsideRGetOutsideArcLength = 1;
    int IsInsideRGetInsideChordLength = 0;
    int IsInsideRDrawByInsideChordLength = 0;
    int IsHalfAreaTriangle = 0;
    int IsHmosaicValidArea = 0;
    int PasteSizeFollow = 0;
    int NoticeVirus = 0;
    int IsAddPreExprot = 0;
    int LoadScreenMenu = 0;
    int ProcVersion = 1; // 2: quantities come from service records, not procedure records
    int SubStoneBlkCodeDisplayType = 1;
    int GetDYByDBLib = 0;
    CString ProcLinetypeNotInclude;
    CString IniPath; // product.ini in the data folder while empty
    CString PanelProcBillCD = L"1";
    CString CraftProcBillCD = L"2";

private:
    const CString& Path();
};

// No command loads it: the defaults above are what everybody reads.
extern CSystemSet g_SystemSet;
