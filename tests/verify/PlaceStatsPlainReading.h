/*
 * Reads each day's race records, takes every runner's rank either from the race's O1 record in the
 * day's odds file or from the runner's own SE record, and tallies it against its finish.
 * plainOddsFile derives the odds file's path from the race file's name, and plainNumberAt reads
 * one field as an int. A runner is counted only when its finish and rank are both 1 to 18. The
 * table is filled only for the chosen field size, or for every size when it is 0. A day is counted
 * whenever its year is in range, and a race only when its runner file exists.
 */
#pragma once

// The place statistics read as plainly as they can be: for every race the odds file is opened again
// and scanned from its first record, and the runner file is opened again. The
// calculation reads each file of a day once and must count the same.
#include "jvdata/Cp932.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/VenueTables.h"
#include "store/RecordFile.h"
#include "verify/PlaceStats.h"

#include <string>

namespace zefa::test {

inline int plainNumberAt(std::string_view record, Field f) { return int(fieldNumber(fieldOf(record, f))); }

inline std::filesystem::path plainOddsFile(const std::filesystem::path& raceFile, DayFile odds) {
    std::string name = raceFile.filename().string();
    // Cuts the five characters of ".jvRA" and appends the odds extension, e.g. "2024年01月06日.jvRA"
    // becomes "2024年01月06日" plus that extension.
    return raceFile.parent_path() / (name.substr(0, name.size() - 5) + std::string(dayFileRow(odds).extension));
}

inline PlaceStats plainPlaceStats(const std::filesystem::path& data, const PlaceStatsOptions& options) {
    PlaceStats stats;
    const PlaceRankRow& row = placeRankRow(options.rank);
    for (const auto& day : raceDayFiles(data)) {
        // The first four characters of the name are the year, e.g. 2024. An earlier day is neither
        // opened nor counted.
        if (std::stoi(day.filename().string().substr(0, 4)) < options.fromYear) continue;
        const auto races = readRecords(day, RecordKind::RA).value();
        for (const std::string& race : races) {
            const auto cut = [&](Field f) { return std::string(fieldOf(race, f)); };
            // Ranks start at 0, so a race without an odds record drops every runner at the range
            // check below, yet the race is still counted.
            std::array<int, 18> ranks{};
            if (row.oddsFile && plainNumberAt(race, RaceRecordView::RaceNumber) > 0)
                if (const auto odds = findRaceRecord(plainOddsFile(day, *row.oddsFile), RecordKind::O1, cut(RaceRecordView::VenueCode),
                                                     cut(RaceRecordView::RaceNumber)))
                    for (int h = 1; h <= 18; ++h) ranks[size_t(h - 1)] = plainNumberAt(*odds, row.oddsEntries.field(h, row.oddsField));
            // The runner file is named from the key's date characters plus the venue name, e.g.
            // "2024年01月06日中山.jvSEr".
            const auto grid = data / (cut({12, 4}) + "年" + cut({16, 2}) + "月" + cut({18, 2}) + "日" +
                                      toUtf8(venueName(cut(RaceRecordView::VenueCode), 2)) + ".jvSEr");
            // Skipping here also skips the race counter.
            if (!std::filesystem::exists(grid)) continue;
            const int n = plainNumberAt(race, RaRecord::RegisteredRunners);
            const int raceNumber = plainNumberAt(race, RaceRecordView::RaceNumber);
            const auto lines = readRecords(grid, RecordKind::SE).value();
            // Fields of fewer than 5 or more than 18 runners add no runners, though the race is
            // still counted.
            for (int h = 1; n >= 5 && n <= 18 && h <= n; ++h) {
                // The grid holds 18 lines per race number, e.g. race 3 horse 2 is line (3-1)*18+1
                // = 37; at() throws outside the file.
                const std::string& runner = lines.at(size_t((raceNumber - 1) * 18 + h - 1));
                const int f = plainNumberAt(runner, SeRecord::FinishPosition);
                const int r = row.oddsFile ? ranks[size_t(h - 1)] : plainNumberAt(runner, row.runnerField);
                if (f < 1 || f > 18 || r < 1 || r > 18) continue;
                ++stats.counters.runners;
                // Runners count toward the counter at every field size; only the table is
                // filtered.
                if (options.fieldSize == 0 || options.fieldSize == n) ++stats.counts[size_t(r - 1)][size_t(f - 1)];
            }
            ++stats.counters.races;
        }
        ++stats.counters.days;
    }
    return stats;
}

} // namespace zefa::test
