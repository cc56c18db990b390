// The calculation reads each file of a day once; the plain reading below opens the odds file and the
// runner file again for every race and scans the odds file from its first record. Both must count
// the same.
#include "verify/PlaceStats.h"

#include "jvdata/Cp932.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/VenueTables.h"
#include "sample/SampleData.h"
#include "store/RecordFile.h"
#include "support/TempFolder.h"
#include "verify/PlaceStatsFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

int numberAt(std::string_view record, Field f) { return int(fieldNumber(fieldOf(record, f))); }

std::filesystem::path plainOddsFile(const std::filesystem::path& raceFile, DayFile odds) {
    std::string name = raceFile.filename().string();
    return raceFile.parent_path() / (name.substr(0, name.size() - 5) + std::string(dayFileRow(odds).extension));
}

PlaceStats plainPlaceStats(const std::filesystem::path& data, const PlaceStatsOptions& options) {
    PlaceStats stats;
    const PlaceRankRow& row = placeRankRow(options.rank);
    for (const auto& day : raceDayFiles(data)) {
        if (std::stoi(day.filename().string().substr(0, 4)) < options.fromYear) continue;
        const auto races = readRecords(day, RecordKind::RA).value();
        for (const std::string& race : races) {
            const auto cut = [&](Field f) { return std::string(fieldOf(race, f)); };
            std::array<int, 18> ranks{};
            if (row.oddsFile && numberAt(race, RaceRecordView::RaceNumber) > 0)
                if (const auto odds = findRaceRecord(plainOddsFile(day, *row.oddsFile), RecordKind::O1, cut(RaceRecordView::VenueCode),
                                                     cut(RaceRecordView::RaceNumber)))
                    for (int h = 1; h <= 18; ++h) ranks[size_t(h - 1)] = numberAt(*odds, row.oddsEntries.field(h, row.oddsField));
            const auto grid = data / (cut({12, 4}) + "年" + cut({16, 2}) + "月" + cut({18, 2}) + "日" +
                                      toUtf8(venueName(cut(RaceRecordView::VenueCode), 2)) + ".jvSEr");
            if (!std::filesystem::exists(grid)) continue;
            const int n = numberAt(race, RaRecord::RegisteredRunners);
            const int raceNumber = numberAt(race, RaceRecordView::RaceNumber);
            for (int h = 1; n >= 5 && n <= 18 && h <= n; ++h) {
                const std::string runner = readRecords(grid, RecordKind::SE).value().at(size_t((raceNumber - 1) * 18 + h - 1));
                const int f = numberAt(runner, SeRecord::FinishPosition);
                const int r = row.oddsFile ? ranks[size_t(h - 1)] : numberAt(runner, row.runnerField);
                if (f < 1 || f > 18 || r < 1 || r > 18) continue;
                ++stats.counters.runners;
                if (options.fieldSize == 0 || options.fieldSize == n) ++stats.counts[size_t(r - 1)][size_t(f - 1)];
            }
            ++stats.counters.races;
        }
        ++stats.counters.days;
    }
    return stats;
}

void expectSameAsPlainReading(const std::filesystem::path& data, int fromYear) {
    for (const auto& rankRow : placeRankRows())
        for (const int fieldSize : {0, 10, 16}) {
            SCOPED_TRACE(std::string(rankRow.name) + " " + std::to_string(fieldSize));
            const PlaceStatsOptions options{fromYear, rankRow.rank, fieldSize};
            const auto fast = calculatePlaceStats(data, options);
            ASSERT_TRUE(fast);
            const PlaceStats plain = plainPlaceStats(data, options);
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
    ASSERT_EQ(raceDayFiles(data).size(), 2u);
    expectSameAsPlainReading(data, 2003);
    EXPECT_GT(calculatePlaceStats(data, {2003, PlaceRank::PlaceMorning, 0})->counters.runners, 500);
}

TEST(PlaceStatsReading, TakesTheFirstOddsRecordOfARaceAsThePlainReadingDoes) {
    test::TempFolder folder;
    const test::StatsRace race{3, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}};
    test::writeStatsDay(folder / "home", "20240106", {race});
    // Odds files stored by other programs may hold a race twice and in any order.
    const DayFileSet day(ProgramFolder(folder / "home"), "2024年01月06日");
    const std::string key = test::statsRaceKey("20240106", race);
    const std::string odds = test::statsOddsRecord(test::raceKeyOf("20240106", "06", 4), race.runners) +
                             test::statsOddsRecord(key, {{0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}}) +
                             test::statsOddsRecord(key, race.runners);
    saveFileWhole(day.file(DayFile::MorningOdds), odds);
    expectSameAsPlainReading(ProgramFolder(folder / "home").data(), 2024);
    EXPECT_EQ(calculatePlaceStats(ProgramFolder(folder / "home").data(), {2024, PlaceRank::PlaceMorning, 0})->counts[4][0], 1);
}

} // namespace
} // namespace zefa
