#include "platform/database/Color.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;
constexpr int kFirstHue = 10;
constexpr int kFirstGrey = 250;

// The indexes from 10 to 249 are 24 hues, each in five brightnesses, pure and pale by turns.
std::uint32_t HueColor(int index)
{
    constexpr double kBrightness[] = {255, 204, 153, 127, 76};
    const int hue = (index - kFirstHue) / 10;
    const double sixths = hue / 4.0;
    const double top = kBrightness[index % 10 / 2];
    const double bottom = index % 2 ? top / 2 : 0;
    const auto channel = [&](double centre) {
        const double distance = std::abs(std::remainder(sixths - centre, 6.0));
        return static_cast<std::uint32_t>(bottom + (top - bottom) * std::clamp(2 - distance, 0.0, 1.0));
    };
    return channel(0) << 16 | channel(2) << 8 | channel(4);
}

} // namespace

std::uint32_t AcCmColor::rgb() const
{
    constexpr std::uint32_t kNamed[] = {kWhite,   0xFF0000, 0xFFFF00, 0x00FF00, 0x00FFFF,
                                        0x0000FF, 0xFF00FF, kWhite,   0x808080, 0xC0C0C0};
    constexpr std::uint32_t kGreys[] = {0x333333, 0x5B5B5B, 0x848484, 0xADADAD, 0xD6D6D6, kWhite};
    if (m_isTrue)
        return m_rgb;
    if (m_index < 0 || m_index >= kByLayer)
        return kWhite;
    if (m_index < kFirstHue)
        return kNamed[m_index];
    return m_index < kFirstGrey ? HueColor(m_index) : kGreys[m_index - kFirstGrey];
}
