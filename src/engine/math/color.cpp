/*
 * Converts colours between float channels, 8-bit channels, HSV and HTML text. Parsing builds a
 * Color32 from hex digits or a name table and lets it convert to Color, while writing hex goes the
 * other way, so a Color is clamped and rounded before it is printed. Nothing here keeps state
 * between calls.
 */
#include "engine/math/color.h"

#include <array>
#include <cctype>
#include <cstdio>

namespace engine {
namespace {

// Returns -1 for a character that is not hex, which the parser tests for before it does arithmetic
// with digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// Clamping first keeps the cast within a byte. Halves round to even: 0.5 becomes 127.5, then 128.
uint8_t ToByte(float channel) {
    return static_cast<uint8_t>(Mathf::Round(Mathf::Clamp01(channel) * 255.0f));
}

struct NamedColor {
    const char* name;
    uint8_t r, g, b, a;
};

// Names are stored in lower case because the lookup lowers its input and then compares exactly.
// "green" is half-bright here, whereas Color::green is full green, which this table calls "lime".
constexpr std::array<NamedColor, 22> kNamed{{
    {"red", 255, 0, 0, 255},       {"cyan", 0, 255, 255, 255},        {"blue", 0, 0, 255, 255},
    {"darkblue", 0, 0, 160, 255},  {"lightblue", 173, 216, 230, 255}, {"purple", 128, 0, 128, 255},
    {"yellow", 255, 255, 0, 255},  {"lime", 0, 255, 0, 255},          {"fuchsia", 255, 0, 255, 255},
    {"white", 255, 255, 255, 255}, {"silver", 192, 192, 192, 255},    {"grey", 128, 128, 128, 255},
    {"gray", 128, 128, 128, 255},  {"black", 0, 0, 0, 255},           {"orange", 255, 165, 0, 255},
    {"brown", 165, 42, 42, 255},   {"maroon", 128, 0, 0, 255},        {"green", 0, 128, 0, 255},
    {"olive", 128, 128, 0, 255},   {"navy", 0, 0, 128, 255},          {"teal", 0, 128, 128, 255},
    {"magenta", 255, 0, 255, 255},
}};

}  // namespace

bool operator==(const Color& a, const Color& b) {
    return Vector4(a) == Vector4(b);
}

std::string Color::ToString() const {
    char buf[96];
    std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r),
                  static_cast<double>(g), static_cast<double>(b), static_cast<double>(a));
    return buf;
}

Color Color::Lerp(const Color& a, const Color& b, float t) {
    return LerpUnclamped(a, b, Mathf::Clamp01(t));
}

Color Color::LerpUnclamped(const Color& a, const Color& b, float t) {
    return a + (b - a) * t;
}

Color Color::HSVToRGB(float h, float s, float v) {
    if (s <= 0.0f) {
        return {v, v, v, 1.0f};
    }
    // Wraps the hue into one turn and splits that into six sectors. Hue 0.5 gives 3.0, so sector 3
    // with f 0 and, at full saturation and value, cyan {0, 1, 1}.
    h = Mathf::Repeat(h, 1.0f) * 6.0f;
    int sector = static_cast<int>(h);
    float f = h - static_cast<float>(sector);
    float p = v * (1.0f - s);
    float q = v * (1.0f - s * f);
    float t = v * (1.0f - s * (1.0f - f));
    // Repeat can return exactly 1 for a tiny negative hue, which makes sector 6; the modulo maps
    // it back to sector 0, where red lies.
    switch (sector % 6) {
        case 0:
            return {v, t, p, 1.0f};
        case 1:
            return {q, v, p, 1.0f};
        case 2:
            return {p, v, t, 1.0f};
        case 3:
            return {p, q, v, 1.0f};
        case 4:
            return {t, p, v, 1.0f};
        default:
            return {v, p, q, 1.0f};
    }
}

Color32::Color32(const Color& c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

Color32::operator Color() const {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    if (text.empty()) {
        return false;
    }
    if (text[0] != '#') {
        std::string lower;
        for (char c : text) {
            // tolower needs a value in the unsigned char range, and a plain char may be negative.
            lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        }
        for (const auto& n : kNamed) {
            if (lower == n.name) {
                color = Color32(n.r, n.g, n.b, n.a);
                return true;
            }
        }
        return false;
    }
    std::string_view hex = text.substr(1);
    // All digits are checked before color is written, so a failed parse leaves the caller's value
    // unchanged.
    for (char c : hex) {
        if (HexDigit(c) < 0) {
            return false;
        }
    }
    auto pair = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[i]) * 16 + HexDigit(hex[i + 1])); };
    // Multiplying by 17 repeats the digit: 8 becomes 136, the same as "88".
    auto single = [&](size_t i) { return static_cast<uint8_t>(HexDigit(hex[i]) * 17); };
    switch (hex.size()) {
        case 3:
            color = Color32(single(0), single(1), single(2), 255);
            return true;
        case 4:
            color = Color32(single(0), single(1), single(2), single(3));
            return true;
        case 6:
            color = Color32(pair(0), pair(2), pair(4), 255);
            return true;
        case 8:
            color = Color32(pair(0), pair(2), pair(4), pair(6));
            return true;
        default:
            return false;
    }
}

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
    Color c;
    if (!TryParseHtmlString(text, c)) {
        return std::nullopt;
    }
    return c;
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    Color32 c = color;
    char buf[8];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X", c.r, c.g, c.b);
    return buf;
}

std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    Color32 c = color;
    char buf[10];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", c.r, c.g, c.b, c.a);
    return buf;
}

}  // namespace engine
