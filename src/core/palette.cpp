/*
 * Supplies the two sets of cue colours and measures how far apart two colours look. distance()
 * sends both colours through seen(), which decodes the hex text to linear light, applies the
 * matrix for the chosen vision and converts the result to Lab. The distance is the straight line
 * between those two points. Nothing is kept between calls.
 */
#include "palette.h"

#include <algorithm>
#include <cmath>

namespace {

// The game's own look.
constexpr Palette::Cues ORDINARY{
    {"#6d6d6d", "#43a047", "#e53935"},
    {"#66bb6a", "#ffca28", "#ef5350"},
    "#a5d6a7",
    "#ef9a9a",
};

// Okabe and Ito's palette: grey, sky blue and vermillion for the zones; sky blue, yellow and
// vermillion for the moods; sky blue and orange for good and bad texts.
constexpr Palette::Cues COLOUR_SAFE{
    {"#4a4a4a", "#56b4e9", "#d55e00"},
    {"#56b4e9", "#f0e442", "#d55e00"},
    "#56b4e9",
    "#e69f00",
};

using Matrix = std::array<std::array<double, 3>, 3>;
constexpr Matrix IDENTITY{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
// These matrices act on linear light, not on the hex values. Each row adds up to about 1, so greys
// and white come through unchanged.
constexpr Matrix DEUTERANOPIA{{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
constexpr Matrix PROTANOPIA{{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};

int hex_digit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// "#rrggbb" to linear sRGB, 0..1 each; anything else is black.
std::array<double, 3> linear_rgb(std::string_view hex) {
    std::array<double, 3> out{0, 0, 0};
    if (hex.size() != 7 || hex[0] != '#') return out;
    for (size_t i = 0; i < 3; ++i) {
        const int hi = hex_digit(hex[1 + 2 * i]), lo = hex_digit(hex[2 + 2 * i]);
        // One bad digit makes the whole colour black, not just its own channel.
        if (hi < 0 || lo < 0) return {0, 0, 0};
        const double c = (hi * 16 + lo) / 255.0;
        // Undoes the sRGB curve: 80 in hex is 128 / 255 = 0.502, which comes out as about 0.216.
        out[i] = c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    }
    return out;
}

// Near zero the cube root grows too steep, so a straight line takes over; both give about 0.207 at
// the changeover.
double lab_f(double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116.0; }

}  // namespace

const Palette::Cues& Palette::cues(bool colour_safe) { return colour_safe ? COLOUR_SAFE : ORDINARY; }

Palette::Lab Palette::seen(std::string_view hex, Vision vision) {
    const std::array<double, 3> rgb = linear_rgb(hex);
    const Matrix& m = vision == Vision::Deuteranopia ? DEUTERANOPIA : vision == Vision::Protanopia ? PROTANOPIA : IDENTITY;
    std::array<double, 3> v{};
    // The matrices have negative entries and can leave the range: full yellow under Protanopia
    // gives a red of about 1.205, cut to 1.
    for (size_t i = 0; i < 3; ++i)
        v[i] = std::clamp(m[i][0] * rgb[0] + m[i][1] * rgb[1] + m[i][2] * rgb[2], 0.0, 1.0);
    // The divisors here and for z are those of the white point, so white gives about 1 on all
    // three axes and lands at a lightness of 100 with no tint.
    const double x = (0.4124 * v[0] + 0.3576 * v[1] + 0.1805 * v[2]) / 0.95047;
    const double y = 0.2126 * v[0] + 0.7152 * v[1] + 0.0722 * v[2];
    const double z = (0.0193 * v[0] + 0.1192 * v[1] + 0.9505 * v[2]) / 1.08883;
    const double fx = lab_f(x), fy = lab_f(y), fz = lab_f(z);
    return {116.0 * fy - 16.0, 500.0 * (fx - fy), 200.0 * (fy - fz)};
}

// Black to white is about 100 and equal colours give 0. Text that is not a valid colour counts as
// black.
double Palette::distance(std::string_view a, std::string_view b, Vision vision) {
    const Lab p = seen(a, vision), q = seen(b, vision);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}
