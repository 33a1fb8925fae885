// The data that our own entities carry through other programs. The input is a drawing from its first entity on.
#include "platform/system/Files.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 2;

// All of them for each input would be too slow.
constexpr const char* kSideJobs[] = {
    "",
    "MOVE\nALL\n\n0,0\n7,5\n",
    "ModifylLabel Rotation=30 CodeIndex=5\nALL\n\n",
    "ProductBindLabel\nALL\n\n0,0\n\nProductBoxLabel\nALL\n\n0,0\n",
    "DelProductBoxLabel\nALL\n\nDelLabel\nALL\n\n",
    "GetProductGeomInfo\nALL\n\nGetDabanGeomInfo\nALL\n\nDaBanOutturnPercentage\n",
    "TrimCADImg\nALL\n\n900,-2900\n\n",
    "ModifyCutCmd\n@dialog 114\nALL\n\nDelCut\nALL\n\n",
};

void Fuzz(std::string_view input)
{
    Sandbox sandbox;
    sandbox.start();
    WriteFile("slab.jpg", ReadFile(ORMASET_FUZZ_FOLDER "/wall/slab.jpg"));
    WriteFile("input.dxf", "0\nSECTION\n2\nHEADER\n9\n$ACADVER\n1\nAC1024\n0\nENDSEC\n0\nSECTION\n2\nENTITIES\n" +
                               std::string(input) + "0\nENDSEC\n0\nEOF\n");
    if (!sandbox.run("OPEN input.dxf\n"))
        return;
    sandbox.run(kSideJobs[input.size() % std::size(kSideJobs)]);
    sandbox.draw();
    sandbox.bill();
    sandbox.saveAndReopen();
}
