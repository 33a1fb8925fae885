/*
 * Defines the database class of the label and its DXF name.
 */
#include "model/ProductBindLabel.h"

DEFINE_CUSTOM_CLASS(ProductBindLabel, .dxfName = L"产品粘接编号", .dwgVersion = 33, .maintenanceVersion = 174,
                    .proxyFlags = 0xBFF, .appName = L"\"ProductBindLabel\"")
