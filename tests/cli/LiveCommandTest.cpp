/*
 * Builds a live sample home and feed once for the suite in a memory folder, then runs the live
 * command over them. The tests check what the morning leaves, when each fetch of a whole day
 * happens, the text lines printed, and the refusal of wrong command lines. cli appends the shared
 * home and feed to every run with a 300-second limit, and data names a file of the sample day in
 * the Data folder by its extension. firstTickIn computes when the odds timer is expected to fire,
 * and the schedule checks compare against it.
 */
#include "jvdata/DateTime.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "store/TextLines.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <map>

namespace zefa {
namespace {

const std::string kDay = "2026年12月06日";

// zefa-cli sample --live, then zefa-cli live over it, as a user runs them.
class LiveCommandTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // If the assertion fails, setup stops, but folder_ is already set, so TearDownTestSuite
        // can still delete it.
        folder_ = new test::TempFolder(test::memoryFolder());
        const auto made = cli({"sample", "--live", "--days", "1", "--end", "20261206"});
        ASSERT_EQ(made.exitCode, 0) << made.err;
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static test::ProgramResult cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--home", (folder_->path() / "home").string(), "--feed", (folder_->path() / "feed").string()});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}}, std::chrono::seconds(300));
    }
    static std::filesystem::path home() { return folder_->path() / "home"; }
    // Day files are named by the day followed by an extension; e.g. data(".jvRA") is the day's
    // race file.
    static std::filesystem::path data(std::string_view extension) { return home() / "Data" / (kDay + std::string(extension)); }

private:
    static inline test::TempFolder* folder_ = nullptr;
};

// The odds timer ticks every 40 seconds from the load at 07:00:00: the first tick within a minute.
std::string firstTickIn(std::string_view hhmm) {
    // Steps 40 seconds at a time until the hhnn of the time is no longer before the given one. For
    // 0945 the ticks pass 09:44:40 and then reach 09:45:20, which is the answer.
    DateTime t{2026, 12, 6, 7, 0, 0};
    while (formatDateTime(t, "hhnn") < hhmm) t = addSeconds(t, 40);
    return formatDateTime(t, "hh:nn:ss");
}

TEST_F(LiveCommandTest, TheMorningLeavesOnlyTheRaceCard) {
    // After the morning no odds or result file exists, and every race has a finisher count of 00.
    for (const char* extension : {".jvO1", ".jvO1a", ".jvO6", ".jvHR"}) EXPECT_FALSE(std::filesystem::exists(data(extension))) << extension;
    for (const auto& race : loadLines(data(".jvRA"))) EXPECT_EQ(fieldOf(race, RaRecord::Finishers), "00");
    const auto grid = loadLines(data("中山.jvSEr"));
    ASSERT_FALSE(trimmed(grid[0]).empty());
    EXPECT_EQ(grid[0].substr(2, 1), "2");      // entries final
    EXPECT_EQ(grid[0].substr(334, 2), "00");   // no finishing position yet
    // The day's runs are not among the horses' past runs yet.
    int horses = 0;
    // Blank grid lines are skipped; a horse without a past-runs file is counted but has nothing to
    // check.
    for (const auto& runner : grid) {
        if (trimmed(runner).empty()) continue;
        const std::string id(fieldOf(runner, SeRecord::HorseId));
        const auto file = home() / "SEI" / id.substr(0, 4) / (id + ".jvSEI");
        ++horses;
        if (!std::filesystem::exists(file)) continue;
        // Bytes 11 to 18 of a past run hold its day as yyyymmdd, which must sort before the sample
        // day.
        for (const auto& run : loadLines(file)) EXPECT_LT(run.substr(11, 8), "20261206") << id;
    }
    // More than 100 runners shows the grid holds a whole day's field.
    EXPECT_GT(horses, 100);
}

