// Where the user's settings, catalogues and templates lie.
#pragma once

#include <filesystem>

// Morvane/CAD in the user's application-data folder, unless the host has chosen another.
std::filesystem::path DataFolder();
void SetDataFolder(const std::filesystem::path& folder);

// Copies into the data folder those shipped defaults that it lacks; no file in it is replaced. Throws Error.
void InstallDefaultData();

// Makes every missing level. Throws Error.
void MakeFolder(const std::filesystem::path& folder);
