// The pixels that the user sees.
#pragma once

#include "platform/ui/Rect.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <vector>

struct Bitmap {
    int width = 0;
    int height = 0;
    // 0xAARRGGBB, the top row first.
    std::vector<std::uint32_t> pixels;
};

// The whole screen. Where there is none to read, as under a script, the drawing window stands for it.
Bitmap GrabScreen();

// The drawing window with the dialogs that are open, as a PNG file. Throws Error.
void SaveScreenshot(const std::filesystem::path& path);

// Called before each of the two above. A script has no window until it is looked at: this is the moment to make one,
// or to bring it up to date.
void SetWindowPreparer(std::function<void()> prepare);
