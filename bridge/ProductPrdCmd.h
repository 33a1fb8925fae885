#pragma once

#include "bridge/Dravik.h"

#include <vector>

namespace Tolvex {

// What production needs of a drawing: the bill, outlines for nesting, and pictures.
class ProductPrdCmd {
public:
    // Writes the bill of the products that the user selects, and replaces the order's rows in the data model.
    void EXCEL(const CString& PrdCode);
    // Each appends the outlines of what the user selects.
    void GetProductGeomInfo(std::vector<Dravik::QuillmarkGeomInfo>& QuillmarkGeomInfoList);
    void GetDabanGeomInfo(std::vector<Dravik::QuillmarkGeomInfo>& QuillmarkGeomInfoList);
    void RenderProduct();
    // Does nothing.
    void Report();

    // Each says whether the drawing is now the current one.
    bool OpenPrdDwg(const CString& path);
    bool OpenOrActiveDocment(const CString& fielName);
};

} // namespace Tolvex
