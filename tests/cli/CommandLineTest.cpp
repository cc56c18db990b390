/*
 * Runs the built command-line program as a child process over the sample day that the suite base
 * prepares, and checks exit codes and output. A refused command line gives 2 with nothing on
 * standard output, a job that fails while reading gives 1, and anything else gives 0. Each test
 * builds an argument list, hands it to cli, and inspects the exit code and the captured standard
 * output and standard error of that run. Tests that need a broken or empty folder make their own
 * temporary folder instead of using the suite's home.
 */
#include "sample/SampleData.h"
#include "support/ProgramRun.h"
#include "support/SampleDaySuite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// zefa-cli as a user runs it, over one sample day (2026年12月06日, the races of 中山, 中京 and 阪神).
class CommandLineTest : public test::SampleDaySuite {
protected:
    // Every run gets empty ZEFA_HOME and ZEFA_FEED in its environment, so values set where the
    // tests run cannot choose the folder; only the --home argument does.
    test::ProgramResult cli(std::vector<std::string> arguments) {
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}});
    }
};

// The second text every day refusal must print: the list of stored days, which holds only the
// sample day.
constexpr const char* kStoredDays = "保存されている開催日：2026年12月06日";
// The race list printed after a refused --race; only its first two entries, each a slot number and
// a race name, are matched.
constexpr const char* kRaceList = "この開催日のレース：0:中山 1R 1:中山 2R";

TEST_F(CommandLineTest, EveryRefusalEndsWithExitCode2AndItsMessage) {
    struct Case {
        std::vector<std::string> arguments; // after "race --home HOME"
        std::vector<std::string> says;
    };
    // The full refusal message is given once for each option; later cases of the same option match
    // only the tail that echoes the bad value. The 300-character day is matched by three x's, so
    // the echo may be shortened. For --race, -1 and 36 lie just outside the 0 to 35 range the
    // message names.
    const Case cases[] = {
        {{"--day", "2026年12月07日"}, {"開催日[2026年12月07日]のデータはありません。", kStoredDays}},
        {{"--day", "20261207"}, {"開催日[2026年12月07日]のデータはありません。", kStoredDays}},
        {{"--day", "../../elsewhere/x"}, {"--day は newest、開催日名（2024年01月06日）か yyyymmdd で指定してください：../../elsewhere/x", kStoredDays}},
        {{"--day", "/abs/x"}, {"で指定してください：/abs/x", kStoredDays}},
        {{"--day", std::string(300, 'x')}, {"で指定してください：xxx", kStoredDays}},
        {{"--day", "2026年12月06日x"}, {"で指定してください：2026年12月06日x", kStoredDays}},
        {{"--day", "newest", "--race", "11R"}, {"--race は0 から 35 のレース番号、all かレース名（中山11R）で指定してください：11R", kRaceList}},
        {{"--day", "newest", "--race", "中山99R"}, {"で指定してください：中山99R", kRaceList}},
        {{"--day", "newest", "--race", "-1"}, {"で指定してください：-1", kRaceList}},
        {{"--day", "newest", "--race", "36"}, {"で指定してください：36", kRaceList}},
        {{"--day", "newest", "--amount", "50"}, {"--amount"}},
        {{"--day", "newest", "--mode", "4"}, {"--mode"}},
        {{"--day", "newest", "--bogus"}, {"--bogus"}},
        {{}, {"--day is required"}},
    };
    for (const Case& c : cases) {
        // Every case runs the race command on the suite's home, followed by the case's own
        // arguments.
        std::vector<std::string> arguments{"race", "--home", home().string()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const test::ProgramResult run = cli(arguments);
        // Labels failures with the first option and the last argument, each cut to 20 bytes so
        // that the 300-character day stays short; with no options, arguments holds only the three
        // fixed entries.
        SCOPED_TRACE(arguments.size() > 3 ? arguments[3].substr(0, 20) + " " + arguments.back().substr(0, 20) : "no options");
        EXPECT_EQ(run.exitCode, 2) << run.err;
        // A refusal must leave standard output empty; every message goes to standard error.
        EXPECT_EQ(run.out, "");
        for (const auto& text : c.says) EXPECT_NE(run.err.find(text), std::string::npos) << run.err;
    }
}

// No command and an unknown command are both usage errors with exit code 2, while --help alone
// succeeds.
TEST_F(CommandLineTest, UnknownCommandsAndNoCommandAreUsageErrors) {
    EXPECT_EQ(cli({"fly"}).exitCode, 2);
    EXPECT_EQ(cli({}).exitCode, 2);
    EXPECT_EQ(cli({"--help"}).exitCode, 0);
}

TEST_F(CommandLineTest, ARaceIsNamedAsTheRaceListNamesIt) {
    // The same race name must resolve the same way whichever of the three day forms picks the day.
    // 中山11R is slot 10 in the JSON, so slots count from 0 while race numbers count from 1.
    for (const std::string day : {"newest", "20261206", "2026年12月06日"}) {
        const test::ProgramResult run = cli({"race", "--home", home().string(), "--day", day, "--race", "中山11R", "--json"});
        EXPECT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find("\"slot\": 10"), std::string::npos) << day;
    }
    // A space between course and race number, as the race list prints it, is accepted too.
    EXPECT_EQ(cli({"race", "--home", home().string(), "--day", "newest", "--race", "中山 1R"}).exitCode, 0);
}

TEST_F(CommandLineTest, AJobThatFailsEndsWithExitCode1) {
    // A day file that cannot be read: the Data folder's race file of the day is a folder.
    test::TempFolder broken;
    // Making the day's race file a folder gives newest a day to pick but makes reading it fail;
    // exit code 1 marks a failed job, set apart from 2 for refused command lines.
    const auto data = broken.path() / "Data";
    std::filesystem::create_directories(data / "2026年12月06日.jvRA");
    const test::ProgramResult run = cli({"race", "--home", broken.path().string(), "--day", "newest"});
    EXPECT_EQ(run.exitCode, 1) << run.err;
    EXPECT_NE(run.err, "");
}

TEST_F(CommandLineTest, DaysOnAnEmptyFolderSaysHowToGetData) {
    test::TempFolder empty;
    // An empty home is no error: the exit code is 0 and nothing is listed. Standard error points
    // to the sample command and names the folder that was searched.
    const test::ProgramResult run = cli({"days", "--home", empty.path().string()});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.out, "");
    EXPECT_NE(run.err.find("保存されている開催日がありません。"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find("zefa-cli sample"), std::string::npos) << run.err;
    EXPECT_NE(run.err.find(empty.path().string()), std::string::npos) << run.err;

    // The sample home lists its one day on standard output, one per line, with no empty-folder
    // message.
    const test::ProgramResult listed = cli({"days", "--home", home().string()});
    EXPECT_EQ(listed.out, "2026年12月06日\n");
    EXPECT_EQ(listed.err.find("保存されている開催日がありません。"), std::string::npos);
}

} // namespace
} // namespace zefa