// The printed log of a whole day: each race's morning odds at 09:45 and its latest odds at the
// first tick ten minutes before its post (and two minutes later at most), results and changes in
// their windows.
TEST_F(LiveCommandTest, AWholeDayPrintsEveryFetchAtTheTimeTheScheduleSays) {
    // One run from the 07:00 load until 18:30, with --json so that every fetch is listed.
    const auto run = cli({"live", "--day", "newest", "--now", "20261206070000", "--until", "1830", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    EXPECT_TRUE(out["live"].get<bool>());
    std::map<std::string, std::string> postOf; // by RaceKey, as the change left it
    for (const auto& race : loadLines(data(".jvRA"))) postOf[std::string(fieldOf(race, RaRecord::RaceKey))] = std::string(fieldOf(race, RaRecord::PostTime));
    // The three courses together must give 36 races.
    ASSERT_EQ(postOf.size(), 36u);

    std::map<std::string, std::vector<std::string>> morning, latest;
    std::vector<std::string> results, changes;
    for (const auto& fetch : out["fetches"]) {
        const std::string kind = fetch["kind"], time = fetch["time"], key = fetch["key"];
        if (kind == "morning") morning[key].push_back(time);
        if (kind == "odds") latest[key].push_back(time);
        if (kind == "results") results.push_back(time);
        if (kind == "changes") changes.push_back(time);
        if (kind == "morning" || kind == "odds") {
            // Only morning and odds fetches are checked for an empty failure.
            EXPECT_EQ(fetch["failure"], "") << key << " " << time;
        }
    }
    for (const auto& [key, post] : postOf) {
        EXPECT_EQ(morning[key], std::vector<std::string>{firstTickIn("0945")}) << key;
        // The latest odds come at the first tick at or after ten minutes before post; e.g. a 10:20
        // post gives 1010, and 10:10:00 falls exactly on a tick. A second fetch, if any, comes at
        // the first tick two minutes later.
        const std::string time1 = addMinutes(post, -10);
        const auto& fetched = latest[key];
        ASSERT_FALSE(fetched.empty()) << key;
        EXPECT_EQ(fetched.front(), firstTickIn(time1)) << key;
        EXPECT_LE(fetched.size(), 2u) << key;
        if (fetched.size() == 2) {
            EXPECT_EQ(fetched.back(), firstTickIn(addMinutes(time1, 2))) << key;
        }
    }
    // The first post is 09:50: results after 09:10 until 18:00 every ten minutes, changes after 08:40.
    ASSERT_FALSE(results.empty());
    // From 09:20:00 to 18:00:00 is 520 minutes: 52 ten-minute steps plus the first fetch make 53.
    // Changes run every five minutes from 08:45:00 to 18:30:00, 117 steps plus the first, making
    // 118.
    EXPECT_EQ(results.front(), "09:20:00");
    EXPECT_EQ(results.back(), "18:00:00");
    EXPECT_EQ(results.size(), 53u);
    EXPECT_EQ(changes.front(), "08:45:00");
    EXPECT_EQ(changes.back(), "18:30:00");
    EXPECT_EQ(changes.size(), 118u);
    EXPECT_EQ(out["summary"]["kinds"]["morning"]["races"], 36);
    EXPECT_EQ(out["summary"]["kinds"]["odds"]["races"], 36);
}

TEST_F(LiveCommandTest, TextLinesTellTimeKindRaceAndResult) {
    // Loading at 09:45:00 puts the first tick at 09:45:40, when the morning odds of 中山 1R are
    // fetched; --until 0946 ends the run shortly after.
    const auto run = cli({"live", "--day", "20261206", "--now", "20261206094500", "--until", "0946"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.out.find("09:45:40  morning  中山 1R  1 record\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("\nmorning: 36 fetches of 36 races\n"), std::string::npos) << run.out;
    // A failures line is printed with the summary.
    EXPECT_NE(run.out.find("\nfailures: "), std::string::npos);
}

TEST_F(LiveCommandTest, AWrongCommandLineDoesNothing) {
    const std::vector<std::vector<std::string>> wrong = {
        {"live", "--day", "newest"},                                       // no --now
        {"live", "--day", "newest", "--now", "20261206070000", "--until", "2599"},
        {"live", "--day", "newest", "--now", "20261206070000", "--until", "0659"}, // before --now
        {"live", "--day", "20261207", "--now", "20261206070000"},          // not a stored day
        {"sample", "--live", "--days", "1"},                               // without a feed: checked below
    };
    // Every wrong line but the last is refused with exit code 2; the last is run separately, with
    // a home that does not exist.
    for (size_t i = 0; i + 1 < wrong.size(); ++i) EXPECT_EQ(cli(wrong[i]).exitCode, 2) << i;
    const auto noFeed = test::runProgram(ZEFA_CLI_PROGRAM, {"sample", "--live", "--days", "1", "--home", "/nonexistent/zefa"},
                                         {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}});
    EXPECT_EQ(noFeed.exitCode, 2) << noFeed.err;
    // A refusal must create nothing, not even the home folder.
    EXPECT_FALSE(std::filesystem::exists("/nonexistent/zefa"));
}

} // namespace
} // namespace zefa
