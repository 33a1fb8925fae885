#pragma once

#include <string>

// The start of a JPG file, which is all that is read of it until it is shown.
inline std::string PhotographHeader(int width, int height, int pixelsPerCentimetre)
{
    using namespace std::string_literals;
    const auto word = [](int value) { return std::string{static_cast<char>(value >> 8), static_cast<char>(value)}; };
    return "\xFF\xD8\xFF\xE0\0\x10JFIF\0\1\1\2"s + word(pixelsPerCentimetre) + word(pixelsPerCentimetre) +
           "\0\0\xFF\xC0\0\x11\x08"s + word(height) + word(width) + "\3";
}
