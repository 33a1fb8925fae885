// Copies drawings for the tests that compare them with another reader: DxfProbe MODE FROM TO
//   extend   adds a light polyline, which R12 does not have, on a layer with a Chinese name
//   rewrite  opens every object for write first, so that each is saved from its fields
//   insert   saves a new drawing that shows the other as the block "Inserted"
// DxfProbe receive FROM TO OTHER shows OTHER in FROM as the block "Inserted", and saves that as TO.
// DxfProbe survive FILE... does all that, and draws, with files that may be damaged; only a crash is a failure.
#include "platform/database/BlockReference.h"
#include "platform/database/DatabaseState.h"
#include "platform/database/Polyline.h"
#include "platform/dxf/Dxf.h"
#include "platform/system/Error.h"
#include "tests/support/DrawRecorder.h"

#include <algorithm>
#include <cstdio>
#include <string_view>

namespace {

void ChangeEverything(AcDbDatabase& drawing)
{
    for (const AcDbHandle handle : drawing.state().objects.handles())
        OpenForWrite(drawing.idOfHandle(handle), {.evenIfLocked = true});
}

void AddPolyline(AcDbDatabase& drawing)
{
    auto polyline = std::make_unique<AcDbPolyline>();
    polyline->addVertexAt(0, {0, 0});
    polyline->addVertexAt(1, {1, 1});
    polyline->setLayer(drawing.layerTable().ensure(L"石材"));
    drawing.modelSpace().appendAcDbEntity(std::move(polyline));
}

void Insert(AcDbDatabase& drawing, AcDbDatabase& target)
{
    const AcDbObjectId block = target.insert(L"Inserted", drawing);
    target.modelSpace().appendAcDbEntity(std::make_unique<AcDbBlockReference>(AcGePoint3d(), block));
}

std::unique_ptr<AcDbDatabase> AsBlock(AcDbDatabase& drawing)
{
    auto target = std::make_unique<AcDbDatabase>();
    Insert(drawing, *target);
    return target;
}

void Survive(const char* path)
try {
    const auto drawing = ReadDxf(path, [](const CString&) {});
    drawing->modelSpace().entitiesIn({{0, 0, 0}, {1, 1, 0}});
    DrawRecorder().drawBlock(drawing->modelSpace().objectId(), {});
    FormatDxf(*AsBlock(*drawing));
    ChangeEverything(*drawing);
    AddPolyline(*drawing);
    FormatDxf(*drawing);
} catch (const Error&) { // NOLINT(bugprone-empty-catch): to refuse a drawing is to survive it
}

} // namespace

int main(int count, char** arguments)
try {
    const std::string_view mode = arguments[1];
    if (mode == "survive") {
        std::for_each(arguments + 2, arguments + count, Survive);
        return 0;
    }
    auto drawing = ReadDxf(arguments[2]);
    if (mode == "rewrite")
        ChangeEverything(*drawing);
    else if (mode == "extend")
        AddPolyline(*drawing);
    else if (mode == "insert")
        drawing = AsBlock(*drawing);
    else if (mode == "receive")
        Insert(*ReadDxf(arguments[4]), *drawing);
    WriteDxf(*drawing, arguments[3]);
} catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
