/*
 * Tests the day tally command, its summary totals, its grids and its clipboard copy on races built
 * in the fixture's session. addRace builds RA, SE and HR records with LineBuilder into a
 * BetTestRace and names the race in raceList. withRaces then copies every built race into the
 * session's store slots and analyses before a tally is taken. Each test checks the rows per bet
 * type, the list of races, the totals under each filter, single grid cells or the copied text.
 */
#include "app/verify/TallyCommands.h"

#include "app/DaySelector.h"
#include "bets/BetTestRace.h"
#include "support/StartupFixture.h"
#include "verify/TallySummary.h"

#include "jvdata/HrRecord.h"
#include "jvdata/SeRecord.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Block = HrRecord::PayoutBlock;

// A paid first entry of a payout block: its combination and payout fields.
struct Paid {
    Block block;
    std::string_view combination;
    std::string_view payout;
};

// A day of races built by the test: axis 3 with partners 1 and 5, every bet at odds 10.0.
class TallyCommandsTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override {
        Session& s = session();
        // Every race slot is given the amount 3000, so each paid bet in the tests invests 3000.
        s.selectedDay = "2024年01月06日";
        s.raceAmountList.assign(kRaceSlots, "3000");
    }

    // Race `slot` (race number slot + 1) with `runners` runners finishing in `finishes` (by horse slot,
    // the rest 0) and the payouts given.
    test::BetTestRace& addRace(int runners, const std::vector<Paid>& payouts, const std::vector<int>& finishes = {}) {
        // The slot is the number of races already listed, so races are numbered 1R, 2R, … in the
        // order they are added.
        const int slot = int(session().raceList.size());
        races_.emplace_back(std::make_unique<test::BetTestRace>(runners));
        test::BetTestRace& race = *races_.back();
        race.axes({3}).partners({1, 5});
        const std::string number = test::BetTestRace::twoDigits(slot + 1);
        // All races share one race key; only the race number and the registered runner count
        // differ.
        race.records.race = test::LineBuilder(RecordKind::RA)
                                .raceKey("2024010606010100")
                                .put(RaRecord::RaceNumber.position, number)
                                .put(RaRecord::RegisteredRunners.position, test::BetTestRace::twoDigits(runners))
                                .record();
        for (int h = 1; h <= runners; ++h) {
            test::LineBuilder se(RecordKind::SE);
            se.put(SeRecord::HorseNumber.position, test::BetTestRace::twoDigits(h));
            // Horses past the end of `finishes` get no finish field at all.
            if (size_t(h - 1) < finishes.size())
                se.put(SeRecord::FinishPosition.position, test::BetTestRace::twoDigits(finishes[size_t(h - 1)]));
            race.records.runners[size_t(h - 1)] = se.record();
        }
        test::LineBuilder hr(RecordKind::HR);
        for (const Paid& paid : payouts) {
            const HrRecord::PayoutBlockRow& row = HrRecord::row(paid.block);
            // Only the first entry of each payout block is filled; the other entries stay blank.
            hr.put(row.entries.field(1, row.combination).position, paid.combination)
                .put(row.entries.field(1, row.payout).position, paid.payout);
        }
        race.records.payout = hr.record();
        session().raceList.push_back(std::to_string(slot + 1) + "R");
        return race;
    }

    // The session with the races in it.
    Session& withRaces() {
        Session& s = session();
        for (size_t slot = 0; slot < races_.size(); ++slot) {
            // addRace fills only races_ and raceList, so every tally must go through here to put
            // the records and analyses into the session.
            s.store.slot(int(slot)) = races_[slot]->records;
            s.analyses[slot] = races_[slot]->analysis;
        }
        return s;
    }
    std::optional<DayTally> tally() { return shukeiDayBtnClick(withRaces()); }

    static std::vector<std::string> raceNumbers(const std::vector<TallyBetRow>& rows) {
        std::vector<std::string> numbers;
        for (const auto& row : rows) numbers.push_back(row.race[size_t(TallyRaceColumn::Race)]);
        return numbers;
    }

    std::vector<std::unique_ptr<test::BetTestRace>> races_;
};

// A win payout of 290 per 100 yen on 3000 gives 30 × 290 = 8700 back, a return rate of 290.0.
const Paid kWin{Block::Win, "03", "000000290"};
const Paid kPlace{Block::Place, "03", "000000130"};
const Paid kQuinella{Block::Quinella, "0305", "000001200"};

TEST_F(TallyCommandsTest, WithoutADayOrWithoutRacesTheUserIsToldSo) {
    // A blank day gives the first message. The right day with no races gives the second, and each
    // comes with a beep.
    session().selectedDay = "  ";
    EXPECT_FALSE(tally());
    session().selectedDay = "2024年01月06日";
    EXPECT_FALSE(tally());
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Information),
              (std::vector<std::string>{"開催日を選択してﾃﾞｰﾀを読み込んでください。", "データが不十分なようです。"}));
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Beep).size(), 2u);
}

