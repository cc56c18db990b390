/*
 * Tests calculatePlaceStats over days written by writeStatsDay, together with the grid and
 * clipboard text built from its counts, the runner file path built from a race record, and the
 * table of rank kinds. The fixture holds a temporary program folder. calculate runs the
 * calculation and expects a result, and tableSum adds up every cell of the count table. The cases
 * cover the rates and counts per rank kind, the field size filter, which rank kinds open the odds
 * files, the year cutoff, missing runner and odds files, a malformed race file, and cancelling
 * through the progress callback.
 */
#include "verify/PlaceStats.h"
#include "verify/PlaceStatsGrid.h"

#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "jvdata/RaRecord.h"
#include "jvdata/VenueTables.h"
#include "sample/SampleData.h"
#include "store/RecordFile.h"
#include "support/TempFolder.h"
#include "verify/PlaceStatsFixture.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::StatsRace;
using test::StatsRunner;
using test::writeStatsDay;

// Seven kinds; loops over these check every kind, odds-based and runner-based alike.
constexpr PlaceRank kAllRanks[] = {PlaceRank::WinMorning, PlaceRank::WinLatest, PlaceRank::WinFinal, PlaceRank::PlaceMorning,
                                   PlaceRank::PlaceLatest, PlaceRank::Corner3, PlaceRank::Corner4};

// A race of five runners ranked 1 … 5 in horse-number order, the favourite finishing `favouriteFinish`
// and the others taking the remaining places in order.
StatsRace fiveRunners(int number, int favouriteFinish) {
    // The favourite is always horse 1, e.g. fiveRunners(n, 3) gives finishes 3, 1, 2, 4, 5 for
    // ranks 1 to 5.
    StatsRace race{number, {{favouriteFinish, 1}}};
    for (int place = 1, rank = 2; place <= 5; ++place)
        if (place != favouriteFinish) race.runners.push_back({place, rank++});
    return race;
}

class PlaceStatsTest : public ::testing::Test {
protected:
    std::filesystem::path home() const { return folder_.path() / "home"; }
    std::filesystem::path data() const { return ProgramFolder(home()).data(); }
    // An empty result becomes zero stats, so the later checks fail on their values instead of
    // dereferencing nothing.
    PlaceStats calculate(PlaceRank rank, int fromYear = 2003, int fieldSize = 0) const {
        const auto stats = calculatePlaceStats(data(), {fromYear, rank, fieldSize});
        EXPECT_TRUE(stats);
        return stats.value_or(PlaceStats{});
    }
    static std::int64_t tableSum(const PlaceStats& stats) {
        std::int64_t sum = 0;
        for (const auto& places : stats.counts)
            for (const auto count : places) sum += count;
        return sum;
    }
    // 40 favourites over four days of ten races: 10 won, 8 second, 6 third, 16 fourth.
    void writeFortyFavourites() const {
        int race = 0;
        for (const char* date : {"20240106", "20240107", "20240113", "20240114"}) {
            std::vector<StatsRace> races;
            for (int number = 1; number <= 10; ++number, ++race)
                races.push_back(fiveRunners(number, race < 10 ? 1 : race < 18 ? 2 : race < 24 ? 3 : 4));
            writeStatsDay(home(), date, races);
        }
    }
    // Any later read of the file fails, which shows whether the calculation opened it.
    void breakFile(const std::filesystem::path& file) const { saveFileWhole(file, "not a record\r\n"); }

    test::TempFolder folder_;
};

