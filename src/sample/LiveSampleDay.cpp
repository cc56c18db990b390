/*
 * Puts a sample day's files back into their state before the races. It deletes the odds, payout
 * and change files, and zeroes the finisher count in each race line. It then rewrites each runner
 * line as a card with final entries and no results, and removes that day's run from each runner's
 * past-run file.
 */
#include "sample/LiveSampleDay.h"

#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "store/DayFileSet.h"
#include "store/PastRuns.h"
#include "store/TextLines.h"

#include <set>

namespace zefa {
namespace {

constexpr char kEntriesFinal = '2'; // data category of the race card once the entries are final

// The fields a race's result fills, as a card leaves them: numbers zero, texts blank.
constexpr Field kZeroRunnerResults[] = {
    SeRecord::ArrivalOrder, SeRecord::FinishPosition, SeRecord::RaceTime,
    {SeRecord::Corners.first, SeRecord::Corners.entries * SeRecord::Corners.entrySize},
    SeRecord::WinOdds, SeRecord::WinPopularity, SeRecord::MainPrizeWon, SeRecord::AddedPrizeWon, SeRecord::Last3FurlongsTime,
};
constexpr Field kBlankRunnerResults[] = {SeRecord::MarginCode, SeRecord::OpponentHorseName, SeRecord::TimeDifference,
                                         SeRecord::RunningStyle};

std::string runnerCard(const std::string& line) {
    // Blank lines come back unchanged.
    if (trimmed(line).empty()) return line;
    std::string card = overwriteAt(line, std::string(1, kEntriesFinal), RaceRecordView::DataCategory.position);
    // The corners block is cleared as one field spanning all its entries.
    for (const Field& field : kZeroRunnerResults) card = overwriteAt(card, std::string(size_t(field.length), '0'), field.position);
    for (const Field& field : kBlankRunnerResults) card = overwriteAt(card, std::string(size_t(field.length), ' '), field.position);
    return card;
}

// The horse's run of the day leaves its past-run file; a file left without runs goes.
void forgetRunOfDay(const ProgramFolder& folder, const std::string& runner, std::string_view date) {
    const auto file = seiFile(folder, fieldOf(runner, SeRecord::HorseId));
    // With no past-run file for the horse, there is nothing to forget.
    if (!file || !std::filesystem::exists(*file)) return;
    std::vector<std::string> runs = loadLines(*file);
    const size_t before = runs.size();
    std::erase_if(runs, [&](const std::string& run) { return fieldOf(run, RaceRecordView::RaceDate) == date; });
    // When the file held no run of that day, it is left unwritten.
    if (runs.size() == before) return;
    if (runs.empty()) std::filesystem::remove(*file);
    else saveLines(*file, runs);
}

} // namespace

void makeLiveSampleDay(const ProgramFolder& folder, const std::string& dayBaseName) {
    const DayFileSet day(folder, dayBaseName);
    for (const DayFile file : {DayFile::WinOdds, DayFile::MorningOdds, DayFile::QuinellaOdds, DayFile::WideOdds, DayFile::ExactaOdds,
                               DayFile::TrioOdds, DayFile::TrifectaOdds, DayFile::Payouts})
        std::filesystem::remove(day.file(file));
    std::filesystem::remove(day.changeFile());
    std::filesystem::remove(day.changeStateFile());

    std::vector<std::string> races = loadLines(day.file(DayFile::Races));
    std::set<std::string> venues;
    std::string date;
    for (std::string& race : races) {
        if (trimmed(race).empty()) continue;
        // The date is taken from the race lines; the last non-blank one decides it.
        date = fieldOf(race, RaRecord::RaceDate);
        race = overwriteAt(race, std::string(size_t(RaRecord::Finishers.length), '0'), RaRecord::Finishers.position);
        // The set holds each venue once, so each runner file is processed once.
        venues.emplace(fieldOf(race, RaRecord::VenueCode));
    }
    saveLines(day.file(DayFile::Races), races);
    for (const std::string& venue : venues) {
        const auto file = day.runnerFile(venue);
        if (!std::filesystem::exists(file)) continue;
        std::vector<std::string> grid = loadLines(file);
        for (std::string& line : grid) {
            // The run is forgotten while the line still holds its results, with the horse id read
            // from it; blank lines skip this step but still pass through runnerCard.
            if (!trimmed(line).empty()) forgetRunOfDay(folder, line, date);
            line = runnerCard(line);
        }
        saveLines(file, grid);
    }
}

} // namespace zefa
