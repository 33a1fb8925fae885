// EntityProbe IN.dxf OUT.dxf [12 numbers: the images of the three axes and of the origin]
// Transforms every entity of model space, prints what we measure of each as a line of JSON, and saves the drawing.
#include "platform/database/Hatch.h"
#include "platform/dxf/Dxf.h"
#include "tests/support/DrawRecorder.h"

#include <nlohmann/json.hpp>

#include <exception>
#include <iostream>

namespace {

AcGeMatrix3d MatrixOf(char** numbers)
{
    const auto vector = [&](int at) {
        return AcGeVector3d(std::stod(numbers[at]), std::stod(numbers[at + 1]), std::stod(numbers[at + 2]));
    };
    return AcGeMatrix3d::coordSystem(AcGePoint3d() + vector(9), vector(0), vector(3), vector(6));
}

nlohmann::json Measures(const AcDbEntity& entity)
{
    const auto json = [](const AcGePoint3d& p) { return nlohmann::json{p.x, p.y, p.z}; };
    DrawRecorder recorder;
    recorder.draw(entity);
    nlohmann::json measures{{"class", CString(entity.isA()->name()).Utf8()}, {"drawn", recorder.lineLength()}};
    if (const auto box = entity.getGeomExtents())
        measures["extents"] = {json(box->minPoint()), json(box->maxPoint())};
    if (const auto* curve = AcDbCurve::cast(&entity)) {
        measures["length"] = curve->length();
    }
    if (const auto* hatch = AcDbHatch::cast(&entity)) {
        const auto region = hatch->getRegionArea();
        measures["area"] = region ? region->area() : 0;
    }
    return measures;
}

} // namespace

int main(int count, char** arguments)
try {
    const auto drawing = ReadDxf(arguments[1]);
    SetWorkingDatabase(drawing.get());
    for (const AcDbObjectId id : drawing->modelSpace().entityIds()) {
        const auto entity = OpenForWrite<AcDbEntity>(id);
        if (count > 3)
            entity->transformBy(MatrixOf(arguments + 3));
        std::cout << Measures(*entity) << '\n';
    }
    WriteDxf(*drawing, arguments[2]);
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
