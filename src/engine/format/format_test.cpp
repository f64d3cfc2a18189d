/*
 * Checks the formatting and parsing functions by comparing their results with exact expected text
 * or values. The number tests pin down how many significant digits are taken before rounding,
 * which is where custom formats, standard formats and round-trip output part ways. The text tests
 * cover both accepted input and input that must give an empty result, for integers, floating-point
 * numbers, dates and Base64. The cases are independent of each other and share no state, so a
 * failure points at one rule. Loops stream the input into the message to show which entry failed.
 */
#include "engine/format/format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace engine::format {
namespace {

// Custom formats on a double start from 15 significant digits. 2.675 is stored slightly below the
// half, but 15 digits give 2.67500000000000, so the discarded digit is a 5 and the result is 2.68.
// The table also fixes the optional places: "#" shows nothing for a missing digit, so 0.0 with
// "##" is empty text, while "000" pads 5 to 005.
TEST(NumberFormat, CustomFormatsRoundHalfAwayFromZero) {
    struct Case {
        double value;
        const char* format;
        const char* text;
    };
    const Case cases[] = {
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {2.675, "0.00", "2.68"},  // 15 digits first, then half away from zero
        {1.005, "0.00", "1.01"},
        {0.125, "0.00", "0.13"},
        {7.0, "0.00", "7.00"},
        {7.5, "0.0", "7.5"},
        {-0.001, "0.00", "0.00"},  // no minus sign on a value shown as zero
        {12.34, "0", "12"},
        {3.0, "##", "3"},
        {50.0, "##", "50"},
        {0.0, "##", ""},
        {1.5, "0.0#", "1.5"},
        {1.256, "0.0#", "1.26"},
        {0.5, "#.##", ".5"},
        {12.5, ".00", "12.50"},
        {5.0, "000", "005"},
        {1234567.891, "#,##0.00", "1,234,567.89"},
        {0.256, "0%", "26%"},
        {9.99, "0.0", "10.0"},
        {42.0, "0 'runs'", "42 runs"},
        {3.0, "0Overs", "3Overs"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToString(c.value, c.format), c.text) << c.value << " " << c.format;
    }
}

// A float widened to double shows digits it never had: 29.7f becomes 29.700000762939453. Working
// from 7 digits hides that tail, and it also makes 1.005f round up to 1.01.
TEST(NumberFormat, FloatsUseTheirOwnPrecision) {
    EXPECT_EQ(ToString(29.7f, "0.0"), "29.7");
    EXPECT_EQ(ToString(0.1f, "0.00000000"), "0.10000000");  // 7 digits, not the double expansion
    EXPECT_EQ(TwoDecimals(1.005f), "1.01");
    EXPECT_EQ(OneDecimal(4.25f), "4.3");
    EXPECT_EQ(OneDecimal(-0.04f), "0.0");
}

// Standard formats read more digits than custom ones, so 2.675 with "F2" gives 2.67 where "0.00"
// gives 2.68. They also keep the minus sign on a value that rounds to zero, as "-0.00" shows.
TEST(NumberFormat, StandardFormats) {
    EXPECT_EQ(ToString(2.675, "F2"), "2.67");  // the value itself is below the half
    EXPECT_EQ(ToString(0.125, "F2"), "0.13");
    EXPECT_EQ(ToString(-0.001, "F2"), "-0.00");
    EXPECT_EQ(ToString(3.0, "F"), "3.00");
    EXPECT_EQ(ToString(1e20, "F0"), "100000000000000000000");
    EXPECT_EQ(ToString(1234.5, "N1"), "1,234.5");
    EXPECT_EQ(ToString(29.7f, "F2"), "29.70");
    // The precision of "G" counts significant digits, not decimals, and also sets where exponents
    // begin: 123456 has exponent 5, which is at least 3, so "G3" switches to 1.23E+05.
    EXPECT_EQ(ToString(1234.5678, "G5"), "1234.6");
    EXPECT_EQ(ToString(123456.0, "G3"), "1.23E+05");
    EXPECT_EQ(ToString(7, "D3"), "007");
    EXPECT_EQ(ToString(-7, "D3"), "-007");
    EXPECT_EQ(ToString(1234567, "N0"), "1,234,567");
    EXPECT_EQ(ToString(5, "0.00"), "5.00");
    EXPECT_EQ(ToString(0, "##"), "");
}

// The switch to exponent form depends on the type: a float changes at 1E+07 and a double at 1E+15.
// For both, 0.0001 is the last power of ten written out before small values take an exponent.
TEST(NumberFormat, RoundTripIsShortestAndReadsBack) {
    EXPECT_EQ(RoundTrip(0.1f), "0.1");
    EXPECT_EQ(RoundTrip(29.7f), "29.7");
    EXPECT_EQ(RoundTrip(1.0f), "1");
    EXPECT_EQ(RoundTrip(-0.0f), "-0");
    EXPECT_EQ(RoundTrip(1e7f), "1E+07");
    EXPECT_EQ(RoundTrip(1234567.0f), "1234567");
    EXPECT_EQ(RoundTrip(0.0001f), "0.0001");
    EXPECT_EQ(RoundTrip(0.00001f), "1E-05");
    EXPECT_EQ(RoundTrip(0.1), "0.1");
    EXPECT_EQ(RoundTrip(1e15), "1E+15");
    EXPECT_EQ(RoundTrip(123456789012345.0), "123456789012345");
    EXPECT_EQ(RoundTrip(std::numeric_limits<float>::max()), "3.4028235E+38");
    EXPECT_EQ(RoundTrip(std::numeric_limits<double>::quiet_NaN()), "NaN");
    EXPECT_EQ(RoundTrip(-std::numeric_limits<float>::infinity()), "-Infinity");
    // These values stress the read-back: a repeating fraction, a very small number, an integer
    // literal that a float can't hold exactly, and the smallest subnormal. Equality is exact,
    // because the shortest text must still identify the same float.
    for (float f :
         {0.3f, 1.0f / 3.0f, 123.456f, 1e-30f, 16777217.0f, std::numeric_limits<float>::denorm_min()}) {
        EXPECT_EQ(ParseFloat(RoundTrip(f)), f) << RoundTrip(f);
    }
}

// Rounding to seven digits comes before the layout is chosen. 1234567.8 becomes 1234568 with
// exponent 6 and stays plain, while 12345678 has exponent 7 and is written as 1.234568E+07.
TEST(NumberFormat, GeneralKeepsSevenSignificantDigits) {
    EXPECT_EQ(General(29.7f), "29.7");
    EXPECT_EQ(General(29.700000762939453), "29.7");
    EXPECT_EQ(General(1234567.8), "1234568");
    EXPECT_EQ(General(12345678.0), "1.234568E+07");
    EXPECT_EQ(General(0.000012345), "1.2345E-05");
    EXPECT_EQ(General(-0.5), "-0.5");
    EXPECT_EQ(General(0.0), "0");
}

TEST(NumberFormat, CompositeFormats) {
    EXPECT_EQ(Format("Current Run Rate {0:0.00}", {6.5f}), "Current Run Rate 6.50");
    EXPECT_EQ(Format("{0:0} of {1}", {12.6, 20}), "13 of 20");
    EXPECT_EQ(Format("{1}-{0}, {2} {3}", {"a", "b", true, 0.1f}), "b-a, True 0.1");
    // A positive width pads on the left and a negative one on the right, so 42 in five columns is
    // right-aligned first and left-aligned second.
    EXPECT_EQ(Format("[{0,5}|{0,-5}]", {42}), "[   42|42   ]");
    EXPECT_EQ(Format("{{0}} {0:F1}", {2.25}), "{0} 2.3");
    // Items that can't be resolved are copied unchanged: an index past the arguments, a name
    // instead of a number, and a brace that is never closed.
    EXPECT_EQ(Format("{5} {x} {0", {1}), "{5} {x} {0");
}

TEST(TextFormat, BoolAndUpperCase) {
    EXPECT_EQ(BoolText(true), "True");
    EXPECT_EQ(BoolText(false), "False");
    // The last two bytes are one non-ASCII letter in UTF-8; they must come through unchanged
    // because only a to z are mapped.
    EXPECT_EQ(ToUpperInvariant("Runout lbw-9 \xc3\xa9"), "RUNOUT LBW-9 \xc3\xa9");
}

TEST(TextFormat, ParsingReportsFailure) {
    EXPECT_EQ(ParseInt(" 42 "), 42);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("-2147483648"), std::numeric_limits<int>::min());
    // 2147483648 is one above the int maximum, and "+-1" guards the separate handling of the plus
    // sign. Trailing text must fail the whole parse rather than yield the leading number.
    for (const char* bad : {"", " ", "2147483648", "4.0", "12abc", "0x10", "+-1", "--1", "1 2"}) {
        EXPECT_FALSE(ParseInt(bad).has_value()) << bad;
    }
    EXPECT_EQ(ParseByte("255"), 255);
    EXPECT_FALSE(ParseByte("256").has_value());
    EXPECT_FALSE(ParseByte("-1").has_value());
    EXPECT_EQ(ParseFloat("29.7"), 29.7f);
    EXPECT_EQ(ParseFloat(" -1.5e2 "), -150.0f);
    EXPECT_EQ(ParseFloat(".5"), 0.5f);
    // Out-of-range text isn't an error: 1e40 exceeds a float and reads as infinity, and 1e-400 is
    // too small for a double and reads as zero.
    EXPECT_EQ(ParseFloat("1e40"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(ParseDouble("1e-400"), 0.0);
    EXPECT_EQ(ParseDouble("-Infinity"), -std::numeric_limits<double>::infinity());
    EXPECT_TRUE(std::isnan(*ParseDouble("NaN")));
    for (const char* bad : {"", "1,5", "inf", "nan", "0x1p3", "1.5f", "e5", "+"}) {
        EXPECT_FALSE(ParseDouble(bad).has_value()) << bad;
    }
}

TEST(TextFormat, IsoDatesAndClockText) {
    EXPECT_EQ(IsoDate(0), "1970-01-01");
    EXPECT_EQ(IsoDateTime(1709647629000), "2024-03-05T14:07:09Z");
    // One millisecond before the epoch belongs to the previous day, which fails if division
    // truncates toward zero instead of rounding down.
    EXPECT_EQ(IsoDateTime(-1), "1969-12-31T23:59:59Z");
    EXPECT_EQ(IsoDate(951782400000), "2000-02-29");
    EXPECT_EQ(ParseIsoDateTime("2024-03-05T14:07:09Z"), 1709647629000);
    EXPECT_EQ(ParseIsoDateTime("2000-02-29"), 951782400000);
    // 2023 isn't a leap year, month 13 and hour 24 are out of range, and the other two break the
    // fixed layout with missing zeros or a space in place of T.
    for (const char* bad :
         {"2023-02-29", "2024-13-01", "2024-3-5", "2024-03-05T24:00:00Z", "2024-03-05 14:07:09"}) {
        EXPECT_FALSE(ParseIsoDateTime(bad).has_value()) << bad;
    }
    EXPECT_EQ(ClockText(0, 5), "12:05 AM");
    EXPECT_EQ(ClockText(9, 30), "9:30 AM");
    EXPECT_EQ(ClockText(12, 0), "12:00 PM");
    EXPECT_EQ(ClockText(23, 59), "11:59 PM");
    EXPECT_EQ(ClockText(std::int64_t{1709647629000}, 330), "7:37 PM");  // 14:07 UTC at +05:30
    EXPECT_EQ(ClockText(std::int64_t{0}, -60), "11:00 PM");
}

TEST(Base64, MatchesRfcVectorsAndRoundTrips) {
    const char* vectors[][2] = {{"", ""},
                                {"f", "Zg=="},
                                {"fo", "Zm8="},
                                {"foo", "Zm9v"},
                                {"foob", "Zm9vYg=="},
                                {"fooba", "Zm9vYmE="},
                                {"foobar", "Zm9vYmFy"}};
    for (auto& v : vectors) {
        EXPECT_EQ(Base64Encode(std::string_view(v[0])), v[1]);
        EXPECT_EQ(Base64DecodeText(v[1]), v[0]);
    }
    // Running through all 256 byte values proves that zero bytes and bytes above 127 survive the
    // round trip.
    std::vector<std::uint8_t> all(256);
    for (int i = 0; i < 256; ++i) {
        all[static_cast<size_t>(i)] = static_cast<std::uint8_t>(i);
    }
    EXPECT_EQ(Base64Decode(Base64Encode(all)), all);
    EXPECT_EQ(Base64DecodeText("Zm9v\r\nYmFy"), "foobar");
}

TEST(Base64, RejectsMalformedText) {
    // Covers wrong lengths, misplaced or surplus padding, data after padding, a character outside
    // the alphabet, and the URL-safe "-" and "_", which aren't accepted here.
    for (const char* bad :
         {"Zm9", "Zm9vY", "Zg=", "Z===", "====", "Zg==Zg==", "Zm9v!A==", "Zm-v", "Zm_v", "=Zm9"}) {
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
    }
}

}  // namespace
}  // namespace engine::format

namespace engine::format {
namespace {

TEST(Split, KeepsEmptyPiecesAndWholeText) {
    using V = std::vector<std::string_view>;
    // Separators give one more piece than their count, so empty text still yields one empty piece
    // and a trailing comma yields an empty last piece.
    EXPECT_EQ(Split("a,,b", ','), (V{"a", "", "b"}));
    EXPECT_EQ(Split("", ','), (V{""}));
    EXPECT_EQ(Split("x,", ','), (V{"x", ""}));
    EXPECT_EQ(Split("abc", ','), (V{"abc"}));
}

}  // namespace
}  // namespace engine::format
