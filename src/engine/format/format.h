#pragma once

// Text formats the game shows and stores, independent of the machine's locale: number
// formats in the style the screens were written against ("0.00", "F2", "{0:0.00}", "##"),
// "True"/"False", checked number parsing, dates and clock text, upper case and Base64.
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine::format {

// Number formats. `format` is either standard ("F2", "N0", "D3", "G", "G7", "R"; an empty
// format is "G") or custom, built from '0' (digit or zero), '#' (digit if significant), '.',
// ',' (thousands groups), '%' and literal text ('quoted', "quoted" or \-escaped). Custom
// formats round half away from zero on the value's 15 (double) or 7 (float) significant
// digits, and print no minus sign for a value that rounds to zero; "F"/"N" round the value
// itself and keep the sign ("-0.00"). Sections (';') are not supported.
std::string ToString(double value, std::string_view format);
std::string ToString(float value, std::string_view format);
std::string ToString(std::int64_t value, std::string_view format);
inline std::string ToString(int value, std::string_view format) {
    return ToString(static_cast<std::int64_t>(value), format);
}

// The common custom formats: "0.0" and "0.00".
inline std::string OneDecimal(float value) {
    return ToString(value, "0.0");
}
inline std::string TwoDecimals(float value) {
    return ToString(value, "0.00");
}

// Shortest text that reads back to the same value ("0.1", "29.7", "1E+20", "NaN").
std::string RoundTrip(float value);
std::string RoundTrip(double value);
// At most `significantDigits` significant digits, no trailing zeros ("29.7", "1234568").
std::string General(double value, int significantDigits = 7);

// An argument of a composite format.
using Arg = std::variant<std::int64_t, double, float, bool, std::string_view>;
struct FormatArg {
    Arg value;
    template <class T>
    FormatArg(T v) : value(Convert(v)) {}

private:
    template <class T>
    static Arg Convert(T v) {
        if constexpr (std::is_same_v<T, bool>) {
            return v;
        } else if constexpr (std::is_same_v<T, float> || std::is_same_v<T, double>) {
            return v;
        } else if constexpr (std::is_integral_v<T>) {
            return static_cast<std::int64_t>(v);
        } else {
            return std::string_view(v);
        }
    }
};

// Composite format: "{0}", "{0:0.00}", "{1,6:F2}" (width; negative pads on the right),
// "{{" and "}}" for braces. An item naming a missing argument is left as written.
std::string Format(std::string_view composite, std::initializer_list<FormatArg> args);

// "True" / "False".
std::string_view BoolText(bool value);

// Checked parsing: surrounding white space and a leading sign are allowed, anything else
// that is not part of the number (or a value out of range) gives nullopt.
std::optional<int> ParseInt(std::string_view text);
std::optional<std::int64_t> ParseInt64(std::string_view text);
std::optional<std::uint8_t> ParseByte(std::string_view text);
// Decimal or exponent form with '.' as the point; also "Infinity", "-Infinity", "NaN".
std::optional<double> ParseDouble(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// Dates from milliseconds since the Unix epoch, in UTC: "2024-03-05" and
// "2024-03-05T14:07:09Z".
std::string IsoDate(std::int64_t unixMs);
std::string IsoDateTime(std::int64_t unixMs);
// Reads either form back (the date alone is midnight UTC); nullopt for anything else.
std::optional<std::int64_t> ParseIsoDateTime(std::string_view text);

// 12-hour clock text "h:mm tt": "9:05 AM", "12:30 PM", "12:00 AM" for midnight.
std::string ClockText(int hour, int minute);
// The same for a moment given as Unix milliseconds and an offset from UTC in minutes.
std::string ClockText(std::int64_t unixMs, int utcOffsetMinutes);

// Upper case independent of locale (ASCII letters only; other bytes are kept).
std::string ToUpperInvariant(std::string_view text);

// The pieces between separators, empty ones included ("a,,b" gives "a", "", "b"; "" gives "").
// The views point into `text`.
std::vector<std::string_view> Split(std::string_view text, char separator);

// Base64 (RFC 4648, standard alphabet, with padding).
std::string Base64Encode(std::span<const std::uint8_t> bytes);
std::string Base64Encode(std::string_view bytes);
// White space is skipped; any other character outside the alphabet, a bad length or
// misplaced padding gives nullopt.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);
std::optional<std::string> Base64DecodeText(std::string_view text);

}  // namespace engine::format
