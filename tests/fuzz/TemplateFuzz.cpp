// The bill's template. The input is a zip file, or else parts that are packed over those of a shipped template.
#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "platform/workbook/Package.h"
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 1;

namespace {

std::string Packed(std::string_view parts)
{
    static const xlsx::Package shipped(ReadFile(ShippedFolder() / "data/product.xltx"));
    xlsx::Package package = shipped;
    for (const auto& [name, bytes] : SplitFiles(parts))
        package.setPart(name, bytes);
    return package.zip();
}

} // namespace

void Fuzz(std::string_view input)
{
    Sandbox sandbox;
    try {
        sandbox.writeData("生产单.xltx", input.starts_with("PK") ? std::string(input) : Packed(input));
    } catch (const Error&) {
        return; // A zip file cannot have a part of that name.
    }
    sandbox.start();
    sandbox.addProducts();
    sandbox.bill();
}
