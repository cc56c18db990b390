/*
 * Unit tests for the summary totals of a day's bets and for the cell grids built from a DayTally:
 * bet-type panels, cross grids that place runners by finish, development place or place
 * popularity, and the results payout grid. Each test fills a DayTally through the local helpers
 * race, betRow and resultRace. It then calls tallySummaryTotals or tallyGrid with a page and tab
 * and checks cell text, colour, background and alignment. Every non-summary grid starts with the
 * race columns, so panel, payout and horse columns begin right after them. The last test checks
 * tallyRaceTexts against a race record built field by field.
 */
#include "verify/TallyGrids.h"
#include "verify/TallyRaceColumns.h"
#include "verify/TallySummary.h"

#include "jvdata/Cp932.h"
#include "jvdata/RaRecord.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// Expected text colours: cross cells showing 1, 2 and 3 get red, blue and green, and other values
// black; payouts take red, blue or black by their size.
constexpr Rgb kRed{255, 0, 0}, kBlue{0, 0, 255}, kGreen{0, 128, 0}, kBlack{0, 0, 0};
// Expected backgrounds: kHeading for every heading cell, bands of light green, white, light blue
// and pink across bet-grid data rows, and white for cross cells.
constexpr Rgb kHeading{228, 224, 63}, kLightGreen{208, 255, 208}, kWhite{255, 255, 255}, kLightBlue{202, 219, 253},
    kPink{255, 172, 255};
// Cross grids put horse columns straight after the race columns; the 32-column grids checked below
// leave 18 of them, the last headed "18位".
constexpr int kFirstHorseColumn = kTallyRaceColumns;

// Fills only the race-number and skip columns and leaves every other race column empty, so tests
// can tell which cells come from these two.
TallyRaceTexts race(std::string_view number, std::string_view skip = "") {
    TallyRaceTexts texts;
    texts[size_t(TallyRaceColumn::Race)] = std::string(number);
    texts[size_t(TallyRaceColumn::Skip)] = std::string(skip);
    return texts;
}

// Fields follow the bet panel: race texts, count, investment, returns, return rate, judgement and
// late flag. The rate is left empty and the count fixed at "  1" because the summary tests read
// neither.
TallyBetRow betRow(std::string_view judgement, std::string_view investment, std::string_view returns,
                   bool late = false, std::string_view skip = "") {
    return {race(" 1R", skip), "  1", std::string(investment), std::string(returns), "", std::string(judgement), late};
}

// Totals are indexed first by bet type, then by summary class 0, 1 or 2, which stand for A, A+B
// and A+B+C.
const ClassTotals& totalsOf(const SummaryTotals& totals, BetType type, int summaryClass) {
    return totals[size_t(type)][size_t(summaryClass)];
}

TEST(TallySummaryTest, AJudgementCountsInTheClassesItReaches) {
    struct Case {
        std::string_view judgement;
        std::array<int, 3> races; // A, A+B, A+B+C
    };
    // Judgements count cumulatively: "B" counts in the A+B and A+B+C classes but not in A, while
    // an empty judgement or "見送り" counts nowhere.
    for (const Case& c : {Case{"A", {1, 1, 1}}, Case{"B", {0, 1, 1}}, Case{"C", {0, 0, 1}}, Case{"", {0, 0, 0}},
                          Case{"見送り", {0, 0, 0}}}) {
        DayTally tally;
        tally.betRows[size_t(BetType::Place)].push_back(betRow(c.judgement, "  3000", "    4500"));
        const SummaryTotals totals = tallySummaryTotals(tally, TallyFilter::AllRaces);
        for (int k = 0; k < kSummaryClasses; ++k) {
            const ClassTotals& t = totalsOf(totals, BetType::Place, k);
            EXPECT_EQ(t.races, c.races[size_t(k)]) << c.judgement << " class " << k;
            // Hits equal races here because every row has a non-empty return; for example, "B"
            // gives classes 1 and 2 an investment of 3000 and returns of 4500, and gives class 0
            // zeros.
            EXPECT_EQ(t.hits, c.races[size_t(k)]) << c.judgement << " class " << k;
            EXPECT_EQ(t.investment, 3000 * c.races[size_t(k)]) << c.judgement << " class " << k;
            EXPECT_EQ(t.returns, 4500 * c.races[size_t(k)]) << c.judgement << " class " << k;
        }
    }
}

