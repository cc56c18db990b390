/*
 * Builds races with RaceFixture, which patches record bytes at fixed offsets. It calls raceHeader
 * with the race's slot records, its analysis, a list of user bet rules and a mode number, and
 * checks the resulting labels and colours. The cases cover the condition labels, an edition of
 * zero on a dirt race, odds acquisition times and their colour, and record bytes that are not
 * CP932. They also cover the flag and mode labels, and the lookup of a user rule keyed by the
 * race.
 */
#include "display/RaceHeader.h"
#include "display/DisplayColours.h"
#include "display/RaceFixture.h"
#include "jvdata/RecordView.h"
#include "support/Utf8.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::LineBuilder;
using test::RaceFixture;

TEST(RaceHeaderTest, TheConditionLabelsOfARace) {
    RaceFixture race(16);
    const RaceHeader header = raceHeader(race.slot(), race.analysis, {}, 0);
    EXPECT_EQ(header.BashoLabel, "東京");
    EXPECT_EQ(header.RaceLabel, "11");
    EXPECT_EQ(header.Label1, "2024年01月06日(土)東京01回02日11R   15.45発走  晴　芝:良　ダ:稍重");
    // The title is followed by 48 spaces of padding.
    EXPECT_EQ(header.Label2, "第61回 ゼファー記念" + std::string(60 - 12, ' '));
    EXPECT_EQ(header.Label3, "16頭[入線:16頭] 1600ﾒｰﾄﾙ 芝 左回り(A) G3    サラ系４歳以上　 (混合)(指定)　　　　　　");
    EXPECT_EQ(header.Label4, "定量 4歳上オープン");
    EXPECT_EQ(header.Label6, "【本 賞 金】1着:    5400/2着:    2200/3着:    1400/4着:     810/5着:     540");
    EXPECT_EQ(header.Label7, "【付加賞金】1着:     100/2着:      30/3着:      10　　　　　　　　(単位：百円)");
    EXPECT_EQ(header.Panel3Colour, colour::kTurfGreen);
    EXPECT_EQ(header.Label3Dj1, "");
}

TEST(RaceHeaderTest, AnEditionOfZeroAndADirtRace) {
    RaceFixture race;
    // With "000" written at offset 612, Label2 starts straight with the race name: its first 18
    // bytes are six three-byte UTF-8 characters. The bytes at 706 make it a dirt race, which turns
    // the panel maroon.
    race.race.put(612, "000").put(706, "24");
    const RaceHeader header = raceHeader(race.slot(), race.analysis, {}, 0);
    EXPECT_EQ(header.Label2.substr(0, 18), "ゼファー記念");
    EXPECT_EQ(header.Panel3Colour, colour::kMaroon);
}

TEST(RaceHeaderTest, AcquisitionTimesAndTheMorningOddsMark) {
    RaceFixture race;
    RaceSlotRecords& slot = race.slot();
    // The last four of the eight digits at offset 28 become hours and minutes, so 01060945 shows
    // as "09:45".
    slot.oddsRecord(DayFile::MorningOdds) = LineBuilder(RecordKind::O1).put(28, "01060945").record();
    slot.oddsRecord(DayFile::TrioOdds) = LineBuilder(RecordKind::O5).put(28, "01061532").record();
    RaceHeader header = raceHeader(slot, race.analysis, {}, 0);
    EXPECT_EQ(header.TFWtimeAsaLabel, "09:45");
    EXPECT_EQ(header.SRFtimeLabel, "15:32");
    // A slot without a WinOdds record leaves its time label empty.
    EXPECT_EQ(header.TFWtimeLabel, ""); // no record
    EXPECT_EQ(header.TFWtimeAsaColour, colour::kCream);

    // Setting AsaMissing switches the morning-odds colour from cream to 0,255,255.
    race.analysis.AsaMissing = 1; // the morning odds are predicted odds
    header = raceHeader(slot, race.analysis, {}, 0);
    EXPECT_EQ(header.TFWtimeAsaColour, (Rgb{0, 255, 255}));
}

