/*
 * Tests the reading of fixed-width record fields: the number rule of fieldNumber and
 * fixedWidthFieldNumber, trimming, the length check when a RecordView is built, delivered and
 * stored RA lines reading alike, raceKeyText on short lines, and Block position arithmetic for
 * repeated entries. The number rule is checked on chosen cases and also against numberByTheRule
 * for every text that forAllTexts makes from a small alphabet.
 */
#include "jvdata/Error.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RecordView.h"
#include "support/AllTexts.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

#include <string>

namespace zefa {
namespace {

using test::LineBuilder;

TEST(RecordView, NumberRule) {
    // The rule: leading blanks are skipped, then one optional sign, then digits up to the first
    // other character. The minus counts only if the digits reach the end of the text, so "-3 "
    // reads 3 and "- 3" reads 0. Too many digits saturate instead of overflowing.
    const struct {
        std::string_view text;
        long long expected;
    } cases[] = {
        {" 7", 7},   {"07", 7},  {"  ", 0},   {"", 0},      {"12 ", 12}, {"----", 0}, {"****", 0},
        {"-3", -3},  {"- 3", 0}, {"-3 ", 3},  {"+5", 5},    {"0123", 123}, {"  12.3", 12},
        {"999999999", 999999999}, {"0000000000", 0},
        // More digits than a number holds: the largest number, never an overflow.
        {"9223372036854775806", 9223372036854775806LL}, {"99999999999999999999999", 9223372036854775807LL},
        {"-99999999999999999999999", -9223372036854775807LL}, {"00000000000000000000000012", 12},
    };
    for (const auto& c : cases) EXPECT_EQ(fieldNumber(c.text), c.expected) << '"' << c.text << '"';
}

// The number rule as it reads, step by step: what fieldNumber's shortcut for digits must agree with.
long long numberByTheRule(std::string_view text) {
    size_t i = text.find_first_not_of(' ');
    // An empty or all-blank text is 0.
    if (i == std::string_view::npos) return 0;
    bool negative = false;
    // The sign is consumed whether or not digits follow, so "+" or "-" alone reads 0.
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    long long value = 0;
    // Digits stop at the first other character, so "  12.3" stops at the dot and gives 12.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) value = value * 10 + (text[i] - '0');
    // The minus applies only when the digits ran to the end: "-3" is -3, but "-3 " stops at a
    // blank and reads 3.
    return i == text.size() && negative ? -value : value;
}

TEST(RecordView, TheNumberRuleGivesTheSameForEveryText) {
    // forAllTexts is given these eight characters and 5. numberByTheRule has no saturation, so
    // this relies on the texts being short enough not to overflow.
    test::forAllTexts("0 9-+*.a", 5, [](const std::string& text) {
        EXPECT_EQ(fieldNumber(text), numberByTheRule(text)) << '"' << text << '"';
        if (text.size() == 3) {
            // fixedWidthFieldNumber reads exactly N bytes from the pointer, so it is only called
            // when the text has that size.
            EXPECT_EQ(fixedWidthFieldNumber<3>(text.data()), numberByTheRule(text)) << '"' << text << '"';
        }
        if (text.size() == 4) {
            EXPECT_EQ(fixedWidthFieldNumber<4>(text.data()), numberByTheRule(text)) << '"' << text << '"';
        }
    });
}

TEST(RecordView, TrimmingTakesBlanksAndControlsAtBothEndsOnly) {
    const std::string_view fullWidthBlank = "\x81\x40";
    const struct {
        std::string text;
        std::string expected;
    } cases[] = {
        {"  abc  ", "abc"},
        {"\tabc\r\n", "abc"},
        {std::string("\0x\0", 3), "x"},
        {" a b ", "a b"},
        {"   ", ""},
        {"", ""},
        {std::string(fullWidthBlank) + "abc" + std::string(fullWidthBlank) + " ",
         std::string(fullWidthBlank) + "abc" + std::string(fullWidthBlank)},
    };
    // NUL, tab, CR and LF are trimmed like blanks, but only at the ends. Inner blanks and the
    // two-byte fullWidthBlank stay.
    for (const auto& c : cases) EXPECT_EQ(trimmed(c.text), c.expected) << '"' << c.text << '"';
}

TEST(RecordView, WrongLengthIsAnErrorThatNamesKindAndLengths) {
    const struct {
        RecordKind kind;
        size_t size;
        std::string_view name;
    } cases[] = {
        {RecordKind::RA, 1271, "RA"},
        {RecordKind::RA, 1273, "RA"},
        {RecordKind::RA, 0, "RA"},
        {RecordKind::O6, 83284, "O6"},
        {RecordKind::Yoz, 1459, "予想オッズ"}, // a stored line without its CR LF
    };
    for (const auto& c : cases) {
        // The bytes are all blanks, so only the length is judged. Any size other than
        // recordLength(kind) must throw an Error whose message names the kind and both byte
        // counts.
        const std::string bytes(c.size, ' ');
        try {
            RecordView view(bytes, c.kind);
            // Reached only if the constructor did not throw.
            ADD_FAILURE() << c.name << " " << c.size << " was accepted";
        } catch (const Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(c.size) + "バイト"), std::string::npos) << message;
            EXPECT_NE(message.find(std::to_string(recordLength(c.kind)) + "バイト"), std::string::npos) << message;
        }
    }
    // A blank record of exactly the right length is accepted, so the content does not take part in
    // the length check.
    EXPECT_NO_THROW(RecordView(std::string(size_t(recordLength(RecordKind::RA)), ' '), RecordKind::RA));
}