TEST(TallySummaryTest, RacesNeedAnInvestmentAndHitsAReturn) {
    DayTally tally;
    auto& rows = tally.betRows[size_t(BetType::Win)];
    rows.push_back(betRow("A", "  3000", ""));         // a race, no hit
    rows.push_back(betRow("A", "", ""));               // nothing bought: no race
    rows.push_back(betRow("A", "  1000", "    2500"));  // a race and a hit
    // Only the two rows that carry an investment count as races, so races is 2 and investment is
    // 3000 + 1000 = 4000; only the row with the 2500 return counts as a hit.
    const SummaryTotals totals = tallySummaryTotals(tally, TallyFilter::AllRaces);
    const ClassTotals& a = totalsOf(totals, BetType::Win, 0);
    EXPECT_EQ(a.races, 2);
    EXPECT_EQ(a.hits, 1);
    EXPECT_EQ(a.investment, 4000);
    EXPECT_EQ(a.returns, 2500);
}

TEST(TallySummaryTest, EachFilterTakesItsRaces) {
    DayTally tally;
    auto& rows = tally.betRows[size_t(BetType::Quinella)];
    // The investments 100, 200, 400 and 800 are powers of two, so each filter's sum shows exactly
    // which rows it took: late rows give 200 + 800 = 1000, unskipped rows 100 + 200 = 300, and
    // late unskipped rows 200 alone.
    rows.push_back(betRow("A", "   100", "", false));
    rows.push_back(betRow("A", "   200", "", true));
    rows.push_back(betRow("A", "   400", "", false, kSkipText));
    rows.push_back(betRow("A", "   800", "", true, kSkipText));
    struct Case {
        TallyFilter filter;
        long long investment;
    };
    for (const Case& c : {Case{TallyFilter::AllRaces, 1500}, Case{TallyFilter::LateRaces, 1000},
                          Case{TallyFilter::NotSkipped, 300}, Case{TallyFilter::LateNotSkipped, 200}}) {
        EXPECT_EQ(tallySummaryTotals(tally, c.filter)[size_t(BetType::Quinella)][0].investment, c.investment)
            << kTallyFilters[size_t(c.filter)].caption;
    }
}

TEST(TallySummaryTest, ADayWithoutRowsLeavesEverySummaryValueEmpty) {
    const DayTally tally;
    // The summary page has four tabs, and each keeps its full kSummaryRows layout even with no bet
    // rows, with row labels such as "単勝 A" in column 0.
    for (int tab = 0; tab < 4; ++tab) {
        const CellGrid grid = tallyGrid(tally, {TallyPage::Summary, tab});
        ASSERT_EQ(grid.rows.size(), size_t(kSummaryRows));
        EXPECT_EQ(grid.rows[1][0].text, "単勝 A");
        // Heading row 0 and label column 0 are skipped; every value cell must hold empty text
        // rather than a zero.
        for (size_t r = 1; r < grid.rows.size(); ++r)
            for (size_t c = 1; c < grid.rows[r].size(); ++c) EXPECT_EQ(grid.rows[r][c].text, "") << r << "," << c;
    }
}

TEST(TallySummaryTest, TheDaysOfAPeriodAddUp) {
    DayTally first, second;
    first.betRows[size_t(BetType::Trio)].push_back(betRow("B", "   600", "   900"));
    second.betRows[size_t(BetType::Trio)].push_back(betRow("A", "   300", ""));
    SummaryTotals sum = tallySummaryTotals(first, TallyFilter::AllRaces);
    // addSummaryTotals adds the second day's totals into sum in place.
    addSummaryTotals(sum, tallySummaryTotals(second, TallyFilter::AllRaces));
    // Class 2 takes both rows: 2 races, one hit from the first day's 900 return, and an investment
    // of 600 + 300 = 900. Class 0 holds only the second day's A row, so its investment is 300.
    const ClassTotals& all = totalsOf(sum, BetType::Trio, 2);
    EXPECT_EQ(all.races, 2);
    EXPECT_EQ(all.hits, 1);
    EXPECT_EQ(all.investment, 900);
    EXPECT_EQ(all.returns, 900);
    EXPECT_EQ(totalsOf(sum, BetType::Trio, 0).investment, 300);
}

