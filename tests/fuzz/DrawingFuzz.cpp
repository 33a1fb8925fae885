// A drawing from somebody else, taken through the whole job.
#include "platform/system/Files.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 2;

// All of them for each input would be too slow.
constexpr const char* kSideJobs[] = {
    "",
    "MOVE\nALL\n\n0,0\n7,5\n",
    "SingleLabel\n100,100\n700,100\n\n",
    "AutoDim\nALL\n\n\n",
    "QuickDim\nALL\n\n300,-500\n",
    "CurveRemoveDup\n@dialog OK\nALL\n\n",
    "DwgCheck\n@dialog 106\nALL\n\nDwgCheck\n@dialog 107\nALL\n\nDwgCheck\n@dialog 108\nALL\n\n",
    "DwgCheck\n@dialog 109\nALL\n\nDwgCheck\n@dialog 110\nALL\n\n",
    "CreateWkProcCurve\n@dialog 735=20 940=1 OK\nALL\n\n",
    "TransLable\nALL\n\n",
};

void Fuzz(std::string_view input)
{
    Sandbox sandbox;
    sandbox.start();
    WriteFile("input.dxf", input);
    if (!sandbox.run("OPEN input.dxf\n"))
        return;
    sandbox.run(kSideJobs[input.size() % std::size(kSideJobs)]);
    sandbox.run("AILabel\nALL\n\n\n");
    sandbox.draw();
    sandbox.bill();
    sandbox.saveAndReopen();
}
