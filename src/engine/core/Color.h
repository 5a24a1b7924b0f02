/*
 * Defines a colour of four 8-bit channels, white and opaque unless set, with a product for tinting
 * and a set of named constants.
 */
#pragma once

#include <cstdint>

namespace crumb {

/// Eight bits a channel, not premultiplied.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    bool operator==(const Color&) const = default;

    /// One colour seen through the other.
    constexpr Color operator*(Color other) const {
        // The product is taken as int and divided by 255, rounding down, so white leaves a colour
        // as it is and black gives 0: 166 * 166 / 255 is 108. Alpha is mixed in the same way.
        const auto mix = [](int x, int y) { return static_cast<std::uint8_t>(x * y / 255); };
        return {mix(r, other.r), mix(g, other.g), mix(b, other.b), mix(a, other.a)};
    }

    constexpr Color WithAlpha(std::uint8_t alpha) const { return {r, g, b, alpha}; }
};

namespace colors {
inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};
inline constexpr Color kGrey{166, 166, 166};
inline constexpr Color kLightGrey{215, 215, 215};
inline constexpr Color kRed{255, 0, 0};
inline constexpr Color kGreen{0, 255, 0};
inline constexpr Color kBlue{0, 0, 255};
inline constexpr Color kYellow{255, 255, 0};
inline constexpr Color kMagenta{255, 0, 255};
inline constexpr Color kOrange{255, 127, 0};
inline constexpr Color kClear{0, 0, 0, 0};
}  // namespace colors

}  // namespace crumb
