#pragma once

#include "jvdata/DateTime.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/SeRecord.h"
#include "store/DayBaseName.h"
#include "store/DayFileSet.h"
#include "store/RunnerGrid.h"
#include "store/WholeFile.h"
#include "support/ImportRecords.h"

#include <map>
#include <string>
#include <vector>

namespace zefa::test {

// Race days for the place statistics: every runner has one rank, which stands in its record (final
// win popularity, third and fourth corner) and in the race's morning and latest odds records (win
// and place popularity), so that every rank kind counts it the same.
struct StatsRunner {
    int finish;
    int rank;
};

struct StatsRace {
    int number;
    std::vector<StatsRunner> runners; // horse numbers 1, 2, … in order
    std::string venue = "06";
    int registered = 0; // 0: as many as runners
};

enum class StatsOdds { Both, None };

inline std::string statsRaceKey(std::string_view date, const StatsRace& race) { return raceKeyOf(date, race.venue, race.number); }

inline std::string statsOddsRecord(std::string_view key, const std::vector<StatsRunner>& runners) {
    LineBuilder odds(RecordKind::O1);
    odds.raceKey(key);
    for (int h = 1; h <= int(runners.size()); ++h) {
        const std::string rank = twoDigits(runners[size_t(h - 1)].rank);
        odds.put(O1Record::Win.field(h, O1Record::WinPopularity).position, rank);
        odds.put(O1Record::Place.field(h, O1Record::PlacePopularity).position, rank);
    }
    return odds.record();
}

// The day (yyyymmdd) in the program folder `home`: its race file, a runner grid per venue and, unless
// told otherwise, both odds files.
inline void writeStatsDay(const std::filesystem::path& home, std::string_view date, const std::vector<StatsRace>& races,
                          StatsOdds odds = StatsOdds::Both) {
    std::filesystem::create_directories(ProgramFolder(home).data());
    const DayFileSet day(ProgramFolder(home), dayBaseName(*parseDateTime(date)));
    std::string raceFile, oddsFile;
    std::map<std::string, std::vector<std::string>> grids;
    for (const StatsRace& race : races) {
        const std::string key = statsRaceKey(date, race);
        raceFile += raRecord(key, '7', race.registered ? race.registered : int(race.runners.size()));
        oddsFile += statsOddsRecord(key, race.runners);
        auto& grid = grids.try_emplace(race.venue, blankRunnerGrid()).first->second;
        for (int h = 1; h <= int(race.runners.size()); ++h) {
            const StatsRunner& runner = race.runners[size_t(h - 1)];
            const std::string rank = twoDigits(runner.rank);
            placeRunner(grid, LineBuilder(RecordKind::SE)
                                  .raceKey(key)
                                  .put(SeRecord::HorseNumber.position, twoDigits(h))
                                  .put(SeRecord::FinishPosition.position, twoDigits(runner.finish))
                                  .put(SeRecord::WinPopularity.position, rank)
                                  .put(SeRecord::Corners.field(3, SeRecord::CornerPosition).position, rank)
                                  .put(SeRecord::Corners.field(4, SeRecord::CornerPosition).position, rank)
                                  .line());
        }
    }
    saveFileWhole(day.file(DayFile::Races), raceFile);
    for (const auto& [venue, lines] : grids) {
        std::string bytes;
        for (const auto& line : lines) bytes += line + "\r\n";
        saveFileWhole(day.runnerFile(venue), bytes);
    }
    if (odds == StatsOdds::None) return;
    saveFileWhole(day.file(DayFile::MorningOdds), oddsFile);
    saveFileWhole(day.file(DayFile::WinOdds), oddsFile);
}

} // namespace zefa::test
