// A colour: an index into the CAD palette, and optionally a true colour that is shown instead.
#pragma once

#include <cstdint>
#include <optional>

class AcCmColor {
public:
    static constexpr int kByBlock = 0;
    static constexpr int kRed = 1;
    static constexpr int kYellow = 2;
    static constexpr int kGreen = 3;
    static constexpr int kCyan = 4;
    static constexpr int kMagenta = 6;
    static constexpr int kForeground = 7;
    static constexpr int kGrey = 8;
    static constexpr int kByLayer = 256;

    AcCmColor() = default;
    explicit AcCmColor(int index, std::optional<std::uint32_t> trueColor = {})
        : m_rgb(trueColor.value_or(0) & 0xFFFFFF), m_index(static_cast<short>(index)), m_isTrue(trueColor.has_value())
    {
    }

    int colorIndex() const { return m_index; }
    bool isByLayer() const { return m_index == kByLayer && !m_isTrue; }
    bool isByBlock() const { return m_index == kByBlock && !m_isTrue; }
    std::optional<std::uint32_t> trueColor() const { return m_isTrue ? std::optional(m_rgb) : std::nullopt; }
    // 0xRRGGBB. The foreground colour, by-layer and by-block are white.
    std::uint32_t rgb() const;

    friend bool operator==(const AcCmColor&, const AcCmColor&) = default;

private:
    std::uint32_t m_rgb = 0;
    short m_index = kByLayer;
    bool m_isTrue = false;
};
