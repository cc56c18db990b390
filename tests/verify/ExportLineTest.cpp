/*
 * Checks exportLineFields, which builds one verification CSV line from a race slot, its analysis
 * and an ExportPanel. The line holds race columns first, then one group per finisher in finishing
 * order. It also checks returnRateText, the win-payout test that decides whether a race is
 * exported, and csvLine quoting with the CSV header. FinishedRace builds each case, a test changes
 * it, and group() reads one finisher's columns back as text.
 */
#include "display/RaceFixture.h"
#include "jvdata/Cp932.h"
#include "verify/ExportLine.h"
#include "verify/VerificationCsvLayout.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::RaceFixture;
using test::twoDigits;

// A race of `runners` runners that all finished in horse-number order, each with a development
// place, a morning place rank and no mark; its HR record pays the win.
struct FinishedRace : RaceFixture {
    explicit FinishedRace(int runners) : RaceFixture(runners) {
        for (int h = 1; h <= runners; ++h) {
            // Record position 335 takes the finishing place, "01" for runner 1, and "00" marks a
            // runner that did not finish.
            runner(h).put(335, twoDigits(h));
            analysis.TenkaiRank[size_t(h)] = h;
            analysis.TenkaiValue[size_t(h)] = h * 1.25;
            // Morning ranks run backwards: with 10 runners, runner 1 gets 10 and runner 10 gets 1.
            analysis.AsaFukNinki[size_t(h)] = runners + 1 - h;
        }
        slot().payout = test::LineBuilder(RecordKind::HR).put(103, "01000000150").line();
    }

    // The default panel is empty, so bet columns and labels stay blank.
    std::vector<std::string> fields(const ExportPanel& panel = {}) { return exportLineFields(slot(), analysis, panel); }
};

// The finisher group at `finisher` (0 first) of a line, UTF-8 and joined by "|".
std::string group(const std::vector<std::string>& fields, int finisher) {
    std::string text;
    for (int c = 0; c < kCsvColumnsPerFinisher; ++c)
        text += (c ? "|" : "") + toUtf8(fields[size_t(csvColumn(finisher, CsvFinisherColumn(c)))]);
    return text;
}

TEST(ExportLine, RaceFieldsAreTheRecordsAndLabels) {
    FinishedRace race(10);
    race.analysis.KeshiFlag[3] = 1;
    race.analysis.KeshiFlag[11] = 1; // beyond the registered runners: not counted
    ExportPanel panel;
    panel.positionLabel = "ab";
    panel.miokuriLabel = "見送り";
    const auto fields = race.fields(panel);
    const std::vector<std::string> expected{"2024年01月06日", "東京", "11R", "10", "芝左", "1600", "4歳上ｵｰﾌﾟﾝ", "14999",
                                            "G3   ", "ab", "見送り", " 1", "ゼファ", "良", "稍重"};
    // Only the first kCsvRaceColumns fields are race columns; finisher groups follow them.
    for (int c = 0; c < kCsvRaceColumns; ++c) EXPECT_EQ(toUtf8(fields[size_t(c)]), expected[size_t(c)]) << "column " << c;
}

TEST(ExportLine, TenFinishersGiveFiftyFivePlusFiftyFields) {
    FinishedRace race(10);
    const auto fields = race.fields();
    // The count is 55 race and bet columns plus 10 finishers × 5 columns.
    EXPECT_EQ(fields.size(), 55u + 50u);
    // A group reads development place, value, morning rank, elimination mark and evaluation mark;
    // a full-width blank means not eliminated.
    EXPECT_EQ(group(fields, 0), " 1|  1.25|10|　|");
    EXPECT_EQ(group(fields, 9), "10| 12.50| 1|　|");
}

struct FinisherCase {
    const char* what;
    void (*change)(FinishedRace&);
    std::vector<std::string> groups; // the first three groups
};

const FinisherCase kFinisherCases[] = {
    {"a runner without a development place keeps its finishing place with blank place and value",
     [](FinishedRace& r) { r.analysis.TenkaiRank[2] = 0; },
     {" 1|  1.25| 3|　|", "  |      | 2|　|", " 3|  3.75| 1|　|"}},
    {"a runner without a morning place rank has two blanks",
     [](FinishedRace& r) { r.analysis.AsaFukNinki[1] = 0; },
     {" 1|  1.25|  |　|", " 2|  2.50| 2|　|", " 3|  3.75| 1|　|"}},
    {"equal finishing places follow the order of development place",
     [](FinishedRace& r) {
         // Runners 2 and 3 tie for first. Runner 3 has development place 2, before runner 2's 3,
         // so the order is runner 3, runner 2, runner 1.
         r.runner(1).put(335, "02");
         r.runner(2).put(335, "01");
         r.runner(3).put(335, "01");
         r.analysis.TenkaiRank[2] = 3;
         r.analysis.TenkaiRank[3] = 2;
     },
     {" 2|  3.75| 1|　|", " 3|  2.50| 2|　|", " 1|  1.25| 3|　|"}},
    {"an eliminated runner and its mark, cut to three characters",
     [](FinishedRace& r) {
         r.analysis.KeshiFlag[1] = 1;
         r.analysis.HyokaMark[1] = "XAAA";
         // Marks are cut to three characters, so "XAAA" becomes "XAA", and a leading blank is
         // kept.
         r.analysis.HyokaMark[2] = " AB";
     },
     {" 1|  1.25| 3|消|XAA", " 2|  2.50| 2|　| AB", " 3|  3.75| 1|　|"}},
    {"a runner that did not finish is left out",
     [](FinishedRace& r) { r.runner(1).put(335, "00"); },
     {" 2|  2.50| 2|　|", " 3|  3.75| 1|　|"}},
};

