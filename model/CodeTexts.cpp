#include "model/CodeTexts.h"

#include "base/LayerNames.h"
#include "platform/editor/Selection.h"

CString CodeLayers(int withSubCodes)
{
    return withSubCodes ? Format(L"%s,%s", kLabelLayer, kSubLabelLayer) : kLabelLayer;
}

void SelectProductCodeTexts(AcDbObjectIdArray& textIds, int withSubCodes)
{
    textIds.append(acedSSGetAll({{0, L"TEXT"}, {8, CodeLayers(withSubCodes)}}).ids());
}

AcDbObjectId CheckObjectId(AcDbObjectId)
{
    return {};
}
