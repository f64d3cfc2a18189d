/*
 * Defines float and 8-bit colours that convert into each other implicitly, plus conversion to and
 * from HTML text. Arithmetic works on Color and does not clamp, so channels may leave the 0 to 1
 * range on the way; going to Color32 brings them back. The named constants and the arithmetic
 * operators are usable in constant expressions, while comparison of Color, interpolation and text
 * conversion are ordinary functions.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/math/vector4.h"

namespace engine {

// Linear RGBA, each channel 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    // Alpha starts at 1, so a default colour is opaque black, not clear.
    float a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

    // Only declared here because Color is still incomplete inside its own body; the definitions
    // follow the struct.
    static const Color white;
    static const Color black;
    static const Color red;
    static const Color green;
    static const Color blue;
    static const Color yellow;
    static const Color cyan;
    static const Color magenta;
    static const Color gray;
    static const Color grey;
    static const Color clear;

    // The weights add up to 1, so white gives 1; alpha plays no part.
    float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
    constexpr operator Vector4() const { return {r, g, b, a}; }  // NOLINT
    std::string ToString() const;

    static Color Lerp(const Color& a, const Color& b, float t);
    static Color LerpUnclamped(const Color& a, const Color& b, float t);
    // Hue, saturation and value each 0 to 1.
    static Color HSVToRGB(float h, float s, float v);
};

// Being inline, these definitions can sit in a header that many source files include.
inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// Not pure yellow: green is 235/255 and blue 4/255, so it differs from the parsed name "yellow".
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};

constexpr Color operator+(const Color& a, const Color& b) {
    return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a};
}
constexpr Color operator-(const Color& a, const Color& b) {
    return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a};
}
// Multiplies channel by channel, alpha included, as for a tint: gray times red gives {0.5, 0, 0,
// 1}.
constexpr Color operator*(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}
constexpr Color operator*(const Color& a, float d) {
    return {a.r * d, a.g * d, a.b * d, a.a * d};
}
constexpr Color operator*(float d, const Color& a) {
    return a * d;
}
constexpr Color operator/(const Color& a, float d) {
    return {a.r / d, a.g / d, a.b / d, a.a / d};
}
bool operator==(const Color& a, const Color& b);
inline bool operator!=(const Color& a, const Color& b) {
    return !(a == b);
}

// 8-bit RGBA.
struct Color32 {
    uint8_t r = 0;
    uint8_t g = 0;
    uint8_t b = 0;
    uint8_t a = 255;

    constexpr Color32() = default;
    constexpr Color32(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    // Channels are clamped to 0..1 and rounded.
    Color32(const Color& c);  // NOLINT: implicit like the game expects
    operator Color() const;   // NOLINT
    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

// Colour text: "#RRGGBB", "#RRGGBBAA", "#RGB", "#RGBA" (hex, either case) and the basic names
// ("red", "white", ...).
struct ColorUtility {
    static bool TryParseHtmlString(std::string_view text, Color& color);
    // Same parsing, with an empty optional in place of false.
    static std::optional<Color> ParseHtmlString(std::string_view text);
    // "RRGGBB", upper case.
    static std::string ToHtmlStringRGB(const Color& color);
    // "RRGGBBAA", upper case.
    static std::string ToHtmlStringRGBA(const Color& color);
};

}  // namespace engine
