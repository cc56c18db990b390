/*
 * Checks the fixed-width number formatters against printf and against worked field cases. The
 * formatters cover padded fields, right alignment, tenths, run times, margins, the early pace
 * figure, circled numbers in CP932 and fixedWidthNumber. Fields are digit text as read from
 * records. In the cases shown, a zero or unreadable field becomes blanks of the output width
 * instead of a number.
 */
#include "jvdata/Cp932.h"
#include "jvdata/NumberFormat.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <limits>

namespace zefa {
namespace {

struct FieldCase {
    std::string_view field;
    std::string_view expected;
};

// Runs one formatter over field and expected pairs, quoting the field on failure so that blanks
// stay visible.
void expectAll(const std::function<std::string(std::string_view)>& format, std::initializer_list<FieldCase> cases) {
    for (const auto& c : cases) EXPECT_EQ(format(c.field), c.expected) << '"' << c.field << '"';
}

TEST(NumberFormat, PaddedNumberKeepsTheFieldWidthAndBlanksZero) {
    // Leading zeros become spaces, a zero field is all blanks, and non-digit text is blanked at
    // its own width.
    expectAll(paddedNumber, {{"00", "  "}, {" 7", " 7"}, {"12", "12"}, {"01", " 1"}, {"0345", " 345"},
                             {"  ", "  "}, {"ab", "  "}, {"", ""}});
}

// Numbers are written without printf now; they must read as printf wrote them.
std::string printed(const char* format, auto... values) {
    char buffer[512];
    // 512 bytes holds any output here: widths stay within 25, and a long long prints in at most 20
    // characters.
    std::snprintf(buffer, sizeof buffer, format, values...);
    return buffer;
}

TEST(NumberFormat, RightAlignedWritesWhatPrintfWrites) {
    const long long values[] = {0, 1, -1, 7, -7, 9, 10, 99, 100, -100, 12345, 999999, 123456789012LL,
                                std::numeric_limits<long long>::max(), std::numeric_limits<long long>::min()};
    // Negative widths follow printf's "%*" rule and left-justify the value in the absolute width.
    for (const long long value : values)
        for (int width = -25; width <= 25; ++width)
            EXPECT_EQ(rightAligned(value, width), printed("%*lld", width, value)) << value << " " << width;
}

TEST(NumberFormat, TenthsTextsWriteWhatPrintfWrites) {
    // Every five-digit field from 00001 to 99999 is checked. ASSERT stops at the first mismatch
    // instead of reporting thousands of them.
    for (int value = 1; value <= 99999; ++value) {
        const std::string field = printed("%05d", value);
        // For example, the field 00345 is 34.5 and must read "34.5" at width 4 and "  34.5" at
        // width 6, as printf writes them.
        ASSERT_EQ(tenthsText(field), printed("%*.*f", 4, 1, value / 10.0)) << field;
        ASSERT_EQ(tenthsTextWide(field), printed("%*.*f", 6, 1, value / 10.0)) << field;
    }
}

TEST(NumberFormat, TenthsTextIsOneNarrowerThanTheField) {
    expectAll(tenthsText, {{"0345", "34.5"}, {"0005", "0.5"}, {"00005", " 0.5"}, {"0000", "    "}, {"    ", "    "}});
}

TEST(NumberFormat, TenthsTextWideIsOneWiderThanTheField) {
    // The stated width n + 1 is followed: a weight of "550" is "55.0", not " 55.0".
    expectAll(tenthsTextWide, {{"550", "55.0"}, {"048", " 4.8"}, {"1234", "123.4"}, {"000", "   "}});
}

TEST(NumberFormat, RunTimeText) {
    // A four-digit field reads as minute, seconds and tenth: 2012 is 2 minutes 01.2 seconds, shown
    // as "2.01.2". Under a minute the minute place is blank, as in "  59.4".
    expectAll(runTimeText, {{"0594", "  59.4"}, {"2012", "2.01.2"}, {"1345", "1.34.5"}, {" 594", "  59.4"},
                            {"0000", "      "}});
}

TEST(NumberFormat, MarginText) {
    // The sign column is copied and the three digits are shown in tenths. The fields -999, 9999,
    // zero and a sign with no digits all give five blanks.
    expectAll(marginText, {{"+012", "+ 1.2"}, {"-005", "- 0.5"}, {" 123", " 12.3"}, {"-999", "     "},
                           {"9999", "     "}, {"0000", "     "}, {"+   ", "     "}});
}

TEST(NumberFormat, EarlyPaceText) {
    const struct {
        std::string_view runTime, lastThreeFurlongs, distance, expected;
    } cases[] = {
        {"1345", "345", "1600", "360"},
        {"2012", "355", "2000", "367"}, // 857 tenths over 14 hundreds, times 6
        {"0000", "345", "1600", "   "}, {"1345", "000", "1600", "   "}, {"1345", "345", "0000", "   "},
        {"    ", "345", "1600", "   "}, {"1345", "   ", "1600", "   "}, {"1345", "345", "    ", "   "},
        {"0345", "345", "0600", "   "}, // nothing runs before the last 600 metres
    };
    // Worked first case: run time 1345 is 94.5 s and the last three furlongs are 34.5 s. That
    // leaves 600 tenths over the first 1000 metres, 60 per hundred metres, and times 6 gives 360.
    // Any zero or blank input gives three blanks.
    for (const auto& c : cases)
        EXPECT_EQ(earlyPaceText(c.runTime, c.lastThreeFurlongs, c.distance), c.expected)
            << c.runTime << " " << c.lastThreeFurlongs << " " << c.distance;
}

TEST(NumberFormat, CircledNumberFromNumbersAndFields) {
    // Numbers 1 to 18 map to circled digits; 0, 19 and a blank field give the full-width dash. All
    // are compared as CP932 bytes.
    EXPECT_EQ(circledNumber(1), toCp932("①"));
    EXPECT_EQ(circledNumber(18), toCp932("⑱"));
    EXPECT_EQ(circledNumber(0), toCp932("－"));
    EXPECT_EQ(circledNumber(19), toCp932("－"));
    EXPECT_EQ(circledNumber("05"), toCp932("⑤"));
    EXPECT_EQ(circledNumber(" 7"), toCp932("⑦"));
    EXPECT_EQ(circledNumber("  "), toCp932("－"));
}

TEST(NumberFormat, FixedWidthNumber) {
    // With the third argument true, a zero value is blanked entirely instead of being written as a
    // 0 at the right.
    EXPECT_EQ(fixedWidthNumber("0012", 3, false), " 12");
    EXPECT_EQ(fixedWidthNumber("000", 3, false), "  0");
    EXPECT_EQ(fixedWidthNumber("000", 3, true), "");
    EXPECT_EQ(fixedWidthNumber("5", 4, true), "   5");
}

} // namespace
} // namespace zefa
