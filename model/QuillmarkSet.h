// The numbering settings. The host owns them; the numbering commands write the next number back.
#pragma once

#include "model/ProductDefine.h"

class CQuillmarkSet {
public:
    CString Position; // the use position of new products
    int CodeIndex = 1;
    CString CodePrefix;
    CString CodePostfix;
    double DwgRotation = 0; // degrees
    int SortMode = 0;       // the order of automatic numbering, 0 to 7
    int CreateCodeMode = 0;
    CString TextStyle;
    int TextHeight = 100;
    double TextOblique = 1.0; // degrees
    CProductDefine ProductDef;
};