TEST_F(TallyCommandsTest, ADayWithoutPayoutsFillsNoRowAndNoSummaryValue) {
    addRace(12, {});
    addRace(10, {});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    for (const auto& rows : result->betRows) EXPECT_TRUE(rows.empty());
    EXPECT_TRUE(result->races.empty());
    const CellGrid summary = tallyGrid(*result, {TallyPage::Summary, 0});
    for (size_t r = 1; r < summary.rows.size(); ++r)
        for (size_t c = 1; c < summary.rows[r].size(); ++c) EXPECT_EQ(summary.rows[r][c].text, "");
}

TEST_F(TallyCommandsTest, EachPaidBetTypeGetsTheRaceWithThePanelTexts) {
    addRace(12, {kWin, kPlace}, {3, 1, 2});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    ASSERT_EQ(result->betRows[size_t(BetType::Win)].size(), 1u);
    const TallyBetRow& win = result->betRows[size_t(BetType::Win)][0];
    // The row fields are fixed-width right-aligned texts, as shown in the panel.
    EXPECT_EQ(win.count, "  1");
    EXPECT_EQ(win.investment, "  3000");
    EXPECT_EQ(win.returns, "    8700");
    EXPECT_EQ(win.returnRate, " 290.0");
    EXPECT_EQ(win.judgement, "A");
    EXPECT_FALSE(win.lateRace);
    EXPECT_EQ(win.race[size_t(TallyRaceColumn::Race)], " 1R");
    EXPECT_EQ(result->betRows[size_t(BetType::Place)].size(), 1u);
    EXPECT_TRUE(result->betRows[size_t(BetType::Quinella)].empty()); // not paid
    ASSERT_EQ(result->races.size(), 1u);
    EXPECT_EQ(result->races[0].runners.size(), 12u);
    EXPECT_EQ(result->races[0].runners[0].finish, 3);
    EXPECT_EQ(result->races[0].payouts[0], "     290");
    EXPECT_EQ(result->races[0].payouts[1], "     130");
    EXPECT_EQ(result->races[0].payouts[2], "");
}

TEST_F(TallyCommandsTest, ARaceOfThreeRunnersIsLeftOut) {
    // Both races have every payout, but only the 4-runner race appears in any bet type and in the
    // race list.
    addRace(3, {kWin, kPlace, kQuinella});
    addRace(4, {kWin, kPlace, kQuinella});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    for (const BetType type : {BetType::Win, BetType::Place, BetType::Quinella})
        EXPECT_EQ(raceNumbers(result->betRows[size_t(type)]), std::vector<std::string>{" 2R"});
    ASSERT_EQ(result->races.size(), 1u);
    EXPECT_EQ(result->races[0].race[size_t(TallyRaceColumn::Race)], " 2R");
}

TEST_F(TallyCommandsTest, TheDaysTotalsAreThoseOfAllRaces) {
    addRace(12, {kWin, kPlace});
    // The second race is marked late and has only a win payout. The win totals cover both races: 2
    // hits, 2 × 3000 invested and 2 × 8700 returned.
    addRace(12, {kWin}).analysis.Last4Flag = 1;
    const std::optional<SummaryTotals> totals = dayTallyTotals(withRaces());
    ASSERT_TRUE(totals);
    const ClassTotals& win = (*totals)[size_t(BetType::Win)][0];
    EXPECT_EQ(win.races, 2);
    EXPECT_EQ(win.hits, 2);
    EXPECT_EQ(win.investment, 6000);
    EXPECT_EQ(win.returns, 17400);
    EXPECT_EQ((*totals)[size_t(BetType::Place)][2].races, 1);
}

TEST_F(TallyCommandsTest, APlacePayoutWithoutAWinPayoutIsInThePlaceGridOnly) {
    addRace(12, {kPlace});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->betRows[size_t(BetType::Place)].size(), 1u);
    EXPECT_TRUE(result->betRows[size_t(BetType::Win)].empty());
    EXPECT_TRUE(result->races.empty());
    EXPECT_EQ(tallyGrid(*result, {TallyPage::ByFinish, 0}).rows.size(), 2u); // heading and one empty row
}

