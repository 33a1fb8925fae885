#include "slab/ScreenCapture.h"

#include "platform/system/Error.h"
#include "platform/system/Files.h"
#include "slab/ImageCommand.h"

#include <algorithm>

namespace {

constexpr CRect kCapturedSquare{0, 0, 500, 500};
constexpr std::size_t kInfoHeaderSize = 40;
constexpr std::size_t kHeadersSize = 54;
constexpr int kBytesPerPixel = 4;

void AppendLittleEndian(std::string& bytes, std::uint64_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes += static_cast<char>(value >> 8 * i);
}

std::string EncodeBitmap(const Bitmap& bitmap)
{
    std::string bytes = "BM";
    AppendLittleEndian(bytes, kHeadersSize + bitmap.pixels.size() * kBytesPerPixel, 4);
    AppendLittleEndian(bytes, 0, 4); // reserved
    AppendLittleEndian(bytes, kHeadersSize, 4);
    AppendLittleEndian(bytes, kInfoHeaderSize, 4);
    AppendLittleEndian(bytes, bitmap.width, 4);
    AppendLittleEndian(bytes, bitmap.height, 4);
    AppendLittleEndian(bytes, 1, 2); // planes
    AppendLittleEndian(bytes, 8 * kBytesPerPixel, 2);
    bytes.resize(kHeadersSize); // no compression, resolution or palette

    for (int y = bitmap.height - 1; y >= 0; --y) {
        for (int x = 0; x < bitmap.width; ++x)
            AppendLittleEndian(bytes, bitmap.pixels[y * bitmap.width + x], kBytesPerPixel);
    }
    return bytes;
}

} // namespace

std::optional<Bitmap> CaptureScreenRect(const CRect& rect)
{
    if (rect.IsRectEmpty())
        return std::nullopt;
    const Bitmap screen = GrabScreen();
    const CRect part{std::max(rect.left, 0), std::max(rect.top, 0), std::min(rect.right, screen.width),
                     std::min(rect.bottom, screen.height)};
    if (part.IsRectEmpty())
        return std::nullopt;

    Bitmap bitmap{part.Width(), part.Height()};
    for (int y = part.top; y < part.bottom; ++y) {
        const auto row = screen.pixels.begin() + y * screen.width;
        bitmap.pixels.insert(bitmap.pixels.end(), row + part.left, row + part.right);
    }
    return bitmap;
}

int SaveBitmapToFile(const std::optional<Bitmap>& bitmap, const CString& path)
{
    if (!bitmap)
        return 0;
    try {
        WriteFile(ToPath(path), EncodeBitmap(*bitmap));
        return 1;
    } catch (const Error&) {
        return 0;
    }
}

// A capture that could not be written says so, rather than leave the user with an older file or none.
void CImageCommand::ScreenToBitmap()
{
    const CString file = L"Test.bmp";
    if (!SaveBitmapToFile(CaptureScreenRect(kCapturedSquare), file))
        throw Error(file + L": 无法写入文件");
}
