/*
 * Runs the zefa-cli program as a child process on a program folder of each test's own, copied from
 * a one-day sample that is made once per suite. Every run gets a fixed --home and --now and a
 * registry file passed through ZEFA_REGISTRY. The tests break one file or folder in a way a user's
 * system can, then check the exit code and the text written to standard output and standard error.
 */
#include "jvdata/Cp932.h"
#include "sample/SampleData.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <sys/stat.h>

namespace zefa {
namespace {

// zefa-cli run as a user runs it, on a program folder of the test's own: a copy of a one-day sample
// made once for all the tests.
class CliProgramTest : public ::testing::Test {
protected:
    // The sample is made once in a folder that outlives the tests; both objects are deleted in
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        sampleFolder = new test::TempFolder;
        sample = new SampleSummary(makeSample({sampleFolder->path() / "home", 1, 1, {2026, 12, 6}, std::nullopt}));
    }
    static void TearDownTestSuite() {
        delete sample;
        delete sampleFolder;
    }

    test::ProgramResult cli(std::vector<std::string> arguments) {
        // arguments[0] is the subcommand, so the options are put right after it.
        arguments.insert(arguments.begin() + 1, {"--home", home().string(), "--now", "20261220120000"});
        // A run is stopped after 60 seconds, so a program that blocks shows up as timed out.
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_REGISTRY", (folder / "registry.ini").string()}},
                                std::chrono::seconds(60));
    }
    // A test sets homeOverride to run the program on a folder other than its own.
    std::filesystem::path home() const { return homeOverride.empty() ? folder / "home" : homeOverride; }
    // Lays the sample day into the program folder and names it.
    std::string day() {
        std::filesystem::copy(sampleFolder->path() / "home", home(), std::filesystem::copy_options::recursive);
        return sample->days.front();
    }

    static inline test::TempFolder* sampleFolder = nullptr;
    static inline SampleSummary* sample = nullptr;
    test::TempFolder folder;
    std::filesystem::path homeOverride;
};

// A folder under a regular file and a 300-character name both fail to be made. The program then
// exits with code 1 on its own, and its message names the path.
TEST_F(CliProgramTest, AProgramFolderThatCannotBeMadeEndsWithItsMessage) {
    saveFileWhole(folder / "file", "");
    const std::string tooLong(300, 'x');
    for (const auto& home : {folder / "file" / "home", folder / tooLong / "home"}) {
        SCOPED_TRACE(home.string().substr(0, 80));
        homeOverride = home;
        const auto run = cli({"days"});
        EXPECT_TRUE(run.exited) << "signal " << run.signal;
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_NE(run.err.find("ファイル[" + home.string()), std::string::npos) << run.err;
    }
}

// A loop of two links where the rule file should be is reported on standard error, yet the exit
// code is 0 and the day is listed.
TEST_F(CliProgramTest, ALinkLoopInPlaceOfTheRuleFileIsToldAndTheDaysAreListed) {
    const std::string shown = day();
    std::filesystem::remove(home() / "userkaimeset.dat");
    std::filesystem::create_symlink(home() / "loop", home() / "userkaimeset.dat");
    std::filesystem::create_symlink(home() / "userkaimeset.dat", home() / "loop");
    const auto run = cli({"days"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, shown + "\n");
    EXPECT_NE(run.err.find("userkaimeset.dat"), std::string::npos) << run.err;
}

// Opening a FIFO for reading would wait for a writer, so timedOut being false shows the file is
// refused before it is opened.
TEST_F(CliProgramTest, AFifoInPlaceOfADayFileIsRefusedAtOnce) {
    const std::string shown = day();
    const auto races = home() / "Data" / (shown + ".jvRA");
    std::filesystem::remove(races);
    ASSERT_EQ(::mkfifo(races.c_str(), 0644), 0);
    const auto run = cli({"race", "--day", shown});
    EXPECT_FALSE(run.timedOut);
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_NE(run.err.find(races.string() + "]はFIFOなので読み込めません。"), std::string::npos) << run.err;
}

// Four bytes at offset 31 of every O1 record are replaced. The JSON keeps the readable pair as
// text and shows 〓 for each byte pair that is no text.
TEST_F(CliProgramTest, AnAnnouncementTimeOfKanaGoesIntoTheJsonAsText) {
    const std::string shown = day();
    const auto odds = home() / "Data" / (shown + ".jvO1");
    auto records = loadLines(odds);
    for (auto& record : records) record.replace(31, 4, "\xb1\xb2\x81\xff"); // ｱｲ, then no text at all
    saveLines(odds, records);
    const auto run = cli({"race", "--day", shown, "--race", "0", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto json = nlohmann::json::parse(run.out);
    EXPECT_EQ(json["display"]["header"]["TFWtimeLabel"], "ｱｲ:〓〓") << json["display"]["header"];
}

} // namespace
} // namespace zefa
