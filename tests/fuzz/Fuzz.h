// Each NameFuzz.cpp is one program that tries one kind of outside input. The input may be refused with an Error;
// anything else that goes wrong is a fault, and ends the program.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// Both are defined by each target.
void Fuzz(std::string_view input);
// How many lines belong together, and are moved together by mutations: two for the tags of a drawing.
extern const int kLinesPerItem;

[[noreturn]] void ReportFault(const std::string& what);

// Several files in one input: each begins with a line "=== NAME". Gives names and contents.
std::vector<std::pair<std::string, std::string>> SplitFiles(std::string_view input);