TEST_F(PlaceStatsTest, RatesOfARankAndOfARankNoRunnerHadForEveryRankKind) {
    writeFortyFavourites();
    // Because the fixture gives every runner the same rank in every source, each kind must yield
    // the same table.
    for (const PlaceRank rank : kAllRanks) {
        SCOPED_TRACE(std::string(placeRankRow(rank).name));
        const PlaceStats stats = calculate(rank);
        EXPECT_EQ(stats.counters.days, 4);
        EXPECT_EQ(stats.counters.races, 40);
        // 40 races of five runners each.
        EXPECT_EQ(stats.counters.runners, 200);
        const CellGrid grid = placeStatsGrid(stats.counts, rank);
        const auto column = [&](int c) {
            std::vector<std::string> texts;
            for (int row = 1; row <= 3; ++row) texts.push_back(grid.rows[size_t(row)][size_t(c)].text);
            return texts;
        };
        // Rank 1: won 10/40 = 25.00, top two (10+8)/40 = 45.00, top three 24/40 = 60.00.
        EXPECT_THAT(column(1), ::testing::ElementsAre(" 25.00", " 45.00", " 60.00"));
        // No runner had rank 6, yet its rates show 0.00 rather than blank.
        EXPECT_THAT(column(6), ::testing::ElementsAre("  0.00", "  0.00", "  0.00"));
        EXPECT_EQ(grid.rows[kFirstPlaceRow][1].text, "    10");
        EXPECT_EQ(grid.rows[kFirstPlaceRow + 3][1].text, "    16");
        EXPECT_EQ(grid.rows[kFirstPlaceRow][6].text, "     0");
        // Corner kinds label their columns as positions, the others as popularities.
        EXPECT_EQ(grid.rows[0][1].text, placeRankRow(rank).corner ? " 1位" : " 1人気");
    }
}

TEST_F(PlaceStatsTest, FieldSizeFilterCountsTheRunnersOfOtherSizesButLeavesThemOutOfTheTable) {
    StatsRace six = fiveRunners(2, 1);
    six.runners.push_back({6, 6});
    StatsRace tooMany = fiveRunners(3, 1);
    tooMany.registered = 19; // no runner of a field beyond 18 counts
    StatsRace tooFew{4, {{1, 1}, {2, 2}, {3, 3}, {4, 4}}};
    // Counted runners are 5 + 6 = 11; the 19-registered race and the four-runner race add none,
    // but all four races count.
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1), six, tooMany, tooFew});
    struct Case {
        int fieldSize;
        std::int64_t inTable;
    };
    // The table holds all 11 at size 0, only the matching race at 5 or 6, and nothing at 7.
    for (const Case c : {Case{0, 11}, Case{5, 5}, Case{6, 6}, Case{7, 0}}) {
        SCOPED_TRACE(c.fieldSize);
        const PlaceStats stats = calculate(PlaceRank::WinFinal, 2003, c.fieldSize);
        EXPECT_EQ(stats.counters.races, 4);
        EXPECT_EQ(stats.counters.runners, 11);
        EXPECT_EQ(tableSum(stats), c.inTable);
    }
    // Item 0 means every field size, and the last item means 18.
    EXPECT_EQ(kFieldSizeItems[1], "５頭");
    EXPECT_EQ(fieldSizeOfItem(1), 5);
    EXPECT_EQ(fieldSizeOfItem(0), 0);
    EXPECT_EQ(fieldSizeOfItem(int(kFieldSizeItems.size()) - 1), 18);
}

TEST_F(PlaceStatsTest, OnlyTheOddsRanksOpenTheOddsFiles) {
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1)});
    const DayFileSet day(ProgramFolder(home()), "2024年01月06日");
    // Both odds files are broken, so any kind that reads them throws.
    breakFile(day.file(DayFile::MorningOdds));
    breakFile(day.file(DayFile::WinOdds));
    for (const PlaceRank rank : kAllRanks) {
        SCOPED_TRACE(std::string(placeRankRow(rank).name));
        if (placeRankRow(rank).oddsFile)
            EXPECT_THROW(calculatePlaceStats(data(), {2003, rank, 0}), Error);
        else
            EXPECT_EQ(calculate(rank).counters.runners, 5);
    }
}

TEST_F(PlaceStatsTest, ADayBeforeTheYearIsNeitherOpenedNorCounted) {
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1)});
    // A malformed race file on a day of 2023.
    breakFile(data() / "2023年12月28日.jvRA");
    // With 2024 as the first year the broken day is skipped unopened; with 2023 it is read and the
    // calculation throws.
    EXPECT_EQ(calculate(PlaceRank::WinFinal, 2024).counters.days, 1);
    EXPECT_THROW(calculatePlaceStats(data(), {2023, PlaceRank::WinFinal, 0}), Error);
}