TEST(ExportLine, FinisherGroups) {
    for (const FinisherCase& c : kFinisherCases) {
        FinishedRace race(3);
        c.change(race);
        const auto fields = race.fields();
        // Each case must give exactly its groups: a runner that did not finish adds no columns.
        ASSERT_EQ(fields.size(), size_t(kCsvFirstFinisherColumn) + c.groups.size() * kCsvColumnsPerFinisher) << c.what;
        for (size_t g = 0; g < c.groups.size(); ++g) EXPECT_EQ(group(fields, int(g)), c.groups[g]) << c.what;
    }
}

TEST(ExportLine, ReturnRate) {
    const struct {
        const char* investment;
        const char* returned;
        const char* rate;
    } cases[] = {
        {"  3000", "    4500", " 150.0"}, {"  3000", "", "   0.0"},   {"     0", "    4500", ""},
        {"", "", ""},                      {"abc", "100", ""},         {"  -100", "100", ""},
        {"   300", "  123456", "41152.0"}, {"  3000", "12.5", "   0.0"},
    };
    // The rate is return / investment × 100 to one decimal: 4500 / 3000 gives 150.0 and 123456 /
    // 300 gives 41152.0, wider than six and not cut. A zero, negative or non-number investment
    // gives blank, and an empty return gives 0.0.
    for (const auto& c : cases) EXPECT_EQ(returnRateText(c.investment, c.returned), c.rate) << c.investment << "/" << c.returned;
}

TEST(ExportLine, BetFieldsAreThePanelTextsWithTheRate) {
    FinishedRace race(3);
    ExportPanel panel;
    panel.bets[size_t(BetType::Trifecta)] = {"  6000", "  992.7", "   12000", "A"};
    panel.bets[size_t(BetType::Win)] = {"     0", "", "    4500", "C"}; // an investment label reading 0
    const auto fields = race.fields(panel);
    const int trifecta = int(BetType::Trifecta);
    EXPECT_EQ(fields[size_t(csvColumn(trifecta, CsvBetColumn::Investment))], "  6000");
    EXPECT_EQ(fields[size_t(csvColumn(trifecta, CsvBetColumn::ExpectedReturnRate))], "  992.7");
    EXPECT_EQ(fields[size_t(csvColumn(trifecta, CsvBetColumn::Return))], "   12000");
    // The rate is 12000 / 6000 × 100 = 200.0.
    EXPECT_EQ(fields[size_t(csvColumn(trifecta, CsvBetColumn::ReturnRate))], " 200.0");
    EXPECT_EQ(fields[size_t(csvColumn(trifecta, CsvBetColumn::Judgement))], "A");
    // A zero investment gives a blank rate even with a return of 4500.
    EXPECT_EQ(fields[size_t(csvColumn(0, CsvBetColumn::ReturnRate))], "");
    EXPECT_EQ(fields[size_t(csvColumn(1, CsvBetColumn::ReturnRate))], ""); // no bets: blank labels
}

TEST(ExportLine, OnlyARaceWithAWinPayoutIsExported) {
    FinishedRace race(3);
    EXPECT_TRUE(hasWinPayout(race.slot()));
    // Position 103 carries a zero amount here, so the payout at 142 alone does not count as a win.
    race.slot().payout = test::LineBuilder(RecordKind::HR).put(103, "01000000000").put(142, "01000000120").line();
    EXPECT_FALSE(hasWinPayout(race.slot())) << "a place payout without a win payout";
    race.slot().payout = StoredRecord(RecordKind::HR);
    EXPECT_FALSE(hasWinPayout(race.slot()));
}

TEST(ExportLine, LinesAreQuotedCp932WithCrLf) {
    // Every field is quoted, an empty one as "", and the line ends in CRLF.
    EXPECT_EQ(csvLine({"a", "", toCp932("消")}), "\"a\",\"\",\"\x8f\xc1\"\r\n");
    const std::string header = verificationCsvHeaderLine();
    EXPECT_TRUE(header.starts_with(toCp932("\"年月日\",\"場所\",\"R\"")));
    EXPECT_TRUE(header.ends_with(toCp932("\"18着展開順\",\"展開値\",\"複勝人気\",\"消\",\"評価\"\r\n")));
    // The commas number one less than the header columns, so no header label holds a comma.
    EXPECT_EQ(std::count(header.begin(), header.end(), ','), kCsvHeaderColumns - 1);
}

} // namespace
} // namespace zefa
