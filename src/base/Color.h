/*
 * Holds colours as floats or bytes and converts between them and Vec4. Arithmetic treats alpha
 * like any other channel and does not clamp; only ToColor32 limits the range.
 */
#pragma once

#include "base/Math.h"

#include <cstdint>

namespace vantor {

/// Channels from 0 to 1; lights may exceed 1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    bool operator==(const Color&) const = default;
    Color operator+(const Color& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    // Alpha is subtracted too: kWhite - kBlack is {1, 1, 1, 0}.
    Color operator-(const Color& o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Scales alpha as well, so kWhite * 0.5f is half transparent.
    Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
};

/// One byte per channel, as in vertices and pixels.
struct Color32 {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;

    bool operator==(const Color32&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

inline Color ToColor(Color32 c) {
    return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

inline Color ToColor(const Vec4& v) {
    return {v.x, v.y, v.z, v.w};
}

/// Halves go to the even byte.
inline Color32 ToColor32(const Color& c) {
    // Clamped first, because converting a float outside the byte's range is undefined. 0.5 gives
    // 127.5 and so 128; 2 gives 255.
    const auto byte = [](float channel) { return static_cast<std::uint8_t>(std::rint(Clamp01(channel) * 255)); };
    return {byte(c.r), byte(c.g), byte(c.b), byte(c.a)};
}

inline Vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}

} // namespace vantor