TEST_F(PlaceStatsTest, ARaceWithoutItsRunnerFileIsNotCounted) {
    StatsRace elsewhere = fiveRunners(1, 1);
    elsewhere.venue = "09";
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1), elsewhere});
    // Only the runner file of venue 09 is removed.
    std::filesystem::remove(DayFileSet(ProgramFolder(home()), "2024年01月06日").runnerFile("09"));
    const PlaceStats stats = calculate(PlaceRank::WinFinal);
    // The day still counts, but only the venue 06 race and its five runners do.
    EXPECT_EQ(stats.counters.days, 1);
    EXPECT_EQ(stats.counters.races, 1);
    EXPECT_EQ(stats.counters.runners, 5);
}

TEST_F(PlaceStatsTest, ARaceWithoutItsOddsCountsButAddsNoRunnersToTheOddsRanks) {
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1)}, test::StatsOdds::None);
    // The first day has no odds files, and the second day's odds cover race 2 only.
    writeStatsDay(home(), "20240107", {fiveRunners(1, 1)});
    // The second day's odds files hold another race only.
    const DayFileSet second(ProgramFolder(home()), "2024年01月07日");
    const std::string other = test::statsOddsRecord(test::raceKeyOf("20240107", "06", 2), fiveRunners(2, 1).runners);
    saveFileWhole(second.file(DayFile::MorningOdds), other);
    saveFileWhole(second.file(DayFile::WinOdds), other);
    for (const PlaceRank rank : kAllRanks) {
        SCOPED_TRACE(std::string(placeRankRow(rank).name));
        const PlaceStats stats = calculate(rank);
        EXPECT_EQ(stats.counters.races, 2);
        // Both races count for every kind, but the odds kinds find no rank for any runner and add
        // none, while the others add all ten.
        EXPECT_EQ(stats.counters.runners, placeRankRow(rank).oddsFile ? 0 : 10);
    }
}

TEST_F(PlaceStatsTest, ARaceFileOfAnotherRecordLengthIsRefusedNamingIt) {
    writeStatsDay(home(), "20240106", {fiveRunners(1, 1)});
    const auto file = data() / "2024年01月06日.jvRA";
    // Appends a line too short for an RA record.
    saveFileWhole(file, *readFileIfExists(file) + "RA short\r\n");
    try {
        calculatePlaceStats(data(), {2003, PlaceRank::WinFinal, 0});
        FAIL() << "no error";
    } catch (const Error& error) {
        // The error names the offending file.
        EXPECT_THAT(error.what(), ::testing::HasSubstr(file.string()));
    }
}

TEST_F(PlaceStatsTest, NoRaceFileGivesNothingAndProgressComesOncePerDayAndCanStop) {
    std::filesystem::create_directories(data());
    // A folder with only a .jvHR file has no race day, so the calculation gives no result.
    saveFileWhole(data() / "2024年01月06日.jvHR", "");
    EXPECT_FALSE(calculatePlaceStats(data(), {}));

    writeStatsDay(home(), "20240106", {fiveRunners(1, 1), fiveRunners(11, 2)});
    writeStatsDay(home(), "20240107", {fiveRunners(1, 1)});
    std::vector<std::string> seen;
    // Returning false from the callback stops the run after its first call.
    const auto stats = calculatePlaceStats(data(), {}, [&](const PlaceStatsCounters& counters, std::string_view label) {
        seen.push_back(placeStatsCountersText(counters) + " " + std::string(label));
        return false;
    });
    ASSERT_TRUE(stats);
    EXPECT_TRUE(stats->cancelled);
    // The single report carries the first day's totals, 1 day, 2 races and 10 runners, labelled
    // with that day's last race; the second day is never reported.
    EXPECT_THAT(seen, ::testing::ElementsAre("取込データ数：1開催日/2レース/10頭 2024年01月06日中山11R"));
}

