/*
 * Gives the fuzz targets a way to report a fault, which aborts the program, and splits an input
 * that holds several files.
 */
#include "tests/fuzz/Fuzz.h"

#include <cstdlib>
#include <iostream>
#include <sstream>

void ReportFault(const std::string& what)
{
    std::cerr << "fault: " << what << '\n';
    std::abort();
}

std::vector<std::pair<std::string, std::string>> SplitFiles(std::string_view input)
{
    constexpr std::string_view kHeading = "=== ";
    std::vector<std::pair<std::string, std::string>> files;
    std::istringstream lines{std::string(input)};
    for (std::string line; std::getline(lines, line);) {
        // Lines before the first heading belong to no file and are dropped.
        if (line.starts_with(kHeading))
            files.emplace_back(line.substr(kHeading.size()), "");
        else if (!files.empty())
            files.back().second += line + '\n';
    }
    return files;
}
