/*
 * Turns numbers into text by first reducing them to decimal digits plus an exponent, then rounding
 * and laying out those digits as strings. A floating-point value goes through printf or to_chars
 * in scientific form, an integer through its exact magnitude, and both end in the same digit
 * structure. The format text then selects a fixed, general or custom layout. Rounding has to
 * happen before layout, because the layout helpers only pick digits and never round. Composite
 * formatting sits on top and sends each numeric argument through the same ToString functions.
 * There is no shared state; everything passes by argument.
 */
#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/format/format.h"

namespace engine::format {
namespace {

// A decimal value 0.d1d2d3... x 10^exp; no trailing zeros in `d`, empty `d` is zero.
struct Digits {
    // For 29.7 this holds "297" with an exponent of 2, meaning 0.297 x 10^2. The first digit is
    // nonzero, which the layout code relies on when it derives the scientific exponent.
    std::string d;
    int exp = 0;
    // Stays set when rounding removes every digit, and for negative zero. Each layout decides
    // whether to show it: Custom drops the sign on zero, while Fixed and GeneralLayout print it.
    bool negative = false;
};

// Dropping trailing zeros doesn't change the value, since the exponent counts from the front. Zero
// gets exponent 0 so that later layouts don't produce integer places for it.
void Trim(Digits& x) {
    while (!x.d.empty() && x.d.back() == '0') {
        x.d.pop_back();
    }
    if (x.d.empty()) {
        x.exp = 0;
    }
}

// Reads "d.ddde+XX" as written by printf or to_chars in scientific form.
Digits FromScientific(const char* text, bool negative) {
    Digits x;
    x.negative = negative;
    const char* p = text;
    for (; *p && *p != 'e' && *p != 'E'; ++p) {
        if (*p >= '0' && *p <= '9') {
            x.d += *p;
        }
    }
    int e = (*p) ? std::atoi(p + 1) : 0;
    size_t lead = x.d.find_first_not_of('0');
    if (lead == std::string::npos) {
        x.d.clear();
        x.exp = 0;
        return x;
    }
    // The text has one digit before the point but the structure has none, so the exponent grows by
    // one: "2.970000e+01" gives e = 1 and exp = 2, with "2970000" trimmed to "297".
    x.exp = e + 1;
    Trim(x);
    return x;
}

// Rounds to the given count of significant digits. The sign is taken separately with signbit,
// which also catches -0.0, so only the magnitude is printed.
Digits Significant(double v, int precision) {
    char buffer[64];
    // The e form already prints one digit before the point, so the number of decimals is one less
    // than the significant digits wanted.
    std::snprintf(buffer, sizeof(buffer), "%.*e", precision - 1, std::fabs(v));
    return FromScientific(buffer, std::signbit(v));
}

// Keeps the argument's own type, because the shortest text depends on it: 0.1f needs only "1" as a
// float, but many more digits once widened to double. One byte of the buffer is held back for the
// terminator that FromScientific stops at.
template <class F>
Digits Shortest(F v) {
    char buffer[64];
    auto result =
        std::to_chars(buffer, buffer + sizeof(buffer) - 1, std::fabs(v), std::chars_format::scientific);
    *result.ptr = '\0';
    return FromScientific(buffer, std::signbit(v));
}

Digits FromInteger(std::int64_t v) {
    Digits x;
    x.negative = v < 0;
    // Negating in unsigned arithmetic avoids signed overflow for the minimum value, whose
    // magnitude 9223372036854775808 doesn't fit in a signed 64-bit integer.
    std::uint64_t magnitude = x.negative ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
    x.d = std::to_string(magnitude);
    // The exponent has to be taken before trimming: 1200 has exp 4 and then shrinks to "12", and
    // IntegerPart later restores the two zeros.
    x.exp = static_cast<int>(x.d.size());
    if (magnitude == 0) {
        x.d.clear();
        x.exp = 0;
    }
    Trim(x);
    return x;
}

// Rounds half away from zero to `decimals` places after the point.
void RoundAt(Digits& x, int decimals) {
    // Number of leading digits that survive. For 2.675 to two places it is 1 + 2 = 3, so the digit
    // at index 3 decides. A negative `decimals` rounds to the left of the point.
    int keep = x.exp + decimals;
    if (keep >= static_cast<int>(x.d.size())) {
        return;
    }
    // The first digit lies beyond the place after the last kept one, so the value is below the
    // half: 0.004 to one place has keep = -2 + 1 = -1 and becomes zero.
    if (keep < 0) {
        x.d.clear();
        x.exp = 0;
        return;
    }
    bool up = x.d[static_cast<size_t>(keep)] >= '5';
    x.d.resize(static_cast<size_t>(keep));
    if (up) {
        // Carries through nines. With 9.99 to one place, "99" is kept and rounds up; both nines
        // go, leaving "1" with the exponent raised from 1 to 2, which is 10. The same path turns
        // 0.5 into 1 when no digit is kept.
        while (!x.d.empty() && x.d.back() == '9') {
            x.d.pop_back();
        }
        if (x.d.empty()) {
            x.d = "1";
            x.exp += 1;
        } else {
            x.d.back() = static_cast<char>(x.d.back() + 1);
        }
    }
    Trim(x);
}

// Gives empty text below 1, not "0", so the caller can choose: Fixed inserts a zero, while a
// custom "#.##" shows 0.5 as ".5". Trimmed zeros come back through the resize, so "12" with exp 5
// is "12000".
std::string IntegerPart(const Digits& x) {
    if (x.exp <= 0) {
        return "";
    }
    std::string s = x.d.substr(0, static_cast<size_t>(x.exp));
    s.resize(static_cast<size_t>(x.exp), '0');
    return s;
}

// Digit j counts from 0 after the point. For 0.05, stored as "5" with exp -1, j = 0 maps to index
// -1 and gives '0', and j = 1 maps to the '5'.
char FractionDigit(const Digits& x, int j) {
    int index = x.exp + j;
    return (index >= 0 && index < static_cast<int>(x.d.size())) ? x.d[static_cast<size_t>(index)] : '0';
}

std::string Group(const std::string& digits) {
    std::string out;
    for (size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in wherever the digits still to come are a multiple of three: for 1234567
        // that is before index 1, with six left, and before index 4, with three left.
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

// Expects digits already rounded to `decimals`; any further ones would simply be cut off. Missing
// places are filled with zeros.
std::string Fixed(const Digits& x, int decimals, bool grouping) {
    std::string out = x.negative ? "-" : "";
    std::string whole = IntegerPart(x);
    if (whole.empty()) {
        whole = "0";
    }
    out += grouping ? Group(whole) : whole;
    if (decimals > 0) {
        out += '.';
        for (int j = 0; j < decimals; ++j) {
            out += FractionDigit(x, j);
        }
    }
    return out;
}

// The general layout: fixed unless the exponent reaches `threshold` or falls below -4.
std::string GeneralLayout(const Digits& x, int threshold) {
    std::string out = x.negative ? "-" : "";
    if (x.d.empty()) {
        return out + "0";
    }
    // Converts back to an exponent with one digit before the point. 0.0001 has exp -3, so sci is
    // -4 and it stays plain; 0.00001 has sci -5 and becomes 1E-05.
    int sci = x.exp - 1;
    if (sci >= threshold || sci < -4) {
        out += x.d[0];
        if (x.d.size() > 1) {
            out += '.';
            out += x.d.substr(1);
        }
        out += sci < 0 ? "E-" : "E+";
        int magnitude = std::abs(sci);
        if (magnitude < 10) {
            out += '0';
        }
        out += std::to_string(magnitude);
        return out;
    }
    // Values below 1 need the zeros between the point and the first digit, and -exp is exactly
    // that count: three for 0.0001.
    if (x.exp <= 0) {
        out += "0.";
        out.append(static_cast<size_t>(-x.exp), '0');
        out += x.d;
        return out;
    }
    out += IntegerPart(x);
    if (static_cast<int>(x.d.size()) > x.exp) {
        out += '.';
        out += x.d.substr(static_cast<size_t>(x.exp));
    }
    return out;
}

// Works in three passes: split the format into tokens, measure the placeholders, then write the
// tokens with the rounded digits filled in. The digits are taken by value because percent scaling
// and rounding change them.
std::string Custom(Digits x, std::string_view format) {
    enum class Kind { Zero, Hash, Point, Comma, Percent, Literal };
    struct Token {
        Kind kind;
        std::string text;
    };
    std::vector<Token> tokens;
    for (size_t i = 0; i < format.size(); ++i) {
        char c = format[i];
        if (c == '0' || c == '#') {
            tokens.push_back({c == '0' ? Kind::Zero : Kind::Hash, {}});
        } else if (c == '.') {
            // The first point is the decimal point; a later one becomes an empty literal and
            // prints nothing.
            bool seen = false;
            for (const Token& t : tokens) {
                seen = seen || t.kind == Kind::Point;
            }
            tokens.push_back({seen ? Kind::Literal : Kind::Point, seen ? "" : "."});
        } else if (c == ',') {
            tokens.push_back({Kind::Comma, {}});
        } else if (c == '%') {
            tokens.push_back({Kind::Percent, "%"});
        } else if (c == '\'' || c == '"') {
            // Quoted text is copied without its quotes, so placeholder characters inside it lose
            // their meaning. An unclosed quote runs to the end of the format.
            size_t end = format.find(c, i + 1);
            if (end == std::string_view::npos) {
                end = format.size();
            }
            tokens.push_back({Kind::Literal, std::string(format.substr(i + 1, end - i - 1))});
            i = end;
        } else if (c == '\\' && i + 1 < format.size()) {
            tokens.push_back({Kind::Literal, std::string(1, format[++i])});
        } else {
            tokens.push_back({Kind::Literal, std::string(1, c)});
        }
    }

    int intPlaces = 0, firstZero = -1, fracPlaces = 0, minFrac = 0;
    bool afterPoint = false, grouping = false, placeholderBefore = false;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const Token& t = tokens[i];
        if (t.kind == Kind::Point) {
            afterPoint = true;
        } else if (t.kind == Kind::Zero || t.kind == Kind::Hash) {
            if (afterPoint) {
                ++fracPlaces;
                if (t.kind == Kind::Zero) {
                    // Ends up as the position of the last '0' after the point, so "0.0#" has two
                    // places of which one must always be shown.
                    minFrac = fracPlaces;
                }
            } else {
                if (t.kind == Kind::Zero && firstZero < 0) {
                    firstZero = intPlaces;
                }
                ++intPlaces;
                placeholderBefore = true;
            }
        } else if (t.kind == Kind::Comma && !afterPoint && placeholderBefore) {
            // A comma turns on grouping only when it stands between integer placeholders, one
            // before it and one after it ahead of the point.
            for (size_t k = i + 1; k < tokens.size() && tokens[k].kind != Kind::Point; ++k) {
                grouping = grouping || tokens[k].kind == Kind::Zero || tokens[k].kind == Kind::Hash;
            }
        } else if (t.kind == Kind::Percent && !x.d.empty()) {
            x.exp += 2;
        }
    }

    // Must follow the scan, which settles both the number of places and the percent scaling.
    RoundAt(x, fracPlaces);
    std::string whole = IntegerPart(x);
    // Counts integer placeholders from the first '0' onward: "#,##0" has four with the zero at
    // position 3, so at least one digit is shown. Padding comes before grouping so that added
    // zeros are grouped too.
    int minInt = firstZero >= 0 ? intPlaces - firstZero : 0;
    if (static_cast<int>(whole.size()) < minInt) {
        whole.insert(0, static_cast<size_t>(minInt) - whole.size(), '0');
    }
    if (grouping) {
        whole = Group(whole);
    }
    std::string fraction;
    for (int j = 0; j < fracPlaces; ++j) {
        fraction += FractionDigit(x, j);
    }
    // Only optional places lose their zeros: 1.5 with "0.0#" starts as "50" and ends as "5".
    while (static_cast<int>(fraction.size()) > minFrac && fraction.back() == '0') {
        fraction.pop_back();
    }

    // Tested after rounding, so -0.001 with "0.00" prints without a minus sign. The sign goes
    // ahead of any leading literal.
    std::string out = (x.negative && !x.d.empty()) ? "-" : "";
    bool wholeWritten = false;
    int fracIndex = 0;
    afterPoint = false;
    for (const Token& t : tokens) {
        switch (t.kind) {
            case Kind::Zero:
            case Kind::Hash:
                if (afterPoint) {
                    if (fracIndex < static_cast<int>(fraction.size())) {
                        out += fraction[static_cast<size_t>(fracIndex)];
                    }
                    ++fracIndex;
                } else if (!wholeWritten) {
                    out += whole;
                    wholeWritten = true;
                }
                break;
            case Kind::Point:
                // A format such as ".00" has no integer placeholder, so the integer part is
                // written here; otherwise 12.5 would lose its 12.
                if (!wholeWritten) {
                    out += whole;
                    wholeWritten = true;
                }
                afterPoint = true;
                if (!fraction.empty()) {
                    out += '.';
                }
                break;
            case Kind::Comma:
                break;
            case Kind::Percent:
            case Kind::Literal:
                out += t.text;
                break;
        }
    }
    return out;
}

// A standard format is one letter and at most two digits.
bool IsStandard(std::string_view format, char& letter, int& precision) {
    if (format.empty() || format.size() > 3 || !std::isalpha(static_cast<unsigned char>(format[0]))) {
        return false;
    }
    // -1 means no precision was given, which callers must tell apart from an explicit 0 as in
    // "F0".
    precision = -1;
    if (format.size() > 1) {
        precision = 0;
        for (char c : format.substr(1)) {
            if (c < '0' || c > '9') {
                return false;
            }
            precision = precision * 10 + (c - '0');
        }
    }
    letter = static_cast<char>(std::toupper(static_cast<unsigned char>(format[0])));
    // Any other letter is rejected, and the callers then treat the text as a custom format.
    return letter == 'F' || letter == 'N' || letter == 'G' || letter == 'R' || letter == 'D';
}

std::string NonFinite(double v) {
    if (std::isnan(v)) {
        return "NaN";
    }
    return v > 0 ? "Infinity" : "-Infinity";
}

// Shared by float and double: `shortest` is the shortest round-trip digits, `customDigits`
// and `exactDigits` the precision used for custom and fixed formats.
std::string FormatFloating(double v, std::string_view format, const Digits& shortest, int customDigits,
                           int exactDigits, int generalThreshold) {
    // Infinity and NaN ignore the format, and have to leave here because they have no digits to
    // lay out.
    if (!std::isfinite(v)) {
        return NonFinite(v);
    }
    char letter = 0;
    int precision = -1;
    if (format.empty()) {
        return GeneralLayout(shortest, generalThreshold);
    }
    if (!IsStandard(format, letter, precision)) {
        return Custom(Significant(v, customDigits), format);
    }
    switch (letter) {
        case 'F':
        case 'N': {
            int decimals = precision < 0 ? 2 : precision;
            // Uses the longer digit count rather than the custom one. 2.675 at 17 digits is
            // 2.6749999999999998, so two places give 2.67.
            Digits x = Significant(v, exactDigits);
            RoundAt(x, decimals);
            return Fixed(x, decimals, letter == 'N');
        }
        case 'G':
            if (precision > 0) {
                return GeneralLayout(Significant(v, precision), precision);
            }
            return GeneralLayout(shortest, generalThreshold);
        default:  // 'R', and 'D' which has no meaning for fractions
            return GeneralLayout(shortest, generalThreshold);
    }
}

}  // namespace

// The numbers are 15 digits for custom formats, 17 for "F" and "N", and exponent form from 10^15.
// Non-finite values get empty digits, which FormatFloating returns without reading.
std::string ToString(double value, std::string_view format) {
    Digits shortest = std::isfinite(value) ? Shortest(value) : Digits{};
    return FormatFloating(value, format, shortest, 15, 17, 15);
}

// The shortest digits are computed before the value is widened; afterwards 29.7f would carry its
// double expansion.
std::string ToString(float value, std::string_view format) {
    Digits shortest = std::isfinite(value) ? Shortest(value) : Digits{};
    return FormatFloating(static_cast<double>(value), format, shortest, 7, 9, 7);
}

// Digits come straight from the integer and never pass through a double, so large 64-bit values
// keep every digit.
std::string ToString(std::int64_t value, std::string_view format) {
    Digits x = FromInteger(value);
    char letter = 0;
    int precision = -1;
    if (format.empty()) {
        return std::to_string(value);
    }
    if (!IsStandard(format, letter, precision)) {
        return Custom(x, format);
    }
    switch (letter) {
        case 'D': {
            std::string digits = IntegerPart(x);
            if (digits.empty()) {
                digits = "0";
            }
            // Padding applies to the digits alone and the sign is added afterwards, so -7 with
            // "D3" is -007.
            if (precision > static_cast<int>(digits.size())) {
                digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
            }
            return (x.negative ? "-" : "") + digits;
        }
        case 'F':
        case 'N':
            return Fixed(x, precision < 0 ? 2 : precision, letter == 'N');
        case 'G':
            if (precision > 0) {
                // Subtracting the exponent makes RoundAt keep exactly `precision` digits: 123456
                // with precision 3 passes 3 - 6 = -3 and keeps "123".
                RoundAt(x, precision - x.exp);
                return GeneralLayout(x, precision);
            }
            return std::to_string(value);
        default:
            return std::to_string(value);
    }
}

std::string RoundTrip(float value) {
    return ToString(value, "");
}
std::string RoundTrip(double value) {
    return ToString(value, "");
}

std::string General(double value, int significantDigits) {
    if (!std::isfinite(value)) {
        return NonFinite(value);
    }
    // At least one digit is needed, because printf treats a negative precision as if none were
    // given.
    significantDigits = std::clamp(significantDigits, 1, 17);
    return GeneralLayout(Significant(value, significantDigits), significantDigits);
}

// Scans once from left to right. Doubled braces give one brace, and an item has the form index,
// optional width after a comma, optional format after a colon.
std::string Format(std::string_view composite, std::initializer_list<FormatArg> args) {
    std::string out;
    for (size_t i = 0; i < composite.size(); ++i) {
        char c = composite[i];
        if (c == '}') {
            if (i + 1 < composite.size() && composite[i + 1] == '}') {
                ++i;
            }
            out += '}';
            continue;
        }
        if (c != '{') {
            out += c;
            continue;
        }
        if (i + 1 < composite.size() && composite[i + 1] == '{') {
            out += '{';
            ++i;
            continue;
        }
        size_t end = composite.find('}', i);
        if (end == std::string_view::npos) {
            out += composite.substr(i);
            break;
        }
        std::string_view item = composite.substr(i + 1, end - i - 1);
        std::string_view itemFormat;
        // The colon is split off first, so that a comma inside the number format, as in "#,##0",
        // isn't taken for the width separator.
        size_t colon = item.find(':');
        if (colon != std::string_view::npos) {
            itemFormat = item.substr(colon + 1);
            item = item.substr(0, colon);
        }
        int width = 0;
        size_t comma = item.find(',');
        if (comma != std::string_view::npos) {
            std::string_view w = item.substr(comma + 1);
            while (!w.empty() && w.front() == ' ') {
                w.remove_prefix(1);
            }
            // If no number can be read, the width stays 0 and no padding is added.
            std::from_chars(w.data(), w.data() + w.size(), width);
            item = item.substr(0, comma);
        }
        size_t index = 0;
        auto parsed = std::from_chars(item.data(), item.data() + item.size(), index);
        // The index has to use up its whole text and name an existing argument. Otherwise the item
        // is copied with its braces.
        if (parsed.ec != std::errc() || parsed.ptr != item.data() + item.size() || index >= args.size()) {
            out += composite.substr(i, end - i + 1);
            i = end;
            continue;
        }
        // Only numbers use the item's format; bool and text arguments ignore it.
        std::string text = std::visit(
            [&](auto v) -> std::string {
                using T = decltype(v);
                if constexpr (std::is_same_v<T, bool>) {
                    return std::string(BoolText(v));
                } else if constexpr (std::is_same_v<T, std::string_view>) {
                    return std::string(v);
                } else {
                    return ToString(v, itemFormat);
                }
            },
            (args.begin() + index)->value);
        // The width is a minimum measured in bytes; longer text isn't shortened.
        size_t pad = static_cast<size_t>(std::abs(width));
        if (text.size() < pad && width > 0) {
            out.append(pad - text.size(), ' ');
        }
        out += text;
        if (text.size() < pad && width < 0) {
            out.append(pad - text.size(), ' ');
        }
        i = end;
    }
    return out;
}

}  // namespace engine::format
