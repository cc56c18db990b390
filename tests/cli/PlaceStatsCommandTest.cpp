/*
 * Tests `zefa-cli place-stats`, which reads race days from a program folder and prints placing
 * statistics by rank, as text or as JSON. `writeDay` must run before `cli` for any day to exist.
 * `cli` puts the verb and the folder first and points ZEFA_REGISTRY at a file in the temporary
 * folder.
 */
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "verify/PlaceStatsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zefa {
namespace {

// zefa-cli place-stats over a day of four five-runner races whose favourite finished 1st, 2nd, 3rd
// and 4th.
class PlaceStatsCommandTest : public ::testing::Test {
protected:
    // In race n the rank-1 runner is at place n, and the other places take ranks 2 to 5 in order.
    // For example, race 2 gives places 1, 3, 4 and 5 the ranks 2, 3, 4 and 5.
    void writeDay() const {
        std::vector<test::StatsRace> races;
        for (int number = 1; number <= 4; ++number) {
            test::StatsRace race{number, {{number, 1}}};
            for (int place = 1, rank = 2; place <= 5; ++place)
                if (place != number) race.runners.push_back({place, rank++});
            races.push_back(race);
        }
        test::writeStatsDay(home(), "20240106", races);
    }
    test::ProgramResult cli(std::vector<std::string> arguments) const {
        arguments.insert(arguments.begin(), {"place-stats", "--home", home().string()});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_REGISTRY", (folder / "registry.ini").string()}});
    }
    std::filesystem::path home() const { return folder / "home"; }

    test::TempFolder folder;
};

TEST_F(PlaceStatsCommandTest, PrintsTheCountersAndTheGridAsTextAndAsJson) {
    writeDay();
    const auto text = cli({"--from-year", "2024", "--rank", "単勝確定"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_THAT(text.out, ::testing::StartsWith("取込データ数：1開催日/4レース/20頭\n        1人気  2人気"));
    // The favourite placed 1st, 2nd or 3rd in three of the four races, so its place rate is 3/4 =
    // 75.00.
    EXPECT_THAT(text.out, ::testing::HasSubstr("\n複勝率  75.00 "));
    EXPECT_THAT(text.out, ::testing::HasSubstr("\n 4着        1      0"));
    EXPECT_EQ(text.err, "取込データ数：1開催日/4レース/20頭  2024年01月06日中山04R\n");

    const auto json = cli({"--from-year", "2024", "--rank", "４角", "--runners", "5", "--json"});
    ASSERT_EQ(json.exitCode, 0) << json.err;
    const auto out = nlohmann::json::parse(json.out);
    EXPECT_EQ(out["races"], 4);
    // Three rate rows come first and 1着 to 18着 fill rows 3 to 20, so there are 21 rows even though
    // each race had only five runners.
    ASSERT_EQ(out["rows"].size(), 21u);
    EXPECT_EQ(out["rows"][1]["label"], "連対率");
    EXPECT_EQ(out["rows"][1]["cells"]["1位"], "50.00");
    EXPECT_EQ(out["rows"][20]["label"], "18着");
    EXPECT_EQ(out["rows"][3]["label"], "1着");
    EXPECT_EQ(out["rows"][3]["cells"]["2位"], "3"); // the second favourite won the three races the favourite lost
}

TEST_F(PlaceStatsCommandTest, RefusesAWrongCommandLineAndSaysWhenThereIsNoRaceDay) {
    // With no day written, a valid line exits 1, so these exits of 2 show that the command line is
    // checked first.
    for (const std::vector<std::string>& wrong : {std::vector<std::string>{"--rank", "複勝朝"},
                                                 {"--from-year", "2024", "--rank", "複勝確定"},
                                                 {"--from-year", "2024", "--rank", "複勝朝", "--runners", "4"}}) {
        SCOPED_TRACE(wrong.back());
        EXPECT_EQ(cli(wrong).exitCode, 2);
    }
    const auto none = cli({"--from-year", "2024", "--rank", "複勝朝"});
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_THAT(none.err, ::testing::HasSubstr("開催日のファイル(*.jvRA)がありません"));
    // When there is no race day, nothing is printed to standard output.
    EXPECT_EQ(none.out, "");
}

} // namespace
} // namespace zefa
