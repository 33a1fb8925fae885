// Copying part of the screen into a bitmap file.
#pragma once

#include "platform/system/String.h"
#include "platform/ui/Screen.h"

#include <optional>

// As much of the rectangle as lies on the screen; nothing when that is empty.
std::optional<Bitmap> CaptureScreenRect(const CRect& rect);

// An uncompressed BMP of 32 bits to the pixel. Gives 1, or 0 when there is no bitmap or the file cannot be written; an
// earlier file then stays as it was.
int SaveBitmapToFile(const std::optional<Bitmap>& bitmap, const CString& path);