TEST(PlaceStatsRunnerFile, ARaceRecordNamesOnlyAFileOfTheDataFolder) {
    const std::filesystem::path data = "/home/z/Data";
    // Only the key part of the record varies between these cases.
    const auto fileOf = [&](std::string_view key) { return raceRunnerFile(data, test::raRecord(key)); };
    EXPECT_EQ(fileOf("2024010606010111"), data / "2024年01月06日中山.jvSEr");
    // An unknown venue code yields blanks in place of the venue name.
    EXPECT_EQ(fileOf("20240106ZZ010111"), data / "2024年01月06日    .jvSEr");
    // Any key whose date characters are not all digits yields no file, as does a record too short
    // to hold a key.
    for (const std::string_view key : {"../.010606010111", "2024/./.06010111", "    010606010111", "2024\x83\x4e" "0606010111"})
        EXPECT_FALSE(fileOf(key)) << key;
    EXPECT_FALSE(raceRunnerFile(data, "RA"));
}

TEST(PlaceStatsGrid, LabelsFormatsAndClipboardText) {
    PlaceCounts counts{};
    // Only rank 18 finishing 18 is filled, so its cell lies in the last row and last column.
    counts[17][17] = 123456;
    const CellGrid grid = placeStatsGrid(counts, PlaceRank::Corner4);
    ASSERT_EQ(grid.rows.size(), size_t(kPlaceStatsRows));
    ASSERT_EQ(grid.columns, kPlaceStatsColumns);
    std::vector<std::string> labels;
    for (const auto& row : grid.rows) labels.push_back(row[0].text);
    EXPECT_THAT(labels, ::testing::ElementsAre("", "勝率", "連対率", "複勝率", "", " 1着", " 2着", " 3着", " 4着", " 5着", " 6着", " 7着",
                                               " 8着", " 9着", "10着", "11着", "12着", "13着", "14着", "15着", "16着", "17着", "18着"));
    EXPECT_EQ(grid.rows[0][18].text, "18位");
    EXPECT_EQ(grid.rows[22][18].text, "123456");
    // Rank 18 never finished in the top three, so its top-three rate is 0.00.
    EXPECT_EQ(grid.rows[3][18].text, "  0.00");
    // Row 4 is blank apart from its empty label.
    for (int c = 1; c < kPlaceStatsColumns; ++c) EXPECT_EQ(grid.rows[4][size_t(c)].text, "");

    const std::string text = placeStatsClipboardText(grid);
    // The text opens with a line break, then the header row with its empty corner cell.
    EXPECT_TRUE(text.starts_with("\r\n\t 1位\t 2位"));
    // One line break leads, and every row ends with one.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), kPlaceStatsRows + 1);
    // Cells within a row are joined by tabs, with no tab after the last cell.
    EXPECT_EQ(std::count(text.begin(), text.end(), '\t'), kPlaceStatsRows * (kPlaceStatsColumns - 1));
    EXPECT_TRUE(text.ends_with("18着\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t     0\t"
                               "     0\t     0\t     0\t     0\t123456\r\n"));
}

TEST(PlaceStatsRanks, NamesOfTheRankKinds) {
    // Every row's name maps back to its kind, and an unknown name gives none.
    for (const auto& row : placeRankRows()) EXPECT_EQ(placeRankNamed(row.name), row.rank);
    EXPECT_FALSE(placeRankNamed("複勝確定"));
    // Pins the field positions the rank kinds read.
    EXPECT_EQ(placeRankRow(PlaceRank::WinMorning).oddsEntries.field(2, placeRankRow(PlaceRank::WinMorning).oddsField).position, 58);
    EXPECT_EQ(placeRankRow(PlaceRank::PlaceLatest).oddsEntries.field(2, placeRankRow(PlaceRank::PlaceLatest).oddsField).position, 290);
    EXPECT_EQ(placeRankRow(PlaceRank::Corner3).runnerField.position, 356);
}

} // namespace
} // namespace zefa