TEST(TallyGridsTest, ABetGridShowsTheRaceAndItsPanelTextsWithTheLateMarkHidden) {
    DayTally tally;
    // Tab 4 of the bet-type page is the wide panel; the row carries a skip text and late = true,
    // so both the skip column and the late mark can be checked.
    tally.betRows[size_t(BetType::Wide)].push_back({race(" 9R", "見送り"), "  4", "  3000", "    4200", " 140.0", "B", true});
    const CellGrid grid = tallyGrid(tally, {TallyPage::BetTypes, 4});
    // The 20 columns are the race columns plus six panel columns, and only the last one, headed
    // "後4R", is hidden.
    ASSERT_EQ(grid.columns, 20);
    ASSERT_EQ(grid.rows.size(), 2u);
    EXPECT_EQ(grid.hiddenColumns, std::vector<int>{19});
    const std::vector<std::string_view> headings{"点数", "投資額", "回収額", "回収率", "期待度", "後4R"};
    for (size_t k = 0; k < headings.size(); ++k) EXPECT_EQ(grid.rows[0][14 + k].text, headings[k]);
    EXPECT_EQ(grid.rows[0][0].text, "開催日");
    EXPECT_EQ(grid.rows[0][13].text, "ダ");
    // The late flag becomes the text "後4R" in column 19, which is filled even though it is hidden.
    const std::vector<std::string_view> texts{"  4", "  3000", "    4200", " 140.0", "B", "後4R"};
    for (size_t k = 0; k < texts.size(); ++k) EXPECT_EQ(grid.rows[1][14 + k].text, texts[k]);
    EXPECT_EQ(grid.rows[1][2].text, " 9R");
    EXPECT_EQ(grid.rows[1][10].text, "見送り");
    for (int c = 0; c < 19; ++c) {
        // Data backgrounds run in bands: columns 0–2 light green, 3–8 white, 9–13 light blue and
        // panel columns 14–18 pink. Column 6 alone is left-aligned and the rest are centred.
        const Rgb expected = c <= 2 ? kLightGreen : c <= 8 ? kWhite : c <= 13 ? kLightBlue : kPink;
        EXPECT_EQ(grid.rows[1][size_t(c)].background, expected) << c;
        EXPECT_EQ(grid.rows[0][size_t(c)].background, kHeading) << c;
        EXPECT_EQ(grid.rows[1][size_t(c)].align, c == 6 ? CellAlign::Left : CellAlign::Centre) << c;
    }
}

TEST(TallyGridsTest, AnEmptyGridHasOneEmptyDataRow) {
    const DayTally tally;
    // Summary grids are excluded because they keep their full label rows; every other grid from an
    // empty day is a heading row plus one blank data row.
    for (const TallyGridChoice choice : allTallyGrids()) {
        if (choice.page == TallyPage::Summary) continue;
        const CellGrid grid = tallyGrid(tally, choice);
        ASSERT_EQ(grid.rows.size(), 2u) << tallyPageCaption(choice) << tallyTabCaption(choice);
        for (const GridCell& cell : grid.rows[1]) EXPECT_EQ(cell.text, "");
    }
}

TEST(TallyGridsTest, ThePagesHoldTwentyTwoGrids) {
    // The sum counts the tabs of each page, 22 grids in all.
    EXPECT_EQ(allTallyGrids().size(), 4u + 8 + 3 + 3 + 3 + 1);
    EXPECT_EQ(tallyTabCaption({TallyPage::Results, 0}), "全馬券種配当");
    EXPECT_EQ(tallyTabCaption({TallyPage::ByPlacePopularity, 1}), "展開値");
}

// Runners by horse slot: finish, development place, place popularity, mark.
TallyResultRace resultRace(std::vector<TallyRunner> runners) {
    TallyResultRace result;
    result.race = race(" 3R");
    result.runners = std::move(runners);
    return result;
}

