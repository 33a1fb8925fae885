// What a product is made of, and as what. The host picks it from its catalogues, and every label keeps a copy.
#pragma once

#include "platform/system/String.h"

class CProductDefine {
public:
    int ID = 0;
    CString DefineText; // filed with the label; nothing interprets it
    CString MaterialNM;
    CString MaterialCD;
    CString SurfaceNM;
    CString SurfaceCD;
    CString ItemNM; // the kind of product, such as 平板 or 弧板
    CString ItemCD;
    short ShapeType = 0;
    int Thickness = 0;
    double Width = 0;

    bool operator==(const CProductDefine&) const = default;
};
