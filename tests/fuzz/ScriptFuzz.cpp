// A script, run on a small wall with a photograph of a slab beside it.
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 1;

void Fuzz(std::string_view input)
{
    // Without separators no path leads out of the sandbox.
    std::string script(input);
    std::ranges::replace_if(
        script, [](char byte) { return byte == '/' || byte == '\\'; }, '_');

    Sandbox sandbox;
    sandbox.start();
    std::filesystem::copy(ORMASET_FUZZ_FOLDER "/wall", ".");
    sandbox.run("OPEN wall.dxf\n" + script);
    sandbox.draw();
    sandbox.saveAndReopen();
}
