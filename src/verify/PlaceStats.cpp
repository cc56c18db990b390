/*
 * Counts, across the race-day files of the data folder, how often a runner holding a given rank
 * finished in each counted place. calculatePlaceStats lists the .jvRA files in name order, skips
 * days before fromYear and hands each day to a Calculation. For each day, Calculation reads the
 * races, the runner grid files and, for odds-based ranks, the day's odds file through a per-day
 * DayFiles cache, adding into one PlaceStats. The PlaceRankRow chosen by the options decides the
 * rank source: an odds block when it names an odds file, otherwise a field of the runner record.
 * After each day the progress callback may stop the run, which marks the partial counts as
 * cancelled.
 */
#include "verify/PlaceStats.h"

#include "jvdata/Cp932.h"
#include "jvdata/EnumTable.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/VenueTables.h"
#include "store/RecordFile.h"
#include "store/RunnerGrid.h"

#include <algorithm>
#include <map>

namespace zefa {
namespace {

constexpr std::string_view kRaceFileExtension = ".jvRA";
constexpr std::string_view kRunnerFileExtension = ".jvSEr";
constexpr Field kNoField{1, 0};
constexpr Block kNoBlock{1, 0, 0};

// A row with an odds file takes its ranks from that file's entries block. A row without one takes
// them from the runner field.
constexpr std::array<PlaceRankRow, kPlaceRanks> kRankRows{{
    {PlaceRank::WinMorning, "単勝朝", DayFile::MorningOdds, O1Record::Win, O1Record::WinPopularity, kNoField, false},
    {PlaceRank::WinLatest, "単勝直前", DayFile::WinOdds, O1Record::Win, O1Record::WinPopularity, kNoField, false},
    {PlaceRank::WinFinal, "単勝確定", std::nullopt, kNoBlock, kNoField, SeRecord::WinPopularity, false},
    {PlaceRank::PlaceMorning, "複勝朝", DayFile::MorningOdds, O1Record::Place, O1Record::PlacePopularity, kNoField, false},
    {PlaceRank::PlaceLatest, "複勝直前", DayFile::WinOdds, O1Record::Place, O1Record::PlacePopularity, kNoField, false},
    {PlaceRank::Corner3, "３角", std::nullopt, kNoBlock, kNoField, SeRecord::Corners.field(3, SeRecord::CornerPosition), true},
    {PlaceRank::Corner4, "４角", std::nullopt, kNoBlock, kNoField, SeRecord::Corners.field(4, SeRecord::CornerPosition), true},
}};
// Each row must sit at its enum value's index, so that placeRankRow can index the table by the
// rank directly.
static_assert(rowsFollowTheEnum(kRankRows, &PlaceRankRow::rank));

using Ranks = std::array<int, kCountedPlaces>; // by horse number - 1; 0: no rank

std::string_view cut(std::string_view record, Field f) { return fieldOf(record, f); }
int numberAt(std::string_view record, Field f) { return int(fieldNumber(cut(record, f))); }

// An empty text is not all digits.
bool allDigits(std::string_view text) {
    return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The odds file of the day: the race file's name with the odds file's extension.
std::filesystem::path oddsFileOf(const std::filesystem::path& raceFile, DayFile odds) {
    // Expects the name to end in kRaceFileExtension, as every file listed by raceDayFiles does.
    // For example, "X.jvRA" becomes "X" plus the odds file's extension.
    std::string name = raceFile.filename().string();
    name.resize(name.size() - kRaceFileExtension.size());
    return raceFile.parent_path() / (name + std::string(dayFileRow(odds).extension));
}

// The files of one day, each read once when first needed: opening them again for every race, as a
// plain reading would, reads the same bytes many times over.
class DayFiles {
public:
    // Files are cached by path. A failed read is cached too, as an empty optional, so the same
    // file is not read again and keeps returning nullptr. The returned pointer stays valid while
    // this object lives, because std::map elements do not move.
    const RecordBytes* records(const std::filesystem::path& file, RecordKind kind) {
        auto found = files_.find(file);
        if (found == files_.end()) found = files_.emplace(file, readRecordBytes(file, kind)).first;
        return found->second ? &*found->second : nullptr;
    }

private:
    std::map<std::filesystem::path, std::optional<RecordBytes>> files_;
};

// The ranks of the race's runners from the first odds record of its venue and race number.
Ranks oddsRanks(const PlaceRankRow& row, const RecordBytes* odds, std::string_view race) {
    Ranks ranks{};
    // Without odds, or with no valid race number, every rank stays 0, and readRunners then skips
    // every runner.
    if (!odds || numberAt(race, RaceRecordView::RaceNumber) <= 0) return ranks;
    for (size_t i = 0; i < odds->size(); ++i) {
        const std::string_view record = (*odds)[i];
        if (cut(record, RaceRecordView::VenueCode) != cut(race, RaceRecordView::VenueCode) ||
            cut(record, RaceRecordView::RaceNumber) != cut(race, RaceRecordView::RaceNumber))
            continue;
        // Only the first record that matches venue and race number is used. It fills horse numbers
        // 1 to kCountedPlaces.
        for (int h = 1; h <= kCountedPlaces; ++h) ranks[size_t(h - 1)] = numberAt(record, row.oddsEntries.field(h, row.oddsField));
        break;
    }
    return ranks;
}

// "2024年01月06日中山11R" from the race record.
std::string raceLabel(std::string_view race) {
    const std::string_view monthDay = cut(race, RaceRecordView::MonthDay);
    return toUtf8(cut(race, RaceRecordView::Year)) + "年" + toUtf8(monthDay.substr(0, 2)) + "月" + toUtf8(monthDay.substr(2)) +
           "日" + toUtf8(venueName(cut(race, RaceRecordView::VenueCode), 2)) + toUtf8(cut(race, RaceRecordView::RaceNumber)) + "R";
}

class Calculation {
public:
    Calculation(const std::filesystem::path& dataFolder, const PlaceStatsOptions& options)
        : data_(dataFolder), options_(options), row_(placeRankRow(options.rank)) {}

    // Reads one day; its last race's label.
    std::string readDay(const std::filesystem::path& raceFile) {
        // The cache is local to the day, so each day's files are dropped once the day is read.
        DayFiles files;
        const RecordBytes* races = files.records(raceFile, RecordKind::RA);
        std::string_view lastRace;
        for (size_t i = 0; races && i < races->size(); ++i) {
            const std::string_view race = (*races)[i];
            const Ranks fromOdds =
                row_.oddsFile ? oddsRanks(row_, files.records(oddsFileOf(raceFile, *row_.oddsFile), RecordKind::O1), race) : Ranks{};
            const auto gridFile = raceRunnerFile(data_, race);
            const RecordBytes* grid = gridFile ? files.records(*gridFile, RecordKind::SE) : nullptr;
            // A race whose runner file is missing or unreadable counts neither as a race nor as
            // its runners.
            if (!grid) continue;
            readRunners(race, *grid, fromOdds);
            lastRace = race;
            ++stats_.counters.races;
        }
        ++stats_.counters.days;
        // An empty label means no race of the day was read.
        return lastRace.empty() ? std::string() : raceLabel(lastRace);
    }

    PlaceStats& stats() { return stats_; }

private:
    void readRunners(std::string_view race, const RecordBytes& grid, const Ranks& fromOdds) {
        const int runners = numberAt(race, RaRecord::RegisteredRunners);
        // A race outside the allowed field sizes is skipped completely, including from the runner
        // counter.
        if (runners < kFewestRunners || runners > kMostRunners) return;
        // A fieldSize of 0 counts every size. The runner counter grows whatever the filter is, but
        // the place table grows only for matching field sizes.
        const bool counted = options_.fieldSize == 0 || options_.fieldSize == runners;
        const int raceNumber = numberAt(race, RaceRecordView::RaceNumber);
        for (int h = 1; h <= runners; ++h) {
            const auto line = runnerGridLine(raceNumber, h);
            // runnerGridLine gives the line of this race and horse in the grid file. A missing
            // line, or one past the file's end, skips the runner.
            if (!line || size_t(*line) >= grid.size()) continue;
            const std::string_view runner = grid[size_t(*line)];
            const int finish = numberAt(runner, SeRecord::FinishPosition);
            const int rank = row_.oddsFile ? fromOdds[size_t(h - 1)] : numberAt(runner, row_.runnerField);
            // Both values must lie in 1 to kCountedPlaces. A finish of 0, or a rank of 0 for a
            // horse the odds gave nothing for, skips the runner.
            if (finish < 1 || finish > kCountedPlaces || rank < 1 || rank > kCountedPlaces) continue;
            ++stats_.counters.runners;
            if (counted) ++stats_.counts[size_t(rank - 1)][size_t(finish - 1)];
        }
    }

    std::filesystem::path data_;
    PlaceStatsOptions options_;
    // The reference points into kRankRows, which has static storage, so it stays valid for the
    // whole calculation.
    const PlaceRankRow& row_;
    PlaceStats stats_;
};

} // namespace

const std::array<PlaceRankRow, kPlaceRanks>& placeRankRows() { return kRankRows; }

const PlaceRankRow& placeRankRow(PlaceRank rank) { return kRankRows[size_t(rank)]; }

std::optional<PlaceRank> placeRankNamed(std::string_view name) {
    for (const auto& row : kRankRows)
        if (row.name == name) return row.rank;
    return std::nullopt;
}

std::vector<std::filesystem::path> raceDayFiles(const std::filesystem::path& dataFolder) {
    std::vector<std::filesystem::path> files;
    std::error_code error;
    // A directory error ends the listing quietly, and the files found so far are still returned.
    for (std::filesystem::directory_iterator it(dataFolder, error), end; !error && it != end; it.increment(error)) {
        std::error_code kindError;
        if (it->path().filename().string().ends_with(kRaceFileExtension) && it->is_regular_file(kindError))
            files.push_back(it->path());
    }
    // Sorted so that days are read in file-name order.
    std::sort(files.begin(), files.end());
    return files;
}

std::optional<std::filesystem::path> raceRunnerFile(const std::filesystem::path& dataFolder, std::string_view race) {
    const std::string_view year = cut(race, RaceRecordView::Year), monthDay = cut(race, RaceRecordView::MonthDay);
    // Year and month-day must be exactly four digits each before they go into a file name.
    if (year.size() != 4 || monthDay.size() != 4 || !allDigits(year) || !allDigits(monthDay)) return std::nullopt;
    const std::string day = std::string(year) + "年" + std::string(monthDay.substr(0, 2)) + "月" +
                            std::string(monthDay.substr(2, 2)) + "日";
    // The venue name comes from the venue table, never from the record's bytes.
    return dataFolder / (day + toUtf8(venueName(cut(race, RaceRecordView::VenueCode), 2)) + std::string(kRunnerFileExtension));
}

std::optional<PlaceStats> calculatePlaceStats(const std::filesystem::path& dataFolder, const PlaceStatsOptions& options,
                                              const PlaceStatsProgress& progress) {
    const auto days = raceDayFiles(dataFolder);
    // No day files gives nullopt, which callers can tell apart from a run that counted nothing.
    if (days.empty()) return std::nullopt;
    Calculation calculation(dataFolder, options);
    for (const auto& day : days) {
        // The year is read from the first four characters of the day file's name.
        if (fieldNumber(day.filename().string().substr(0, 4)) < options.fromYear) continue;
        const std::string label = calculation.readDay(day);
        // A false return from progress marks the stats cancelled and stops the loop. The counts
        // gathered so far are still returned.
        if (progress && !progress(calculation.stats().counters, label)) {
            calculation.stats().cancelled = true;
            break;
        }
    }
    return calculation.stats();
}

} // namespace zefa
