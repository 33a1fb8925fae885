// What the bridge needs of the sibling module, which shares our catalogues and has a menu bar of its own. Where the
// real one is absent, the library Quillmark in host/sibling/ stands in for it.
#pragma once

#include "platform/system/Array.h"
#include "platform/system/String.h"

struct CProductMatRecord {
    int Index = 0;
    CString Name, Code, Spare1, Spare2, Pinyin, Spare3, EnglishName;
};

struct CProductSurfaceRecord {
    int Index = 0;
    CString Name, Code, Spare1, Spare2, EnglishName;
};

struct CProductItemRecord {
    int Index = 0;
    CString Name, Code, DisplayName, Unit, Pinyin;
    int IsDefault = 0, Spare = 0, ShapeType = 0;
};

struct CWkProcedureRec {
    int Index = 0;
    CString LineType, Name, Pinyin, Spare, Key, ParentKey;
    int IsTopLevel = 0;
    CString Unit;
};

struct CWkProcRecList {
    CArray<CWkProcedureRec> Procedures, Directory;
};

extern CArray<CProductMatRecord> g_ProductMatRecordList;
extern CArray<CProductSurfaceRecord> g_ProductSurfaceRecordList;
extern CArray<CProductItemRecord> g_ProductItemRecordList;
extern CWkProcRecList g_WkProcRecList;

void cmdMenuBar(int systemVersionType);
void HideMenu();
void setOffline(bool offline);