TEST_F(TallyCommandsTest, ASkippedRaceIsLeftOutOfTheSummariesWithoutSkippedRaces) {
    // Race 1 is skipped, race 2 is late, race 3 is late and skipped, so the filters count 3 races,
    // 2 late (2 and 3), 1 not skipped (2) and 1 late and not skipped (2).
    addRace(12, {kWin}).analysis.MiokuriFlag = 1;
    addRace(12, {kWin}).analysis.Last4Flag = 1;
    addRace(12, {kWin}).analysis.Last4Flag = 1;
    races_.back()->analysis.MiokuriFlag = 1;
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    const auto& rows = result->betRows[size_t(BetType::Win)];
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].race[size_t(TallyRaceColumn::Skip)], "見送り");
    EXPECT_TRUE(rows[2].lateRace);
    const auto races = [&](TallyFilter filter) { return tallySummaryTotals(*result, filter)[size_t(BetType::Win)][0].races; };
    EXPECT_EQ(races(TallyFilter::AllRaces), 3);
    EXPECT_EQ(races(TallyFilter::LateRaces), 2);
    EXPECT_EQ(races(TallyFilter::NotSkipped), 1);
    EXPECT_EQ(races(TallyFilter::LateNotSkipped), 1);
}

TEST_F(TallyCommandsTest, RunnersOfTheRaceGoIntoTheCrossGridsByHorseSlot) {
    test::BetTestRace& race = addRace(5, {kWin}, {2, 1, 1, 0, 3});
    // Index 0 of TenkaiRank is not a horse. Columns 14 to 16 show the ranks of the first, second
    // and third finishers: horse 3 (rank 2), horse 1 (rank 4) and horse 5 (rank 5).
    race.analysis.TenkaiRank = {0, 4, 1, 2, 3, 5};
    race.analysis.HyokaMark[3] = " AA";
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    const CellGrid grid = tallyGrid(*result, {TallyPage::ByFinish, 0});
    EXPECT_EQ(grid.rows[1][14].text, " 2"); // horses 2 and 3 both finished first: horse 3 stays
    EXPECT_EQ(grid.rows[1][15].text, " 4");
    EXPECT_EQ(grid.rows[1][16].text, " 5");
    EXPECT_EQ(tallyGrid(*result, {TallyPage::ByFinish, 1}).rows[1][14].text, " AA");
}

TEST_F(TallyCommandsTest, ARaceWithoutRunnerDataIsPassedOverInSilenceAndTheLastRaceStaysOnShow) {
    addRace(12, {kWin});
    // Race 2 gets an empty runner record for horse 1 and race 4 has only 2 runners, so only 1R and
    // 3R are tallied, with no message. The selected slot ends at 2, the slot of 3R.
    addRace(12, {kWin}).records.runners[0] = test::LineBuilder(RecordKind::SE).record();
    addRace(12, {kWin});
    addRace(2, {kWin});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    EXPECT_EQ(raceNumbers(result->betRows[size_t(BetType::Win)]), (std::vector<std::string>{" 1R", " 3R"}));
    EXPECT_TRUE(port.texts(ScriptedUserPort::Kind::Information).empty());
    EXPECT_EQ(session().selectedRaceSlot, 2);
    EXPECT_FALSE(session().batchMode);
}

TEST_F(TallyCommandsTest, TheCopyHasTheDayTheModeTheAmountTheMethodAndThePage) {
    addRace(12, {kWin});
    const std::optional<DayTally> result = tally();
    ASSERT_TRUE(result);
    // The mode, the distribution method and the amount are set after the tally; the copy's heading
    // must read them from the session at copy time.
    session().menu.kaimeMode = 3;
    session().haibunSet = 1;
    session().kaimeAmount = 3000;
    clipBtn2Click(session(), *result, {TallyPage::BetTypes, 0});
    const std::vector<std::string> copies = port.texts(ScriptedUserPort::Kind::Clipboard);
    ASSERT_EQ(copies.size(), 1u);
    const std::string heading = "2024年01月06日\r\nユーザー仕様複勝朝人気馬優先モード\t投票金額初期値:\t  3000\t配分方法:\t比例\r\n"
                                "[馬券種別]-[単勝]\r\n";
    ASSERT_TRUE(copies[0].starts_with(heading)) << copies[0];
    const std::string grid = copies[0].substr(heading.size());
    EXPECT_TRUE(grid.starts_with("開催日\t場所\t")) << grid;
    EXPECT_NE(grid.find("\t期待度\t後4R\r\n"), std::string::npos);
    EXPECT_EQ(std::count(grid.begin(), grid.end(), '\n'), 2); // the heading row and the race
    // The race row ends with the investment, returns, return rate and judgement, then an empty
    // late-race column.
    EXPECT_TRUE(grid.ends_with("\t  3000\t    8700\t 290.0\tA\t\r\n")) << grid;

    clipBtn2Click(session(), *result, {TallyPage::Results, 0});
    // The Results page copies under its own heading line in place of the bet-type one.
    EXPECT_NE(port.texts(ScriptedUserPort::Kind::Clipboard)[1].find("\r\n[結果]-[全馬券種配当]\r\n"), std::string::npos);
}

} // namespace
} // namespace zefa
