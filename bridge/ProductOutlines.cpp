// ProductPrdCmd: outlines for the host's nesting, and material pictures.
#include "bridge/Loading.h"
#include "bridge/ProductPrdCmd.h"

#include "frame/PrdCommand.h"
#include "slab/QuillmarkGemoInfoPtrList.h"

namespace Tolvex {

namespace {

// Runs one of the module's selection functions on a local list, then converts what it found into
// the host's records. Entries already in the caller's list stay in front of the new ones, and an
// empty selection adds nothing.
void AppendOutlines(void (*select)(CQuillmarkGemoInfoPtrList&), std::vector<Dravik::QuillmarkGeomInfo>& list)
{
    CQuillmarkGemoInfoPtrList outlines;
    select(outlines);
    for (const CQuillmarkGemoInfo& outline : outlines) {
        list.push_back({.OldId = outline.LabelId.asOldId(),
                        .length = outline.Length,
                        .width = outline.Width,
                        .QuillmarkCode = outline.Code,
                        .UsePosition = outline.UsePosition,
                        .MatCategory = outline.Material,
                        .Surface = outline.Surface,
                        .Quantity = outline.Quantity});
        // The points go to the record just pushed. They are narrowed to float, which holds about
        // seven significant digits: 1234567.89 arrives as 1234567.875.
        for (const AcGePoint2d& point : outline.Points)
            list.back().AddPoint(static_cast<float>(point.x), static_cast<float>(point.y));
    }
}

} // namespace

void ProductPrdCmd::GetProductGeomInfo(std::vector<Dravik::QuillmarkGeomInfo>& QuillmarkGeomInfoList)
{
    RequireLoadedModule();
    AppendOutlines(CPrdCommand::GetProductGeom, QuillmarkGeomInfoList);
}

void ProductPrdCmd::GetDabanGeomInfo(std::vector<Dravik::QuillmarkGeomInfo>& QuillmarkGeomInfoList)
{
    // Must come before AppendOutlines, which starts the selection at once.
    RequireLoadedModule();
    AppendOutlines(CPrdCommand::GetDabanGeomInfo, QuillmarkGeomInfoList);
}

void ProductPrdCmd::RenderProduct()
{
    RequireLoadedModule();
    CPrdCommand::RenderProduct();
}

} // namespace Tolvex
