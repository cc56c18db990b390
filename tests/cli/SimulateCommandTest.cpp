/*
 * Tests `zefa-cli simulate` over one CSV file, run with a fixed clock of 2024-01-10 12:00 and with
 * ZEFA_HOME and ZEFA_FEED cleared. The file holds three races built by csvFileText, followed by
 * one broken quoted line. One test checks the JSON counts, summary cells and targets; the other
 * checks the text summary and the refusal of wrong arguments.
 */
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/SimulationCsvLines.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zefa {
namespace {

// zefa-cli simulate over a small file of the CSV folder, on 2024-01-10.
class SimulateCommandTest : public ::testing::Test {
protected:
    SimulateCommandTest() {
        std::vector<test::CsvRace> races(3);
        races[0].bet(0, "  1000", "  2500", "A");
        races[1].track = "ダ右", races[1].bet(0, "  2000", "", "B");
        races[2].skipped = "見送り", races[2].bet(0, "  3000", "  6000", "C");
        std::filesystem::create_directories(folder / "CSV");
        // The unterminated quote is the last line, which makes it the file's one unreadable line.
        saveFileWhole(folder / "CSV" / "Kensho.csv", test::csvFileText(races) + "\"broken\r\n");
    }
    test::ProgramResult cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"simulate", "--home", folder.path().string(), "--now", "20240110120000"});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}});
    }

    test::TempFolder folder;
};

TEST_F(SimulateCommandTest, JsonGivesTheCountsEveryCellByItsHeadingAndTheTargets) {
    const auto run = cli({"--csv", "Kensho", "--track", "芝,ダート", "--skip", "除外", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["lines"], 5);
    EXPECT_EQ(json["unreadable_lines"], 1);
    EXPECT_EQ(json["first_date"], "20230110");
    EXPECT_EQ(json["searched"], 3);
    // With `--skip 除外`, the race marked 見送り is left out, so 2 of the 3 searched races are targets.
    EXPECT_EQ(json["target"], 2);
    ASSERT_EQ(json["summary"].size(), 24u);
    EXPECT_EQ(json["summary"][1]["対象馬券"], "単勝 A+B");
    EXPECT_EQ(json["summary"][1]["投資額"], "    3000");
    // A and B stake 1000+2000 = 3000 and get back 2500, and 2500/3000 gives 83.3.
    EXPECT_EQ(json["summary"][1]["回収率"], "   83.3");
    EXPECT_EQ(json["races"][1]["コース"], "ダ右");
    EXPECT_NE(run.err.find("読み込めない行が1行"), std::string::npos);
}

TEST_F(SimulateCommandTest, TextShowsTheSummaryAndWrongChoicesAreRefused) {
    const auto run = cli({"--csv", "Kensho", "--from", "20240106", "--to", "20240106", "--distance", "1000-2000"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("対象レース数: 3"), std::string::npos) << run.out;
    // Without `--skip`, all three races count: 6000 staked, 2500+6000 = 8500 returned, 2 hits of 3
    // = 66.7, and 8500/6000 = 141.7.
    EXPECT_NE(run.out.find("単勝 A+B+C   3       2        66.7     6000     8500   141.7"), std::string::npos) << run.out;

    struct Case {
        std::vector<std::string> arguments;
        int exitCode;
        std::string message;
    };
    // The first five cases exit 2 for a badly formed option. The last two name no CSV file that is
    // found, and a name that climbs out of CSV is treated as missing, with exit code 1.
    const Case cases[] = {
        {{"--csv", "Kensho", "--track", "芝生"}, 2, "--track に[芝生]はありません"},
        {{"--csv", "Kensho", "--distance", "900-2000"}, 2, "--distance は A-B の形"},
        {{"--csv", "Kensho", "--race", "12"}, 2, "--race は A-B の形"},
        {{"--csv", "Kensho", "--from", "2024-01-01"}, 2, "--from は yyyymmdd"},
        {{"--csv", "Kensho", "--skip", "x"}, 2, "--skip は 無視 または 除外"},
        {{"--csv", "Missing"}, 1, "指定のCSVファイルが見つかりません。"},
        {{"--csv", "../CSV/Kensho"}, 1, "指定のCSVファイルが見つかりません。"},
    };
    for (const Case& c : cases) {
        const auto refused = cli(c.arguments);
        EXPECT_EQ(refused.exitCode, c.exitCode) << c.arguments[1];
        EXPECT_NE(refused.err.find(c.message), std::string::npos) << refused.err;
    }
}

} // namespace
} // namespace zefa