TEST(RaceHeaderTest, RecordBytesThatAreNotCp932ReachEveryLabelAsUtf8) {
    RaceFixture race;
    race.race.put(33, "\x83\x5b\x85\x40\xff"); // ゼ, a pair that names no character, a byte CP932 never uses
    RaceSlotRecords& slot = race.slot();
    // Half-width kana, and bytes that are no text at all, where the announcement time stands.
    slot.oddsRecord(DayFile::WinOdds) = LineBuilder(RecordKind::O1).put(28, "0106\xb1\xb2\xb3\xb4").record();
    slot.oddsRecord(DayFile::TrioOdds) = LineBuilder(RecordKind::O5).put(28, "0106\x81\xff\x80\xa0").record();
    const std::vector<std::string> rules{"0101aa\xff\x80" + std::string(200, ' ')};
    const RaceHeader header = raceHeader(slot, race.analysis, rules, 0);
    // kRaceHeaderLabels pairs each label's name with a pointer to its member, so every text label
    // is checked without naming each one.
    for (const RaceHeaderLabel& label : kRaceHeaderLabels)
        EXPECT_TRUE(test::isUtf8(header.*label.text)) << label.name << ": " << header.*label.text;
    EXPECT_TRUE(header.Label2.starts_with("第61回 ゼ〓〓")) << header.Label2;
    // Half-width kana pass through as characters, with a colon placed between the two pairs.
    EXPECT_EQ(header.TFWtimeLabel, "ｱｲ:ｳｴ");
    // Each of the four bytes shows as one replacement mark.
    EXPECT_EQ(header.SRFtimeLabel, "〓〓:〓〓");
}

TEST(RaceHeaderTest, FlagsAndTheModeMark) {
    RaceFixture race;
    race.analysis.MiokuriFlag = 1;
    race.analysis.Last4Flag = 1;
    race.analysis.PositionPattern = "ab";
    const char* marks[] = {"評", "複", "U評", "U複", ""};
    // Modes 0 to 3 each give their own mark and mode 4 gives none. The flag and position labels do
    // not depend on the mode.
    for (int mode = 0; mode <= 4; ++mode) {
        const RaceHeader header = raceHeader(race.slot(), race.analysis, {}, mode);
        EXPECT_EQ(header.KaisetLabel, marks[mode]) << mode;
        EXPECT_EQ(header.MiokuriLabel, "見送り");
        EXPECT_EQ(header.Kohan4RLabel, "後4R");
        EXPECT_EQ(header.PositionLabel, "ab");
    }
}

struct RuleCase {
    const char* pattern;
    std::vector<std::string> rules;
    const char* key;
    // In the cases below, the first digit of a rule sets the two-character FJiku label (1 → "a ",
    // 8 → "bb"), and the next eight digits fill the eight one-digit fields.
    const char* values; // FJiku label, then Hup Hb4 Hrr Hnn Fup Fb4 Frr Fnn
    const char* comment;
};

TEST(RaceHeaderTest, TheUserBetRuleOfTheRace) {
    // A CP932 comment padded with 108 spaces. The label shows it in UTF-8, and the check trims the
    // padding.
    const std::string comment = toCp932("　東京の勝負") + std::string(108, ' ');
    const RuleCase cases[] = {
        {"aa", {"05 3 1 100050050" + comment}, "05 3 1", "a 00050050", "　東京の勝負"},
        {"bb", {"05 3 5 811210005"}, "05 3 5", "bb11210005", ""},
        {"ab", {"05 3 1 100050050"}, "05 3 2", "  00050005", ""}, // no rule for the key
        {"-a", {"05 3   100050050"}, "05 3  ", "  00050005", ""}, // a blank key part fits no rule
    };
    for (const RuleCase& c : cases) {
        RaceFixture race;
        race.analysis.PositionPattern = c.pattern;
        const RaceHeader h = raceHeader(race.slot(), race.analysis, c.rules, 0);
        // The key's last part follows the position pattern: "aa" gives 1, "bb" gives 5, "ab" gives
        // 2 and "-a" a blank. When no rule has that key, the fields fall back to blanks and
        // 00050005.
        EXPECT_EQ(h.DidLabel, c.key) << c.pattern;
        EXPECT_EQ(h.UserSetFJikuLabel + h.UserSetHup + h.UserSetHb4 + h.UserSetHrr + h.UserSetHnn + h.UserSetFup +
                      h.UserSetFb4 + h.UserSetFrr + h.UserSetFnn,
                  c.values)
            << c.pattern;
        EXPECT_EQ(std::string(trimmed(h.CommentLabel)), c.comment) << c.pattern;
    }
}

} // namespace
} // namespace zefa