TEST(RecordView, StoredRaceLineReadsLikeTheDeliveredRecord) {
    LineBuilder race(RecordKind::RA);
    // Fields are put at fixed byte positions: the race name at 33, four three-digit condition
    // codes from 623, the first main prize at 714, then post time, registered runners and
    // starters.
    race.raceKey("2024010606010111").put(33, "\x8b\xe0\x94\x74\x8f\xdc").put(623, "000701703999").put(714, "00038000");
    race.put(874, "1540").put(882, "16").put(884, "15");
    // The same builder is turned into a record twice, changed only at byte 3. The delivered copy
    // has a category that reads as final results, and the stored copy has zeros there. Every named
    // field below must read the same from both.
    const std::string delivered = race.put(3, "720240105").record();
    const std::string stored = race.put(3, "000000000").record();
    const RaRecord a(delivered), b(stored);

    EXPECT_EQ(a.dataCategory(), kCategoryFinalResults);
    for (const Field f : {RaRecord::RaceKey, RaRecord::RaceName, RaRecord::PostTime, RaRecord::RegisteredRunners,
                          RaRecord::Starters, RaRecord::Distance})
        EXPECT_EQ(a.field(f), b.field(f)) << f.position;
    for (int group = 1; group <= 4; ++group) EXPECT_EQ(a.conditionCode(group), b.conditionCode(group));
    EXPECT_EQ(b.raceKey(), "2024010606010111");
    // The venue 06 and race number 11 are read out of the race key.
    EXPECT_EQ(b.venueCode(), "06");
    EXPECT_EQ(b.raceNumber(), 11);
    EXPECT_EQ(b.postTime(), "1540");
    EXPECT_EQ(b.registeredRunners(), 16);
    EXPECT_EQ(b.conditionCode(2), "701");
    EXPECT_EQ(b.conditionCode(4), "999");
    EXPECT_EQ(b.mainPrize(1), 38000);
    // Prize 5 was never put, so its blank field reads 0.
    EXPECT_EQ(b.mainPrize(5), 0);
}

TEST(RecordView, RaceKeyTextOfLinesOfAnyLength) {
    const std::string line = LineBuilder(RecordKind::O1).raceKey("2024010608010111");
    EXPECT_EQ(raceKeyText(line), "2024010608010111");
    // A line cut short gives only the key bytes it still holds.
    EXPECT_EQ(raceKeyText(line.substr(0, 20)), "202401060");
    EXPECT_EQ(raceKeyText(""), "");
    EXPECT_EQ(raceKeyText("RA0000000"), "");
}

TEST(RecordView, BlocksCutEntriesAndNestedBlocks) {
    constexpr Block outer{11, 3, 20};
    constexpr Block inner{5, 4, 3};
    // A Block is {first, entries, entrySize} with 1-based positions: entry e starts at first + (e
    // - 1) * entrySize, and a field {p, n} starts p - 1 further. Here that is 11 + 2 * 20 + 1 =
    // 52.
    static_assert(outer.field(3, {2, 4}).position == 11 + 40 + 1);
    // A nested block starts inside entry 2 of the outer one: 11 + 20 + (5 - 1) = 35.
    static_assert(outer.block(2, inner).first == 11 + 20 + 4);
    // Entry 4 of the inner block adds 3 * 3 to 35, and field offset 1 adds nothing, which gives
    // 44.
    static_assert(outer.block(2, inner).field(4, {1, 3}).position == 35 + 9);

    const std::string bytes =
        std::string(10, ' ') + "first entry........." + "second entry........" + "third entry.........";
    const FixedFields view(bytes);
    // After the 10 blanks, the first entry fills bytes 11 to 30, so entry 2 is bytes 31 to 50.
    EXPECT_EQ(view.entry(outer, 2).bytes(), "second entry........");
    EXPECT_EQ(view.entry(outer, 3).text({1, 11}), "third entry");
    // The text has 70 bytes, so a field from 65 with length 10 returns only the last six.
    EXPECT_EQ(view.field({65, 10}), "......"); // cut short at the end
}

} // namespace
} // namespace zefa
