/*
 * Tests the race command's JSON in-process over a one-day sample made in the startup fixture's
 * home folder, with a settings file of its own. `dayJson` loads the day with the same cli
 * functions the command uses, selects each chosen race, and parses what writeRaceJson writes for
 * it. The tests tie each bet row to the payout it reports. They also check that a command-line
 * amount and distribution apply to one run without being saved, and that a settings file rewritten
 * outside the program is read again.
 */
#include "app/DaySelector.h"
#include "bets/FundDistribution.h"
#include "cli/DayCommands.h"
#include "cli/RaceJson.h"
#include "sample/SampleData.h"
#include "store/WholeFile.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <ctime>
#include <fcntl.h>
#include <map>
#include <set>
#include <sys/stat.h>
#include <sstream>

namespace zefa {
namespace {

// The race command's JSON over a whole sample day, with a settings file of its own.
class RaceJsonTest : public ::testing::Test, protected test::StartupFixture {
protected:
    // The 5000 amount and these exact bytes are what the later tests compare stakes and the file
    // against.
    static constexpr std::string_view kSettings = "[KaimeSet]\r\nDefaultAmount=5000\r\nHaibunSet=1\r\n";

    RaceJsonTest() : made(makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt})) {
        saveFileWhole(settingsFile(), kSettings);
    }

    // Every race of the day as `race --race all --json` gives it.
    std::vector<nlohmann::json> dayJson(cli::RaceCommandOptions options) {
        // The options are taken by value, so setting the day here leaves the caller's copy
        // unchanged.
        options.day = made.days.front();
        cli::loadRaceDay(session(), options);
        std::vector<nlohmann::json> races;
        for (const int slot : cli::chosenRaceSlots(session(), "all")) {
            // The race is selected in the session before writeRaceJson is given the same slot.
            datListClick(session(), slot);
            std::ostringstream text;
            {
                cli::JsonWriter json(text);
                cli::writeRaceJson(json, session(), slot);
            }
            races.push_back(nlohmann::json::parse(text.str()));
        }
        return races;
    }

    std::filesystem::path settingsFile() const { return ProgramFolder(home()).settingsFile(); }

    std::string settingsText() const {
        std::ifstream in(settingsFile(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

    SampleSummary made;
};

// Win and place payouts name the horse by number; the rows write it as the grid does, "%2d".
std::string paidComboText(const nlohmann::json& combo) {
    // Text combos are kept as given; a number 7 becomes " 7" and 12 stays "12", so the map can be
    // searched by a row's combo text.
    if (!combo.is_number()) return combo.get<std::string>();
    const std::string number = std::to_string(combo.get<int>());
    return number.size() < 2 ? " " + number : number;
}

TEST_F(RaceJsonTest, ARowIsAHitExactlyWhenItsComboIsPaidAndItReturnsItsShare) {
    int hits = 0;
    for (const nlohmann::json& race : dayJson({})) {
        ASSERT_TRUE(race.contains("bets")) << race["slot"];
        for (const auto& [type, list] : race["bets"].items()) {
            std::map<std::string, nlohmann::json> paid;
            for (const nlohmann::json& entry : race["payouts"][type]) paid[paidComboText(entry["combo"])] = entry;
            long long returned = 0;
            for (const nlohmann::json& row : list["rows"]) {
                const std::string where = type + " " + row["combo"].get<std::string>() + " race " + race["slot"].dump();
                const auto entry = paid.find(row["combo"]);
                // A combo with no payout entry must report no payout.
                if (entry == paid.end()) {
                    EXPECT_EQ(row["result_payout"], 0) << where;
                    continue;
                }
                ++hits;
                EXPECT_EQ(row["result_payout"], entry->second["payout"]) << where;
                EXPECT_EQ(row["result_ninki"], entry->second["ninki"]) << where;
                // Payouts count per 100 of stake: a stake of 300 on a payout of 450 returns
                // 300*450/100 = 1350, and integer division drops any fraction.
                const long long share = row["stake"].get<long long>() * entry->second["payout"].get<long long>() / 100;
                EXPECT_EQ(row["result_return"], share) << where;
                returned += row["result_return"].get<long long>();
            }
            // Each list's returned total must equal the sum of its rows' returns.
            EXPECT_EQ(list["returned"], returned) << type << " race " << race["slot"];
        }
    }
    // At least one hit is required, or the per-row checks above could pass without testing
    // anything.
    EXPECT_GT(hits, 0);
}

TEST_F(RaceJsonTest, AmountAndDistributionModeHoldForTheRunAndLeaveTheSettingsAlone) {
    constexpr int kAmount = 2500;
    cli::RaceCommandOptions options;
    options.amount = kAmount;
    options.haibun = int(DistributionMode::Uniform); // every bet gets the amount
    int stakes = 0;
    for (const nlohmann::json& race : dayJson(options)) {
        for (const auto& [type, list] : race["bets"].items()) {
            for (const nlohmann::json& row : list["rows"]) {
                if (row["stake"] == 0) continue;
                ++stakes;
                EXPECT_EQ(row["stake"], kAmount) << type << " race " << race["slot"];
            }
        }
    }
    EXPECT_GT(stakes, 0);
    // The run's amount and mode leave zefa.ini byte for byte as the fixture wrote it.
    EXPECT_EQ(settingsText(), kSettings);
}

// Stakes of a day under the uniform distribution, where every staked bet gets the race's amount.
std::set<long long> uniformStakes(const std::vector<nlohmann::json>& races) {
    std::set<long long> stakes;
    for (const nlohmann::json& race : races)
        for (const auto& [type, list] : race["bets"].items())
            for (const nlohmann::json& row : list["rows"])
                if (row["stake"] != 0) stakes.insert(row["stake"].get<long long>());
    return stakes;
}

TEST_F(RaceJsonTest, ASettingsChangeMadeByAnotherProgramBetweenTwoCommandsIsSeenByTheSecond) {
    cli::RaceCommandOptions options;
    options.haibun = int(DistributionMode::Uniform);
    const auto writtenElsewhere = [&](std::string_view text) { // same size each time, the file's time set back
        std::ofstream(settingsFile(), std::ios::binary) << text;
        // UTIME_OMIT keeps the access time, and the modification time is set an hour back. With
        // the size equal (4000 and 5000 have the same length), neither size nor a newer time shows
        // the change, so the second run must reread the contents.
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, settingsFile().c_str(), times, 0), 0);
    };
    writtenElsewhere(kSettings);
    // Under the uniform mode every staked row carries the file's DefaultAmount, so the set of
    // stakes holds just that one value.
    EXPECT_EQ(uniformStakes(dayJson(options)), std::set<long long>{5000});
    writtenElsewhere("[KaimeSet]\r\nDefaultAmount=4000\r\nHaibunSet=1\r\n");
    EXPECT_EQ(uniformStakes(dayJson(options)), std::set<long long>{4000});
}

} // namespace
} // namespace zefa
