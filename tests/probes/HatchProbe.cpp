// HatchProbe IN.dxf OUT.dxf
// Prints the area of each region that the hatches of model space give, replaces them by those regions, and saves.
#include "cadutil/HatchUtil.h"
#include "platform/dxf/Dxf.h"

#include <cstdio>

int main(int, char** arguments)
{
    const auto drawing = ReadDxf(arguments[1]);
    SetWorkingDatabase(drawing.get());
    for (const AcDbObjectId hatch : drawing->modelSpace().entityIds()) {
        RegionList regions;
        CHatchUtil::GetHatchReg(hatch, regions);
        CCADUtil::DeleteObject(hatch);
        for (auto& region : regions) {
            std::printf("%.6f\n", region->area());
            CCADUtil::AddToModelSpace(std::move(region));
        }
    }
    WriteDxf(*drawing, arguments[2]);
}
