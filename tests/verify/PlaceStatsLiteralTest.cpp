/*
 * Checks that calculatePlaceStats, which reads each day's files once, counts exactly what the
 * per-race plain reading of PlaceStatsPlainReading.h counts. expectSameAsPlainReading runs both
 * readings for every rank kind and several field sizes and compares the count table and all three
 * counters. One test uses the generated sample days; the other writes a morning odds file that
 * holds a record of another race and then two records of the tested race.
 */
#include "verify/PlaceStats.h"

#include "sample/SampleData.h"
#include "support/TempFolder.h"
#include "verify/PlaceStatsFixture.h"
#include "verify/PlaceStatsPlainReading.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

void expectSameAsPlainReading(const std::filesystem::path& data, int fromYear) {
    for (const auto& rankRow : placeRankRows())
        for (const int fieldSize : {0, 10, 16}) {
            SCOPED_TRACE(std::string(rankRow.name) + " " + std::to_string(fieldSize));
            const PlaceStatsOptions options{fromYear, rankRow.rank, fieldSize};
            const auto fast = calculatePlaceStats(data, options);
            // An ASSERT inside this helper only leaves the helper, so the calling test goes on to
            // its own checks.
            ASSERT_TRUE(fast);
            const PlaceStats plain = test::plainPlaceStats(data, options);
            EXPECT_EQ(fast->counts, plain.counts);
            EXPECT_EQ(fast->counters.days, plain.counters.days);
            EXPECT_EQ(fast->counters.races, plain.counters.races);
            EXPECT_EQ(fast->counters.runners, plain.counters.runners);
        }
}

TEST(PlaceStatsReading, CountsAsThePlainReadingOverTheSampleDays) {
    test::TempFolder folder;
    makeSample({folder / "home", 1, 2, {2026, 12, 6}, std::nullopt});
    const auto data = ProgramFolder(folder / "home").data();
    // Two race days must exist, or the comparison would pass on empty tables.
    ASSERT_EQ(raceDayFiles(data).size(), 2u);
    expectSameAsPlainReading(data, 2003);
    // A nonzero runner count shows that the equal tables actually hold data.
    EXPECT_GT(calculatePlaceStats(data, {2003, PlaceRank::PlaceMorning, 0})->counters.runners, 500);
}

TEST(PlaceStatsReading, TakesTheFirstOddsRecordOfARaceAsThePlainReadingDoes) {
    test::TempFolder folder;
    // Five runners whose finish equals their rank.
    const test::StatsRace race{3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
    test::writeStatsDay(folder / "home", "20240106", {race});
    // Odds files stored by other programs may hold a race twice and in any order.
    const DayFileSet day(ProgramFolder(folder / "home"), "2024年01月06日");
    const std::string key = test::statsRaceKey("20240106", race);
    // Horse 1 wins; the first record of race 3 ranks it 5, the second ranks it 1.
    const std::string odds = test::statsOddsRecord(test::raceKeyOf("20240106", "06", 4), race.runners) +
                             test::statsOddsRecord(key, {{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}) +
                             test::statsOddsRecord(key, race.runners);
    saveFileWhole(day.file(DayFile::MorningOdds), odds);
    expectSameAsPlainReading(ProgramFolder(folder / "home").data(), 2024);
    // The winner lands in rank row 5, finish column 1, so the first matching record was used; the
    // second record would have put it in counts[0][0].
    EXPECT_EQ(calculatePlaceStats(ProgramFolder(folder / "home").data(), {2024, PlaceRank::PlaceMorning, 0})->counts[4][0], 1);
}

} // namespace
} // namespace zefa
