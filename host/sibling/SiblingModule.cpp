// Stands in for the sibling module. It holds the catalogues that are pushed to it; it has no menu bar to show and no
// server to be offline from.
#include "bridge/SiblingModule.h"

CArray<CProductMatRecord> g_ProductMatRecordList;
CArray<CProductSurfaceRecord> g_ProductSurfaceRecordList;
CArray<CProductItemRecord> g_ProductItemRecordList;
CWkProcRecList g_WkProcRecList;

void cmdMenuBar(int) {}

void HideMenu() {}

void setOffline(bool) {}
