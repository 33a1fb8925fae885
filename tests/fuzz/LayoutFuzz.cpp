// product.ini, and the bill that is laid out by it.
#include "tests/fuzz/Fuzz.h"
#include "tests/fuzz/Sandbox.h"

const int kLinesPerItem = 1;

void Fuzz(std::string_view input)
{
    Sandbox sandbox;
    sandbox.writeData("product.ini", input);
    if (!sandbox.start())
        return;
    sandbox.addProducts();
    sandbox.bill();
}
