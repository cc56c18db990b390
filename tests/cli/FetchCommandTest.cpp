/*
 * Runs the fetch command over the suite's sample day against a feed folder that the test writes
 * itself. It checks the status texts and what was stored, the JSON summary of a failure, and the
 * refusal of an unknown kind. raceKeyOfSlot takes a race key from the stored race file,
 * writeSnapshot puts a record under that key in the feed, and cli adds home, feed and a fixed now
 * to every run.
 */
#include "sample/SampleData.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/RecordBuilder.h"
#include "support/ProgramRun.h"
#include "support/SampleDaySuite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zefa {
namespace {

// zefa-cli fetch over one sample day (2026年12月06日) with a hand-made feed.
class FetchCommandTest : public test::SampleDaySuite {
protected:
    std::filesystem::path feed() const { return folder.path() / "feed"; }
    // The race key is bytes 11 to 26 of a line of the day's race file, and the line index is the
    // slot.
    static std::string raceKeyOfSlot(int slot) { return loadLines(home() / "Data" / "2026年12月06日.jvRA")[size_t(slot)].substr(11, 16); }

    void writeSnapshot(const std::string& key, const std::string& bytes) {
        // One snapshot file per race key, named by a time earlier than the --now that cli passes.
        const auto file = feed() / "0B30" / key / "20261206093000.jvd";
        std::filesystem::create_directories(file.parent_path());
        saveFileWhole(file, bytes);
    }
    test::ProgramResult cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--home", home().string(), "--feed", feed().string(), "--now", "20261206094500"});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}});
    }

    test::TempFolder folder;
};

TEST_F(FetchCommandTest, PrintsTheStatusTextsAndWhatWasStored) {
    const std::string key = raceKeyOfSlot(0);
    // A single odds record for slot 0 is the whole feed, so exactly one record is stored, in the
    // day's morning odds file.
    writeSnapshot(key, test::LineBuilder(RecordKind::O1).put(3, "1").raceKey(key).record());
    const test::ProgramResult run = cli({"fetch", "morning", "--day", "20261206", "--race", "0"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "中山 1朝ｵｯｽﾞ取得中\nstored records: 1\n  2026年12月06日.jvO1a: " + key + "\n");
}

TEST_F(FetchCommandTest, AJvLinkFailureEndsWithExitCode1AndIsInTheJsonSummary) {
    // No snapshot exists for 中山11R, so the fetch fails with exit code 1 and stores nothing. The
    // failure text goes into the JSON, and the status text goes to standard error because standard
    // output carries the JSON.
    const test::ProgramResult run = cli({"fetch", "odds", "--day", "20261206", "--race", "中山11R", "--json"});
    EXPECT_EQ(run.exitCode, 1);
    const auto summary = nlohmann::json::parse(run.out);
    EXPECT_EQ(summary["kind"], "odds");
    EXPECT_TRUE(summary["stored"].empty());
    EXPECT_EQ(summary["failures"], nlohmann::json::array({"中山11R:ｵｯｽﾞ取得エラー： 取得済みデータより最新のデータがありません。(-1)"}));
    EXPECT_NE(run.err.find("中山11オッズ取得中"), std::string::npos); // the status texts beside the JSON
}

TEST_F(FetchCommandTest, AnUnknownKindIsAUsageError) {
    // An unknown fetch kind is a usage error with exit code 2.
    EXPECT_EQ(cli({"fetch", "weather", "--day", "20261206"}).exitCode, 2);
}

} // namespace
} // namespace zefa
