/*
 * Runs the command-line program as a child process against one sample home folder that the suite
 * builds once and shares across its tests. The main test compares each day's `tally --json` grids
 * and totals with what `race --json` prints for the same day, race by race and bet type by bet
 * type. The other tests check that the plain-text output carries every page and tab heading, and
 * that an unknown day exits with code 2 and prints nothing.
 */
#include "sample/SampleData.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zefa {
namespace {

using nlohmann::json;

// The tally of every day of an eight-day sample, checked against the bet lists and payouts that
// `race --json` prints for the same day.
class TallyCommandTest : public ::testing::Test {
protected:
    // Built once before the first test and shared by all of them; `sample->days` is the list of
    // days the tests walk.
    static void SetUpTestSuite() {
        folder = new test::TempFolder;
        sample = new SampleSummary(makeSample({folder->path() / "home", 1, 8, {2026, 12, 6}, std::nullopt}));
    }
    // The sample goes first, then the folder that holds its files.
    static void TearDownTestSuite() {
        delete sample;
        delete folder;
    }

    // The first argument must be the subcommand, because `--home` and a fixed `--now` are inserted
    // right after it, so every call sees the same current time. A nonzero exit is recorded as a
    // failure, but the output is still parsed.
    static json cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin() + 1, {"--home", (folder->path() / "home").string(), "--now", "20261220120000"});
        const test::ProgramResult run = test::runProgram(ZEFA_CLI_PROGRAM, arguments, {}, std::chrono::seconds(60));
        EXPECT_EQ(run.exitCode, 0) << run.err;
        return json::parse(run.out);
    }

    // Null until SetUpTestSuite runs.
    static inline test::TempFolder* folder = nullptr;
    static inline SampleSummary* sample = nullptr;
};

// The tally's bet types in the order of its tabs, with the names `race --json` uses.
const std::vector<std::pair<std::string, std::string>> kBetTypes{
    {"単勝", "単勝"}, {"複勝", "複勝"}, {"枠連", "枠連"}, {"馬連", "馬連"},
    {"ﾜｲﾄﾞ", "ワイド"}, {"馬単", "馬単"}, {"3連複", "３連複"}, {"3連単", "３連単"}};

// A cell's number; 0 for a cell without one (blank, or a full-width blank).
long long number(const json& text) {
    // Only ASCII spaces are skipped. A full-width blank starts with a byte that is not a digit, so
    // it yields 0, as an empty cell does. For example, "  120" gives 120.
    const std::string s = text.get<std::string>();
    const size_t digit = s.find_first_not_of(' ');
    if (digit == std::string::npos || s[digit] < '0' || s[digit] > '9') return 0;
    return std::stoll(s.substr(digit));
}

// Returns the rows of the grid whose page and tab both match. The reference points into `tally`,
// so `tally` must outlive it. A missing grid throws, which fails the test.
const json& grid(const json& tally, std::string_view page, std::string_view tab) {
    for (const json& g : tally["grids"])
        if (g["page"] == page && g["tab"] == tab) return g["rows"];
    throw std::runtime_error("no grid " + std::string(page) + "/" + std::string(tab));
}

// Only the first payout entry decides: no entries, or a first payout of 0, means the race has no
// row for this type.
bool paid(const json& race, const std::string& type) {
    const json& entries = race["payouts"][type];
    return !entries.empty() && entries[0]["payout"].get<long long>() > 0;
}

// Race numbers below 10 get a leading space, for example 7 → " 7R" and 11 → "11R".
std::string raceText(const json& race) {
    const std::string number = std::to_string(race["race"].get<int>());
    return (number.size() < 2 ? " " : "") + number + "R";
}

