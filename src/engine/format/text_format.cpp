/*
 * Parses and prints booleans, integers, floating-point numbers, dates and clock times, and splits
 * or upper-cases text, without consulting the locale. The parsers return an empty optional on bad
 * input, and the narrower ones run the wider parser first and then check the range. Dates are
 * handled as days since 1970-01-01, with times as the milliseconds left within the day. Rounding
 * down when separating the two is what keeps moments before 1970 correct.
 */
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

#include "engine/format/format.h"

namespace engine::format {
namespace {

bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

std::string_view TrimSpace(std::string_view text) {
    while (!text.empty() && IsSpace(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && IsSpace(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

// Days since 1970-01-01 to a civil date (proleptic Gregorian), and back.
void CivilFromDays(std::int64_t days, int& year, int& month, int& day) {
    // Moves day 0 to 1 March of year 0. With years starting in March, the leap day falls at the
    // end of the year and doesn't shift the other months.
    days += 719468;
    // An era is 400 years, always 146097 days. The adjustment for negative values rounds the
    // division down, so the day within the era stays in 0 to 146096.
    std::int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    std::int64_t doe = days - era * 146097;
    // Takes out the leap days before dividing by 365. The last term matters on the final day of an
    // era: for 2000-02-29, doe is 146096 and the result is 145999 / 365 = 399, where omitting it
    // would give 400.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Month number counted from March as 0. For 2000-02-29, doy is 365 and mp is 11; the day is
    // 365 - 337 + 1 = 29, the month 11 - 9 = 2, and January and February add one to the year.
    std::int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(yoe + era * 400 + (month <= 2 ? 1 : 0));
}

// Inverse of CivilFromDays, with January and February counted in the previous year. 1970-01-01
// becomes year 1969, era 4, yoe 369 and doy 306, which adds up to 719468 and so returns 0.
std::int64_t DaysFromCivil(int year, int month, int day) {
    year -= month <= 2 ? 1 : 0;
    std::int64_t era = (year >= 0 ? year : year - 399) / 400;
    std::int64_t yoe = year - era * 400;
    std::int64_t doy = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

int DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    // The month indexes the table directly, so it has to be within 1 to 12 before the call.
    return month == 2 && leap ? 29 : kDays[month - 1];
}

constexpr std::int64_t kMsPerDay = 86400000;

// Division that rounds down instead of toward zero: -1 divided by a day's milliseconds is -1, not
// 0, which puts that moment on 31 December 1969. The divisor must not be zero.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
    return a / b - ((a % b != 0) && ((a < 0) != (b < 0)));
}

// Accepts digits only, so signs and spaces fail. After a failure `out` may hold a partial number
// and must not be used.
bool ReadFixedDigits(std::string_view text, size_t at, size_t count, int& out) {
    if (at + count > text.size()) {
        return false;
    }
    out = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') {
            return false;
        }
        out = out * 10 + (text[i] - '0');
    }
    return true;
}

}  // namespace

std::string_view BoolText(bool value) {
    return value ? "True" : "False";
}

std::optional<std::int64_t> ParseInt64(std::string_view text) {
    text = TrimSpace(text);
    // from_chars doesn't accept a leading plus, so it is removed here. A minus right after it has
    // to be refused, or "+-1" would read as -1.
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (!text.empty() && text.front() == '-') {
            return std::nullopt;
        }
    }
    std::int64_t value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Comparing the end pointer rejects trailing characters, so "12abc" fails instead of giving
    // 12.
    if (text.empty() || result.ec != std::errc() || result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

std::optional<int> ParseInt(std::string_view text) {
    std::optional<std::int64_t> value = ParseInt64(text);
    // Parsing in 64 bits first makes the range check simple: 2147483648 is read correctly and then
    // refused.
    if (!value || *value < std::numeric_limits<int>::min() || *value > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

std::optional<std::uint8_t> ParseByte(std::string_view text) {
    std::optional<std::int64_t> value = ParseInt64(text);
    if (!value || *value < 0 || *value > 255) {
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(*value);
}

std::optional<double> ParseDouble(std::string_view text) {
    text = TrimSpace(text);
    bool negative = false;
    // The sign is removed before the special words are compared and put back at the end, so "-0"
    // gives negative zero.
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text == "Infinity") {
        return negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    }
    if (text == "NaN") {
        return std::numeric_limits<double>::quiet_NaN();
    }
    // from_chars would also take "inf", "nan" and hex digits after "0x"-less input; only
    // plain decimal text is a number here.
    for (char c : text) {
        if (!((c >= '0' && c <= '9') || c == '.' || c == 'e' || c == 'E' || c == '+' || c == '-')) {
            return std::nullopt;
        }
    }
    // A second sign is still possible here, and from_chars would accept a minus, so "--1" has to
    // be stopped.
    if (text.empty() || text.front() == '+' || text.front() == '-') {
        return std::nullopt;
    }
    double value = 0;
    auto result = std::from_chars(text.data(), text.data() + text.size(), value);
    if (result.ptr != text.data() + text.size()) {
        return std::nullopt;
    }
    if (result.ec == std::errc::result_out_of_range) {
        // Too large becomes infinity, too small zero, as the game's runtime reads them.
        bool tiny = false;
        // On a range error from_chars leaves `value` unchanged and doesn't say which way it
        // failed, so the sign of the exponent decides: "1e-400" gives zero and "1e400" infinity.
        size_t e = text.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < text.size() && text[e + 1] == '-') {
            tiny = true;
        }
        value = tiny ? 0.0 : std::numeric_limits<double>::infinity();
    } else if (result.ec != std::errc()) {
        return std::nullopt;
    }
    return negative ? -value : value;
}

std::optional<float> ParseFloat(std::string_view text) {
    std::optional<double> value = ParseDouble(text);
    if (!value) {
        return std::nullopt;
    }
    // Converting a double beyond the float range is undefined in C++, so that case is settled by
    // hand. Values just above the float maximum still come back as the maximum, and 1e40 becomes
    // infinity. Infinity and NaN skip this and convert directly.
    if (std::isfinite(*value) && std::fabs(*value) > static_cast<double>(std::numeric_limits<float>::max())) {
        // Beyond the float range once rounded: infinity, like an overflowing literal.
        float rounded = std::fabs(*value) < 3.4028235677973366e38 ? std::numeric_limits<float>::max()
                                                                  : std::numeric_limits<float>::infinity();
        return std::signbit(*value) ? -rounded : rounded;
    }
    return static_cast<float>(*value);
}

std::string IsoDate(std::int64_t unixMs) {
    int year, month, day;
    CivilFromDays(FloorDiv(unixMs, kMsPerDay), year, month, day);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "%04d-%02d-%02d", year, month, day);
    return buffer;
}

std::string IsoDateTime(std::int64_t unixMs) {
    // Rounding down keeps the remainder from 0 to 86399999 even before 1970: -1 gives 86399999,
    // printed as 23:59:59. Fractions of a second are dropped.
    std::int64_t msOfDay = unixMs - FloorDiv(unixMs, kMsPerDay) * kMsPerDay;
    int seconds = static_cast<int>(msOfDay / 1000);
    char buffer[32];
    std::snprintf(buffer, sizeof(buffer), "T%02d:%02d:%02dZ", seconds / 3600, seconds / 60 % 60,
                  seconds % 60);
    return IsoDate(unixMs) + buffer;
}

std::optional<std::int64_t> ParseIsoDateTime(std::string_view text) {
    int year, month, day;
    // Only two lengths are accepted, a plain date or a date with time and Z. The length is tested
    // first, which makes the fixed positions that follow valid to read.
    if (!(text.size() == 10 || text.size() == 20) || !ReadFixedDigits(text, 0, 4, year) || text[4] != '-' ||
        !ReadFixedDigits(text, 5, 2, month) || text[7] != '-' || !ReadFixedDigits(text, 8, 2, day)) {
        return std::nullopt;
    }
    // The month is checked before DaysInMonth uses it as an index; the order of these conditions
    // matters.
    if (month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
        return std::nullopt;
    }
    std::int64_t ms = DaysFromCivil(year, month, day) * kMsPerDay;
    if (text.size() == 10) {
        return ms;
    }
    int hour, minute, second;
    if (text[10] != 'T' || !ReadFixedDigits(text, 11, 2, hour) || text[13] != ':' ||
        !ReadFixedDigits(text, 14, 2, minute) || text[16] != ':' || !ReadFixedDigits(text, 17, 2, second) ||
        text[19] != 'Z' || hour > 23 || minute > 59 || second > 59) {
        return std::nullopt;
    }
    return ms + (hour * 3600 + minute * 60 + second) * std::int64_t{1000};
}

std::string ClockText(int hour, int minute) {
    // Adding 24 after the first remainder brings negative hours into range, so -1 becomes 23.
    // Minutes wrap on their own and don't carry into the hour.
    hour = ((hour % 24) + 24) % 24;
    minute = ((minute % 60) + 60) % 60;
    // Hours 0 and 12 both show as 12; AM or PM then comes from the 24-hour value.
    int twelve = hour % 12 == 0 ? 12 : hour % 12;
    char buffer[16];
    std::snprintf(buffer, sizeof(buffer), "%d:%02d %s", twelve, minute, hour < 12 ? "AM" : "PM");
    return buffer;
}

std::string ClockText(std::int64_t unixMs, int utcOffsetMinutes) {
    // The offset is applied before the day is removed, so the time may cross midnight: 0 with -60
    // minutes is -3600000, which leaves 82800000 ms of the day before, or 11:00 PM.
    std::int64_t local = unixMs + utcOffsetMinutes * std::int64_t{60000};
    std::int64_t msOfDay = local - FloorDiv(local, kMsPerDay) * kMsPerDay;
    int minutes = static_cast<int>(msOfDay / 60000);
    return ClockText(minutes / 60, minutes % 60);
}

std::string ToUpperInvariant(std::string_view text) {
    std::string out(text);
    for (char& c : out) {
        // Only ASCII letters change, so the bytes of multi-byte UTF-8 characters are left intact.
        if (c >= 'a' && c <= 'z') {
            c = static_cast<char>(c - 'a' + 'A');
        }
    }
    return out;
}

// The pieces are views into `text` and own nothing, so the underlying characters must outlive the
// result.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        pieces.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) {
            return pieces;
        }
        // After a trailing separator, `start` equals the text length. That is still a valid
        // position for find and substr, and it yields the empty last piece.
        start = at + 1;
    }
}

}  // namespace engine::format
