// Stands in for libFuzzer in the ordinary build: runs the target once on each file that is named.
#include "platform/system/Files.h"
#include "tests/fuzz/Fuzz.h"

#include <iostream>
#include <span>

int main(int count, char** arguments)
{
    for (const char* file : std::span(arguments + 1, arguments + count)) {
        std::cerr << "Running: " << file << '\n';
        Fuzz(ReadFile(file));
    }
}