TEST_F(TallyCommandTest, TheTallyOfEachDayAgreesWithItsBetListsAndPayouts) {
    for (const std::string& day : sample->days) {
        SCOPED_TRACE(day);
        const json races = cli({"race", "--day", day, "--json"});
        const json tally = cli({"tally", "--day", day, "--json"});
        EXPECT_EQ(tally["day"], day);
        // Only races with more than three registered runners are tallied. The rows of every grid
        // follow this list in order.
        std::vector<json> tallied;
        for (const json& race : races)
            if (race["registered"].get<int>() > 3) tallied.push_back(race);

        for (size_t t = 0; t < kBetTypes.size(); ++t) {
            const auto& [tab, name] = kBetTypes[t];
            SCOPED_TRACE(name);
            const json& rows = grid(tally, "馬券種別", tab);
            // Class 0 sums level A, class 1 sums A and B, and class 2 sums A, B and C (see the
            // loop over classes below).
            std::array<std::array<long long, 4>, 3> expected{}; // per class: races, hits, investment, returns
            size_t row = 0;
            for (const json& race : tallied) {
                // A race without a payout of this type has no row, so `row` only advances for paid
                // races.
                if (!paid(race, name)) continue;
                ASSERT_LT(row, rows.size());
                const json& shown = rows[row++];
                const json& bets = race["bets"][name];
                EXPECT_EQ(shown["ﾚｰｽ"], raceText(race));
                EXPECT_EQ(number(shown["点数"]), bets["count"].get<long long>());
                EXPECT_EQ(number(shown["投資額"]), bets["total"].get<long long>());
                EXPECT_EQ(number(shown["回収額"]), bets["returned"].get<long long>());
                EXPECT_EQ(shown["期待度"], bets["level"]);
                EXPECT_EQ(shown["後4R"], race["Last4Flag"].get<int>() == 1 ? "後4R" : "");
                EXPECT_EQ(shown["見送り"], race["MiokuriFlag"].get<int>() == 1 ? "見送り" : "");
                const std::string level = bets["level"];
                // A level sets the first class it counts in: A counts in all three classes, B in
                // classes 1 and 2, C only in class 2, and any other level in none.
                const int first = level == "A" ? 0 : level == "B" ? 1 : level == "C" ? 2 : 3;
                for (int k = first; k < 3; ++k) {
                    // A race counts when anything was invested, and as a hit when anything came
                    // back.
                    expected[size_t(k)][0] += bets["total"].get<long long>() > 0;
                    expected[size_t(k)][1] += bets["returned"].get<long long>() > 0;
                    expected[size_t(k)][2] += bets["total"].get<long long>();
                    expected[size_t(k)][3] += bets["returned"].get<long long>();
                }
            }
            // Catches rows the tally shows for races the loop skipped.
            EXPECT_EQ(row, rows.size());
            for (int k = 0; k < 3; ++k) {
                // Totals are keyed by the `race --json` name, not by the tab name.
                const json& totals = tally["totals"][kBetTypes[t].second][size_t(k)];
                EXPECT_EQ(totals["races"], expected[size_t(k)][0]) << "class " << k;
                EXPECT_EQ(totals["hits"], expected[size_t(k)][1]) << "class " << k;
                EXPECT_EQ(totals["investment"], expected[size_t(k)][2]) << "class " << k;
                EXPECT_EQ(totals["returns"], expected[size_t(k)][3]) << "class " << k;
            }
        }

        // The races with a win payout, in the result grid with their payouts and in the cross grids
        // with their runners (index table columns: horse number 1, development place 9, finish 22).
        const json& results = grid(tally, "結果", "全馬券種配当");
        // Both grids hold one row per tallied race with a win payout, in the same order, so one
        // `row` index serves both.
        const json& byFinish = grid(tally, "着順", "展開値");
        size_t row = 0;
        for (const json& race : tallied) {
            if (!paid(race, "単勝")) continue;
            ASSERT_LT(row, results.size());
            EXPECT_EQ(results[row]["ﾚｰｽ"], raceText(race));
            EXPECT_EQ(results[row]["単勝"], race["display"]["results"]["単勝"][0][2]);
            EXPECT_EQ(results[row]["3連単"], race["display"]["results"]["３連単"][0][2]);
            std::map<long long, std::string> places;
            const json& table = race["display"]["index_table"];
            // Row 0 is skipped as the table's header.
            for (size_t r = 1; r < table.size(); ++r) {
                const long long finish = number(table[r][22]), place = number(table[r][9]);
                // The place cell is kept as text, keyed by finish position. Runners without a
                // finish or place number are left out, and a repeated finish keeps the later
                // runner.
                if (finish > 0 && place > 0) places[finish] = table[r][9];
            }
            // Columns "1着" to "18着"; a finish position that no runner holds must show an empty
            // cell.
            for (int n = 1; n <= 18; ++n) {
                const auto found = places.find(n);
                EXPECT_EQ(byFinish[row][std::to_string(n) + "着"], found == places.end() ? "" : found->second)
                    << raceText(race) << " " << n;
            }
            ++row;
        }
        EXPECT_EQ(row, results.size());
        EXPECT_EQ(byFinish.size(), results.size());
    }
}

// Plain-text output, without `--json` and without `--now`. Each heading must be followed directly
// by the start of its grid's first line.
TEST_F(TallyCommandTest, TheTextShowsEveryGridUnderItsPageAndTab) {
    const test::ProgramResult run = test::runProgram(
        ZEFA_CLI_PROGRAM, {"tally", "--home", (folder->path() / "home").string(), "--day", sample->days.back()}, {},
        std::chrono::seconds(60));
    ASSERT_EQ(run.exitCode, 0) << run.err;
    for (const std::string_view heading : {"[総合実績]-[全レース]\n  対象馬券", "[馬券種別]-[3連単]\n  開催日",
                                           "[複勝人順]-[評価馬]\n  開催日", "[結果]-[全馬券種配当]\n  開催日"})
        EXPECT_NE(run.out.find(heading), std::string::npos) << heading;
    EXPECT_NE(run.out.find("  単勝 A+B+C"), std::string::npos);
}

// Exit code 2 with nothing on standard output.
TEST_F(TallyCommandTest, ADayThatIsNotStoredIsAMistakeOfTheCommandLine) {
    const test::ProgramResult run = test::runProgram(
        ZEFA_CLI_PROGRAM, {"tally", "--home", (folder->path() / "home").string(), "--day", "20200101"}, {},
        std::chrono::seconds(60));
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_TRUE(run.out.empty());
}

} // namespace
} // namespace zefa
