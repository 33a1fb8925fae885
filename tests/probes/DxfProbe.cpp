// Copies drawings for the tests that compare them with another reader: DxfProbe MODE FROM TO [FROM TO ...]
//   extend   adds a light polyline, which R12 does not have
//   rewrite  opens every object for write first, so that each is saved from its fields
//   insert   saves a new drawing that shows the other as the block "Inserted"
#include "platform/database/BlockReference.h"
#include "platform/database/DatabaseState.h"
#include "platform/database/Polyline.h"
#include "platform/dxf/Dxf.h"
#include "platform/system/Error.h"

#include <cstdio>
#include <string_view>

namespace {

void Copy(std::string_view mode, const char* from, const char* to)
{
    auto drawing = ReadDxf(from);
    if (mode == "rewrite") {
        for (const AcDbHandle handle : drawing->state().objects.handles())
            OpenForWrite(drawing->idOfHandle(handle), {.evenIfLocked = true});
    } else if (mode == "extend") {
        auto polyline = std::make_unique<AcDbPolyline>();
        polyline->addVertexAt(0, {0, 0});
        polyline->addVertexAt(1, {1, 1});
        drawing->modelSpace().appendAcDbEntity(std::move(polyline));
    } else if (mode == "insert") {
        auto target = std::make_unique<AcDbDatabase>();
        const AcDbObjectId block = target->insert(L"Inserted", *drawing);
        target->modelSpace().appendAcDbEntity(std::make_unique<AcDbBlockReference>(AcGePoint3d(), block));
        drawing = std::move(target);
    }
    WriteDxf(*drawing, to);
}

} // namespace

int main(int count, char** arguments)
try {
    for (int i = 2; i + 1 < count; i += 2)
        Copy(arguments[1], arguments[i], arguments[i + 1]);
} catch (const Error& error) {
    std::fprintf(stderr, "%s\n", error.what());
    return 1;
}
