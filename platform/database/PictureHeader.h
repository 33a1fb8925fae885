// What the first bytes of a picture file say about it. A slab photograph has some twelve million pixels, and placing it
// needs none of them.
#pragma once

#include <filesystem>
#include <optional>

struct PictureHeader {
    int width = 0; // pixels
    int height = 0;
    // Millimetres; 0 when the file states no resolution.
    double pixelWidth = 0;
    double pixelHeight = 0;
};

// Knows JPEG, PNG and BMP by their contents, whatever the file is called. Nothing for any other file, a damaged header
// or something that is no regular file.
std::optional<PictureHeader> ReadPictureHeader(const std::filesystem::path& path);