TEST(TallyGridsTest, CrossGridsPlaceEachRunnerByOneValueAndShowAnother) {
    DayTally tally;
    // Slot 2 has development place 0 and slot 4 has finish 0. A zero value shows as empty text,
    // and a runner whose key value is zero is placed in no column.
    tally.races.push_back(resultRace({{2, 5, 1, " AA"}, {1, 0, 3, ""}, {3, 2, 2, "  X"}, {0, 1, 4, "AAA"}}));
    struct Case {
        TallyGridChoice choice;
        std::vector<std::string> cells; // columns 1 … 4 of the row
    };
    // Tabs show, in order, the other two numbers and the mark. For example, on ByPlacePopularity
    // tab 1, popularities 1 to 4 belong to slots 1, 3, 2 and 4, so their development places 5, 2,
    // 0 and 1 read " 5", " 2", "" and " 1".
    for (const Case& c : {
             Case{{TallyPage::ByFinish, 0}, {"", " 5", " 2", ""}},       // the winner has no development place
             Case{{TallyPage::ByFinish, 1}, {"", " AA", "  X", ""}},
             Case{{TallyPage::ByFinish, 2}, {" 3", " 1", " 2", ""}},
             Case{{TallyPage::ByDevelopment, 0}, {"", " 3", "", ""}},   // development 1 did not finish
             Case{{TallyPage::ByDevelopment, 1}, {"AAA", "  X", "", ""}},
             Case{{TallyPage::ByDevelopment, 2}, {" 4", " 2", "", ""}},
             Case{{TallyPage::ByPlacePopularity, 0}, {" 2", " 3", " 1", ""}},
             Case{{TallyPage::ByPlacePopularity, 1}, {" 5", " 2", "", " 1"}},
             Case{{TallyPage::ByPlacePopularity, 2}, {" AA", "  X", "", "AAA"}},
         }) {
        const CellGrid grid = tallyGrid(tally, c.choice);
        SCOPED_TRACE(std::string(tallyPageCaption(c.choice)) + "/" + std::string(tallyTabCaption(c.choice)));
        ASSERT_EQ(grid.columns, 32);
        // Numbers are right-aligned to width 2, and marks are written as they stand.
        for (size_t k = 0; k < c.cells.size(); ++k) EXPECT_EQ(grid.rows[1][kFirstHorseColumn + k].text, c.cells[k]) << k;
    }
    EXPECT_EQ(tallyGrid(tally, {TallyPage::ByFinish, 0}).rows[0][kFirstHorseColumn].text, "1着");
    EXPECT_EQ(tallyGrid(tally, {TallyPage::ByDevelopment, 0}).rows[0][31].text, "18位");
}

TEST(TallyGridsTest, OfTwoRunnersWithTheSameFinishTheLaterHorseSlotStays) {
    DayTally tally;
    // Slots 1 and 2 both finish 1, and slots 3 and 4 both finish 2. The later slot overwrites the
    // earlier one, giving development places 7 and 3 and popularities 5 and 1.
    tally.races.push_back(resultRace({{1, 4, 2, "AAA"}, {1, 7, 5, ""}, {2, 0, 0, " AB"}, {2, 3, 1, " AC"}}));
    const auto cells = [&](int tab) {
        const CellGrid grid = tallyGrid(tally, {TallyPage::ByFinish, tab});
        return std::vector<std::string>{grid.rows[1][kFirstHorseColumn].text, grid.rows[1][kFirstHorseColumn + 1].text};
    };
    EXPECT_EQ(cells(0), (std::vector<std::string>{" 7", " 3"}));
    EXPECT_EQ(cells(1), (std::vector<std::string>{"", " AC"})); // a mark is written even when empty
    EXPECT_EQ(cells(2), (std::vector<std::string>{" 5", " 1"}));
}

