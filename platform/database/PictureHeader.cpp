/*
 * Finds a picture's pixel size and stated resolution by reading a few bytes at known offsets.
 * ReadPictureHeader picks a reader by the first four bytes, and that reader walks the file's
 * segments or reads fixed fields. Each read through PictureFile names its own offset, so no read
 * depends on where the last one stopped. Bytes that are missing come back as 0, which ends the
 * walks and leaves the size at 0, and a size of 0 is refused at the end.
 */
#include "platform/database/PictureHeader.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>

namespace {

constexpr double kInch = 25.4;
constexpr double kCentimetre = 10;
constexpr double kMetre = 1000;
// Damaged files may hold any number of segments; real ones have a few dozen before their pixels.
constexpr int kMostSegments = 10000;

class PictureFile {
public:
    explicit PictureFile(const std::filesystem::path& path) : m_stream(path, std::ios::binary) {}

    // Bytes beyond the end read as 0.
    std::string bytes(std::int64_t offset, std::size_t count)
    {
        // The zeros stay wherever the read delivers less than was asked.
        std::string result(count, '\0');
        // A read past the end leaves the stream in a failed state, in which the next seek would do
        // nothing.
        m_stream.clear();
        m_stream.seekg(offset).read(result.data(), static_cast<std::streamsize>(count));
        return result;
    }

    // For at most 4 bytes; more would push the first ones out of the value. The bytes 01 2C give
    // 300.
    std::uint32_t bigEndian(std::int64_t offset, std::size_t size)
    {
        std::uint32_t value = 0;
        // Taken as unsigned, since a negative char would set all the higher bits.
        for (const unsigned char byte : bytes(offset, size))
            value = value << 8 | byte;
        return value;
    }

    std::int32_t littleEndian(std::int64_t offset)
    {
        // The bytes 28 00 00 00 are first read as 0x28000000, then swapped to 40. The result is
        // signed because a BMP height may be negative.
        return static_cast<std::int32_t>(__builtin_bswap32(bigEndian(offset, 4)));
    }

private:
    std::ifstream m_stream;
};

void SetResolution(PictureHeader& header, double unit, double pixelsAcross, double pixelsDown)
{
    // Both stay 0 unless both are usable. 300 pixels to the inch give 25.4 / 300, about 0.085 mm a
    // pixel.
    if (pixelsAcross > 0 && pixelsDown > 0) {
        header.pixelWidth = unit / pixelsAcross;
        header.pixelHeight = unit / pixelsDown;
    }
}

PictureHeader ReadJpeg(PictureFile& file)
{
    constexpr std::uint32_t kFill = 0xFFFF, kJfif = 0xFFE0, kPixels = 0xFFDA;
    // Frame headers, which hold the size, lie in FFC0 to FFCF; the three markers left out share
    // that range but are no frame headers.
    const auto startsFrame = [](std::uint32_t marker) {
        return marker >> 4 == 0xFFC && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
    };

    // Whole segments are skipped, so the thumbnail inside a camera's data is never taken for the picture.
    PictureHeader header;
    std::int64_t at = 2;
    for (int count = 0; count < kMostSegments; ++count) {
        const std::uint32_t marker = file.bigEndian(at, 2);
        // Zeros from beyond the end fail the first test, so a file cut short stops here.
        if (marker >> 8 != 0xFF || marker == kPixels)
            break;
        if (startsFrame(marker)) {
            header.height = static_cast<int>(file.bigEndian(at + 5, 2));
            header.width = static_cast<int>(file.bigEndian(at + 7, 2));
            break;
        }
        if (marker == kJfif && file.bytes(at + 4, 4) == "JFIF") {
            if (const std::uint32_t unit = file.bigEndian(at + 11, 1); unit == 1 || unit == 2)
                SetResolution(header, unit == 1 ? kInch : kCentimetre, file.bigEndian(at + 12, 2),
                              file.bigEndian(at + 14, 2));
        }
        // The stated length counts its own two bytes but not the marker's: with 16, the next
        // marker is 18 further on. Of a fill marker only one byte is skipped, because its second
        // FF may begin the real marker.
        at += marker == kFill ? 1 : 2 + file.bigEndian(at + 2, 2);
    }
    return header;
}

PictureHeader ReadPng(PictureFile& file)
{
    if (file.bytes(12, 4) != "IHDR")
        return {};
    PictureHeader header{static_cast<int>(file.bigEndian(16, 4)), static_cast<int>(file.bigEndian(20, 4))};
    std::int64_t at = 8;
    for (int count = 0; count < kMostSegments; ++count) {
        const std::string type = file.bytes(at + 4, 4);
        // An empty type means the end of the file. The resolution has to come before the pixels,
        // so nothing is lost by stopping at them.
        if (type == "IDAT" || type.front() == '\0')
            break;
        if (type == "pHYs" && file.bigEndian(at + 16, 1) == 1)
            SetResolution(header, kMetre, file.bigEndian(at + 8, 4), file.bigEndian(at + 12, 4));
        // Length, type and checksum take 12 bytes around the data: the 13 bytes of IHDR lead from
        // 8 to 33. The sum is 64 bits wide, so that a huge length cannot wrap round to an earlier
        // place.
        at += std::int64_t{12} + file.bigEndian(at, 4);
    }
    return header;
}

PictureHeader ReadBmp(PictureFile& file)
{
    constexpr int kSmallestInfoHeader = 40, kLargestInfoHeader = 124;
    // The header starts at 14, so 40 bytes reach to 54 and cover all the fields read below.
    if (const int size = file.littleEndian(14); size < kSmallestInfoHeader || size > kLargestInfoHeader)
        return {};
    // The height is negative when the rows are stored from the top.
    PictureHeader header{file.littleEndian(18), static_cast<int>(std::llabs(file.littleEndian(22)))};
    SetResolution(header, kMetre, file.littleEndian(38), file.littleEndian(42));
    return header;
}

} // namespace

std::optional<PictureHeader> ReadPictureHeader(const std::filesystem::path& path)
{
    // With an error code the test does not throw; a path that cannot be examined counts as no
    // file.
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored))
        return std::nullopt;

    PictureFile file(path);
    const std::string signature = file.bytes(0, 4);
    const PictureHeader header = signature.starts_with("\xFF\xD8") ? ReadJpeg(file)
                                 : signature == "\x89PNG"          ? ReadPng(file)
                                 : signature.starts_with("BM")     ? ReadBmp(file)
                                                                   : PictureHeader{};
    // A size too large for an int has turned negative by now and is refused too.
    return header.width > 0 && header.height > 0 ? std::optional(header) : std::nullopt;
}