TEST(TallyGridsTest, CrossCellsAreColouredByTheirNumber) {
    DayTally tally;
    // Each runner holds the same value in all three numbers, so ByFinish tab 0 shows 1, 2, 3 and 4
    // in its first four horse columns and leaves the fifth empty.
    tally.races.push_back(resultRace({{1, 1, 1, "AAA"}, {2, 2, 2, ""}, {3, 3, 3, ""}, {4, 4, 4, ""}}));
    const CellGrid numbers = tallyGrid(tally, {TallyPage::ByFinish, 0});
    // 1 is red, 2 blue, 3 green, and 4 and the empty cell black; the background stays white
    // throughout.
    const std::vector<Rgb> colours{kRed, kBlue, kGreen, kBlack, kBlack};
    for (size_t k = 0; k < colours.size(); ++k) {
        EXPECT_EQ(numbers.rows[1][kFirstHorseColumn + k].colour, colours[k]) << k;
        EXPECT_EQ(numbers.rows[1][kFirstHorseColumn + k].background, kWhite) << k;
    }
    EXPECT_EQ(tallyGrid(tally, {TallyPage::ByFinish, 1}).rows[1][kFirstHorseColumn].colour, kBlack); // "AAA" is no number
}

TEST(TallyGridsTest, PayoutsAreRightAlignedSmallAndColouredByTheirSize) {
    DayTally tally;
    TallyResultRace result = resultRace({});
    // Twelve payout strings fill columns 14–25. 10000 and 123450 are red, 9999 and 5000 blue and
    // 4999 black, so the colour bands split at 5000 and 10000.
    result.payouts = {"   10000", "    9999", "    5000", "    4999", "", "", "", "", "", "", "", "  123450"};
    tally.races.push_back(result);
    const CellGrid grid = tallyGrid(tally, {TallyPage::Results, 0});
    // The 26 columns are the race columns plus twelve payout columns, whose headings run from "単勝"
    // onward and include "ﾜｲﾄﾞ3".
    ASSERT_EQ(grid.columns, 26);
    EXPECT_EQ(grid.rows[0][14].text, "単勝");
    EXPECT_EQ(grid.rows[0][22].text, "ﾜｲﾄﾞ3");
    EXPECT_EQ(grid.rows[0][14].align, CellAlign::Centre);
    const std::vector<Rgb> colours{kRed, kBlue, kBlue, kBlack};
    for (size_t k = 0; k < colours.size(); ++k) EXPECT_EQ(grid.rows[1][14 + k].colour, colours[k]) << k;
    EXPECT_EQ(grid.rows[1][25].colour, kRed);
    // Every payout cell, even an empty one, is right-aligned and small, while the race columns
    // keep their own alignment.
    for (int c = 14; c < 26; ++c) {
        EXPECT_EQ(grid.rows[1][size_t(c)].align, CellAlign::Right) << c;
        EXPECT_TRUE(grid.rows[1][size_t(c)].small) << c;
    }
    EXPECT_EQ(grid.rows[1][6].align, CellAlign::Left);
    EXPECT_EQ(grid.rows[1][13].align, CellAlign::Centre);
}

TEST(TallyRaceColumnsTest, TheRaceRecordGivesTheRaceColumns) {
    // Builds a fixed-width RA line by writing each field value at its record position; the short
    // name goes through toCp932 because the record holds CP932 text.
    const std::string ra = test::LineBuilder(RecordKind::RA)
                               .raceKey("2026120606040609")
                               .put(RaRecord::RaceShortName3.position, toCp932("師走特"))
                               .put(RaRecord::GradeCode.position, "E")
                               .put(RaRecord::RaceTypeCode.position, "13")
                               .put(RaRecord::YoungestConditionCode.position, "010")
                               .put(RaRecord::Distance.position, "1600")
                               .put(RaRecord::TrackCode.position, "24")
                               .put(RaRecord::RegisteredRunners.position, "08")
                               .put(RaRecord::TurfGoingCode.position, "12");
    // The three extra arguments land in columns 9, 10 and 11, with the number formatted as " 2".
    // The rest are decoded from the record; for example, registered runners "08" become " 8".
    const TallyRaceTexts texts = tallyRaceTexts(ra, "aa", "見送り", 2);
    const TallyRaceTexts expected{"2026/12/06", "中山", " 9R", " 8", "ダ右", "1600", "3歳上2勝ｸﾗｽ", "特別 ",
                                  "師走特", "aa", "見送り", " 2", "良", "稍重"};
    EXPECT_EQ(texts, expected);
}

} // namespace
} // namespace zefa
