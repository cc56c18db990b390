/*
 * Builds small sample program folders and reads every file back through the record views to check
 * that they agree. The checks cover race records and runner grids, payouts against finishers, the
 * order of odds combinations, past-run and local-race archives, masters, post-time changes and
 * predicted odds. One test serves a sample through FeedJvLink and rebuilds the files an import
 * would make, for comparison with the written ones. The last test checks that the output depends
 * only on the seed. Each test makes its own temporary folders.
 */
#include "acquire/FeedJvLink.h"
#include "jvdata/Clock.h"
#include "jvdata/Combinations.h"
#include "jvdata/HrRecord.h"
#include "jvdata/KsChRecords.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/TcRecord.h"
#include "jvdata/UmRecord.h"
#include "jvdata/YozLine.h"
#include "sample/SampleData.h"
#include "store/DayBaseName.h"
#include "store/DayFileSet.h"
#include "store/MasterFiles.h"
#include "store/PastRuns.h"
#include "store/RaceDayReader.h"
#include "store/RecordFile.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zefa {
namespace {

SampleSummary makeTwoDays(const std::filesystem::path& home, std::uint64_t seed) {
    // Makes two sample days from the seed, ending on the fixed end day, with no feed folder.
    return makeSample({home, seed, 2, {2026, 12, 6}, std::nullopt});
}

std::vector<std::string> records(const std::filesystem::path& file, RecordKind kind) {
    // A file that does not read as records of the kind adds a failure and yields an empty list, so
    // the caller goes on.
    auto read = readRecords(file, kind);
    EXPECT_TRUE(read) << file;
    return read ? *read : std::vector<std::string>{};
}

// The combination of entry k as the 組番 digits JV-Data writes.
std::string digitsOf(BetType type, int k, int width) {
    std::string text;
    const Combination combination = combinationAt(type, k);
    // When width is not 1, numbers below 10 get a leading 0, so 3 and 12 give "0312". At width 1
    // the digits are bare.
    for (int n : combination.numbers()) text += (width == 1 ? "" : n < 10 ? "0" : "") + std::to_string(n);
    return text;
}

template <class View>
void expectOrdinalOrder(const std::filesystem::path& file, RecordKind kind, BetType type, int width) {
    for (const std::string& record : records(file, kind)) {
        const View view(record);
        // Blank combinations are skipped. Every other entry k must carry the k-th combination of
        // combinationAt, which shows that the records list combinations in ordinal order.
        for (int k = 1; k <= View::ordinals(); ++k) {
            if (trimmed(view.combination(k)).empty()) continue;
            ASSERT_EQ(view.combination(k), digitsOf(type, k, width)) << file << " " << k;
        }
    }
}

TEST(SampleData, EveryFileReadsBackThroughTheViewsAndHoldsTogether) {
    test::TempFolder folder;
    const SampleSummary made = makeTwoDays(folder.path(), 7);
    // Two day names in the program's folder form, the earlier first.
    ASSERT_EQ(made.days, (std::vector<std::string>{"2026年12月05日", "2026年12月06日"}));
    const ProgramFolder home(folder.path());
    for (const std::string& dayName : made.days) {
        const DayFileSet day(home, dayName);
        const auto races = records(day.file(DayFile::Races), RecordKind::RA);
        ASSERT_GE(races.size(), 24u);
        std::map<std::string, std::set<int>> finishers; // by venue and race number
        std::map<std::string, int> lastRunDate;
        for (const std::string& ra : races) {
            const RaRecord race(ra);
            const auto grid = records(day.runnerFile(race.venueCode()), RecordKind::SE);
            ASSERT_EQ(grid.size(), 216u);
            int runners = 0;
            for (int h = 1; h <= 18; ++h) {
                const SeRecord runner(grid[size_t((race.raceNumber() - 1) * 18 + h - 1)]);
                // A slot with horse number 0 is empty.
                if (runner.horseNumber() == 0) continue;
                ++runners;
                EXPECT_EQ(runner.horseNumber(), h);
                // The venue code plus race number text is the same key the payout loop builds from
                // each HrRecord.
                const std::string key = std::string(race.venueCode()) + std::string(race.field(RaRecord::RaceNumber));
                if (runner.number(SeRecord::FinishPosition) > 0) finishers[key].insert(h);
                // The horse's past-run file holds this run as the import stores it, and no other run of that day.
                const std::string stored = normalised(grid[size_t((race.raceNumber() - 1) * 18 + h - 1)]);
                const auto runs = records(*seiFile(home, runner.horseId()), RecordKind::SE);
                EXPECT_EQ(std::ranges::count(runs, stored, [](const std::string& run) { return normalised(run); }), 1);
                EXPECT_EQ(std::ranges::count_if(runs, [&](const std::string& run) { return SeRecord(run).field(SeRecord::RaceDate) == race.field(RaRecord::RaceDate); }), 1);
            }
            EXPECT_EQ(runners, race.registeredRunners());
            EXPECT_GE(runners, 8);
        }
        for (const std::string& hr : records(day.file(DayFile::Payouts), RecordKind::HR)) {
            const HrRecord payouts(hr);
            const auto& paid = finishers[std::string(payouts.venueCode()) + std::string(payouts.field(HrRecord::RaceNumber))];
            ASSERT_FALSE(paid.empty());
            // Two places paid below eight starters, three (four in a dead heat for third) otherwise.
            int places = 0;
            for (int n = 1; n <= HrRecord::entries(HrRecord::PayoutBlock::Place); ++n) places += payouts.paid(HrRecord::PayoutBlock::Place, n) ? 1 : 0;
            // The number of horses with a positive finish position serves as the starter count.
            EXPECT_TRUE(paid.size() < 8 ? places == 2 : places == 3 || places == 4) << paid.size() << " starters, " << places;
            for (const auto block : {HrRecord::PayoutBlock::Win, HrRecord::PayoutBlock::Place, HrRecord::PayoutBlock::Quinella,
                                     HrRecord::PayoutBlock::QuinellaPlace, HrRecord::PayoutBlock::Exacta, HrRecord::PayoutBlock::Trio,
                                     HrRecord::PayoutBlock::Trifecta})
                for (int n = 1; n <= HrRecord::entries(block); ++n) {
                    if (!payouts.paid(block, n)) continue;
                    EXPECT_GE(payouts.payout(block, n), 100);
                    const std::string_view combination = payouts.combination(block, n);
                    // The combination is read as two-digit horse numbers, and each one must have
                    // finished that race.
                    for (size_t at = 0; at < combination.size(); at += 2)
                        EXPECT_TRUE(paid.contains(int(fieldNumber(combination.substr(at, 2))))) << combination;
                }
        }
        for (const std::string& o1 : records(day.file(DayFile::WinOdds), RecordKind::O1)) {
            const O1Record odds(o1);
            for (int k = 1; k <= 36; ++k) {
                if (trimmed(odds.bracketQuinellaCombination(k)).empty()) continue;
                // The 36 bracket quinella entries use width 1, one digit per bracket.
                EXPECT_EQ(odds.bracketQuinellaCombination(k), digitsOf(BetType::BracketQuinella, k, 1));
            }
        }
        // There is one morning win-odds record per race.
        EXPECT_EQ(records(day.file(DayFile::MorningOdds), RecordKind::O1).size(), races.size());
        // The other odds files all use two-digit horse numbers.
        expectOrdinalOrder<O2Record>(day.file(DayFile::QuinellaOdds), RecordKind::O2, BetType::Quinella, 2);
        expectOrdinalOrder<O3Record>(day.file(DayFile::WideOdds), RecordKind::O3, BetType::Wide, 2);
        expectOrdinalOrder<O4Record>(day.file(DayFile::ExactaOdds), RecordKind::O4, BetType::Exacta, 2);
        expectOrdinalOrder<O5Record>(day.file(DayFile::TrioOdds), RecordKind::O5, BetType::Trio, 2);
        expectOrdinalOrder<O6Record>(day.file(DayFile::TrifectaOdds), RecordKind::O6, BetType::Trifecta, 2);
    }
}

TEST(SampleData, PastRunsAndLocalRacesReadBackFromTheArchives) {
    test::TempFolder folder;
    const SampleSummary made = makeTwoDays(folder.path(), 5);
    const ProgramFolder home(folder.path());
    int horseFiles = 0, localRaces = 0;
    // Each regular file under sei() is a horse's past-run file, and its stem must be the horse id
    // of every run in it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.sei())) {
        if (!entry.is_regular_file()) continue;
        ++horseFiles;
        const auto runs = records(entry.path(), RecordKind::SE);
        ASSERT_FALSE(runs.empty());
        // Up to ten runs from before the sample, then the sample's own.
        EXPECT_LE(std::ranges::count_if(runs, [](const std::string& run) { return SeRecord(run).field(SeRecord::RaceDate) < "20261205"; }), 10);
        for (size_t i = 0; i < runs.size(); ++i) {
            const SeRecord run(runs[i]);
            EXPECT_EQ(entry.path().stem().string(), run.horseId());
            if (i == 0) continue;
            EXPECT_LT(SeRecord(runs[i - 1]).field(SeRecord::RaceDate), run.field(SeRecord::RaceDate));
        }
    }
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.seir())) {
        if (!entry.is_regular_file()) continue;
        for (const std::string& ra : records(entry.path(), RecordKind::RA)) {
            const RaRecord race(ra);
            // Every race in the local-race archive has a venue code from "30" up, compared as
            // text.
            EXPECT_GE(race.venueCode(), "30");
            ++localRaces;
        }
    }
    // The count of horse files must match the count that makeSample reports.
    EXPECT_EQ(horseFiles, made.horseFiles);
    EXPECT_GT(localRaces, 0);
}

// Horses run again over the sample's weeks: every run of a past-run file on a sample day is the
// line of that day's runner grid, every other central run lies before the sample, every local run
// has its race in the local-race archive; the day load finds the stored races of past runs.
TEST(SampleData, PastRunsComeFromTheStoredDaysWithTheirRaces) {
    test::TempFolder folder;
    const SampleSummary made = makeSample({folder.path(), 4, 12, {2026, 12, 6}, std::nullopt});
    const ProgramFolder home(folder.path());
    std::map<std::string, std::string> dayNames; // by yyyymmdd
    for (const std::string& day : made.days)
        dayNames[std::string(RaRecord(records(DayFileSet(home, day).file(DayFile::Races), RecordKind::RA).front()).field(RaRecord::RaceDate))] = day;
    // The earliest sample date; central runs before it belong to the history from before the
    // sample.
    const std::string first = dayNames.begin()->first;
    std::map<std::filesystem::path, std::vector<std::string>> grids;
    int sampleRuns = 0, horsesRunningAgain = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home.sei())) {
        if (!entry.is_regular_file()) continue;
        int ownRuns = 0;
        for (const std::string& line : records(entry.path(), RecordKind::SE)) {
            const SeRecord run(line);
            const std::string date(run.field(SeRecord::RaceDate));
            // A run with a venue code from "30" up is not a grid line. Its race must be in the
            // local-race archive of its date and venue, with the same race number.
            if (run.venueCode() >= "30") {
                const auto races = records(*seirFile(home, date, run.venueCode()), RecordKind::RA);
                EXPECT_TRUE(std::ranges::any_of(races, [&](const std::string& ra) { return RaRecord(ra).raceNumber() == run.raceNumber(); })) << line;
                continue;
            }
            if (date < first) continue;
            ASSERT_TRUE(dayNames.contains(date)) << line;
            const auto file = DayFileSet(home, dayNames[date]).runnerFile(run.venueCode());
            // Each runner file is read once and kept in grids for later runs of that day and
            // venue.
            auto [grid, added] = grids.try_emplace(file);
            if (added) grid->second = records(file, RecordKind::SE);
            // The stored run must equal the normalised grid line at (race - 1) * 18 + horse - 1.
            EXPECT_EQ(normalised(grid->second[size_t((run.raceNumber() - 1) * 18 + run.horseNumber() - 1)]), line);
            ++ownRuns;
        }
        sampleRuns += ownRuns;
        horsesRunningAgain += ownRuns >= 2;
    }
    // Summed over all horse files, the sample-day runs must equal made.runners.
    EXPECT_EQ(sampleRuns, made.runners);
    EXPECT_GT(horsesRunningAgain, 500);

    const DayFileSet last(home, made.days.back());
    RaceDayStore store;
    // The reader fills store one slot at a time: readRaces gives the race count, readRunners loads
    // a slot, then past runs and their races are read for each runner.
    RaceDayReader reader(home, last, store);
    int runners = 0, fromStoredDays = 0;
    const int races = reader.readRaces();
    for (int slot = 0; slot < races; ++slot) {
        ASSERT_TRUE(reader.readRunners(slot));
        // h is a 0-based runner index into pastRuns and pastRaces.
        for (int h = 0; h < store.slot(slot).registeredRunners(); ++h) {
            reader.readPastRuns(slot, h);
            reader.readPastRaces(slot, h);
            ++runners;
            // Entry [0] of each runner's past runs is checked, and only if it is dated on a sample
            // day.
            const SeRecord run(store.slot(slot).pastRuns[size_t(h)][0]);
            if (!dayNames.contains(std::string(run.field(SeRecord::RaceDate)))) continue;
            const RaRecord race(store.slot(slot).pastRaces[size_t(h)][0]);
            EXPECT_EQ(race.field(RaRecord::RaceKey), run.field(SeRecord::RaceKey));
            EXPECT_GT(race.registeredRunners(), 0);
            if (run.number(SeRecord::FinishPosition) > 0) {
                // A run with a finish position must name an opponent horse.
                EXPECT_NE(trimmed(run.field(SeRecord::OpponentHorseName)), ""); // the winner
            }
            ++fromStoredDays;
        }
    }
    // For more than half of the runners, the checked past run must come from a stored sample day.
    EXPECT_GT(fromStoredDays * 2, runners);
}

TEST(SampleData, MastersChangeAndPredictedOddsReadBack) {
    test::TempFolder folder;
    const SampleSummary made = makeTwoDays(folder.path(), 9);
    const ProgramFolder home(folder.path());
    const DayFileSet first(home, made.days.front()), last(home, made.days.back());
    // A runner of the first race has a horse master, and its jockey and trainer theirs.
    const auto races = records(first.file(DayFile::Races), RecordKind::RA);
    const RaRecord race(races.front());
    const auto grid = records(first.runnerFile(race.venueCode()), RecordKind::SE);
    const SeRecord runner(grid.front());
    const auto horses = records(*horseMasterFile(home, runner.horseId()), RecordKind::UM);
    // The horse master found by the runner's horse id must hold exactly one UM record, with the
    // runner's horse name.
    ASSERT_EQ(horses.size(), 1u);
    const UmRecord horse(horses.front());
    EXPECT_EQ(horse.field(UmRecord::HorseName), runner.field(SeRecord::HorseName));
    int runs = 0;
    // The finish counts of group 1, places 1 to 6, must add up to at least one run.
    for (int p = 1; p <= 6; ++p) runs += horse.finishCount(1, p);
    EXPECT_GE(runs, 1);
    const auto jockeys = records(*jockeyMasterFile(home, runner.field(SeRecord::JockeyCode)), RecordKind::KS);
    EXPECT_TRUE(std::ranges::any_of(jockeys, [&](const std::string& ks) { return KsRecord(ks).jockeyCode() == runner.field(SeRecord::JockeyCode); }));
    const auto trainers = records(*trainerMasterFile(home, runner.field(SeRecord::TrainerCode)), RecordKind::CH);
    EXPECT_TRUE(std::ranges::any_of(trainers, [&](const std::string& ch) { return ChRecord(ch).trainerCode() == runner.field(SeRecord::TrainerCode); }));
    // One post-time change on the last day, of a race that is there.
    const auto changes = records(last.changeFile(), RecordKind::TC);
    ASSERT_EQ(changes.size(), 1u);
    const TcRecord change(changes.front());
    // The changed race is found by venue and race number in the last day's race file. Its post
    // time must be the change's old time, and the new time must be later.
    const auto changed = findRaceRecord(last.file(DayFile::Races), RecordKind::RA, change.venueCode(), change.field(TcRecord::RaceNumber));
    ASSERT_TRUE(changed);
    EXPECT_EQ(RaRecord(*changed).postTime(), change.oldPostTime());
    EXPECT_GT(change.newPostTime(), change.oldPostTime());
    // Predicted odds for the first day, not for the second.
    const auto predicted = records(first.file(DayFile::PredictedOdds), RecordKind::Yoz);
    ASSERT_EQ(predicted.size(), races.size());
    EXPECT_TRUE(YozLine(predicted.front()).jvDataVenueCoding());
    // Only the first day has a predicted-odds file.
    EXPECT_FALSE(std::filesystem::exists(last.file(DayFile::PredictedOdds)));
}

TEST(SampleData, TheFeedServesTheSameRecordsToTheImport) {
    test::TempFolder home, feed;
    makeSample({home.path(), 2, 2, {2026, 12, 6}, feed.path()});
    // A fixed clock after the sample days.
    FixedClock clock({2026, 12, 7, 9, 0, 0});
    FeedJvLink link(feed.path(), clock);
    ASSERT_EQ(link.JVInit("UNKNOWN"), 0);
    const JvOpenResult opened = link.JVOpen("RACE", "20261101000000", 1);
    ASSERT_EQ(opened.code, 0);
    EXPECT_EQ(opened.readCount, 3); // the earlier runs, then the two days
    const ProgramFolder folder(home.path());
    // The past-run archives and the race, payout and odds files as the import makes them.
    std::map<std::filesystem::path, std::vector<std::string>> imported;
    const auto dayFile = [&](std::string_view record, DayFile file) {
        return DayFileSet(folder, dayBaseName(*parseDateTime(fieldOf(record, RaceRecordView::RaceDate)))).file(file);
    };
    std::map<std::string, int> kinds;
    // JVRead is called with the same argument until it returns code 0. A negative code is skipped
    // without looking at a record.
    for (JvReadResult read = link.JVRead(110000); read.code != 0; read = link.JVRead(110000)) {
        if (read.code < 0) continue;
        const auto kind = recordKindOf(read.record);
        ASSERT_TRUE(kind);
        // Each record served must have its kind's full length.
        EXPECT_EQ(int(read.record.size()), recordLength(*kind));
        ++kinds[std::string(read.record.substr(0, 2))];
        const std::string line = normalised(storedLineOf(read.record));
        // Local and overseas races are archived. Their SE runs, and final-result SE runs, go to
        // past-run files by horse id.
        const bool archived = read.record[2] == kCategoryLocalRace || read.record[2] == kCategoryOverseasRace;
        if (*kind == RecordKind::SE && (archived || read.record[2] == kCategoryFinalResults))
            keyedReplace(imported[*seiFile(folder, fieldOf(line, SeRecord::HorseId))], line, kPastRunFileRule);
        if (*kind == RecordKind::RA && archived)
            keyedReplace(imported[*seirFile(folder, fieldOf(line, RaRecord::RaceDate), fieldOf(line, RaRecord::VenueCode))], line,
                         kPastRunFileRule);
        // Races that are not archived go to the day's race file, HR records to payouts, and O6
        // records to trifecta odds.
        if (*kind == RecordKind::RA && !archived) keyedReplace(imported[dayFile(line, DayFile::Races)], line, kRaceFileRule);
        if (*kind == RecordKind::HR) keyedReplace(imported[dayFile(line, DayFile::Payouts)], line, kPayoutFileRule);
        if (*kind == RecordKind::O6) keyedReplace(imported[dayFile(line, DayFile::TrifectaOdds)], line, kRaceFileRule);
    }
    int archives = 0;
    for (const auto& [file, lines] : imported) {
        // Each file the import would make must equal the sample's file, line for line.
        EXPECT_EQ(loadLines(file), lines) << file;
        // Files outside folder.data() are archives. Each is counted here, and below one is
        // subtracted for every regular file under sei and seir, so 0 means the counts are equal.
        archives += file.parent_path() != folder.data();
    }
    for (const auto& folderOfArchive : {folder.sei(), folder.seir()})
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folderOfArchive)) archives -= entry.is_regular_file();
    EXPECT_EQ(archives, 0); // the program folder has no past-run file the import would not make
    const auto races = [&](const std::string& day) { return int(readRecords(DayFileSet(folder, day).file(DayFile::Races), RecordKind::RA)->size()); };
    // kinds counts the served records by their first two characters.
    EXPECT_GE(kinds["RA"], races("2026年12月05日") + races("2026年12月06日")); // and the local races of earlier runs
    EXPECT_EQ(kinds["O6"], races("2026年12月05日") + races("2026年12月06日"));
    EXPECT_EQ(kinds["TC"], 1);
    // More than eight SE records are served per RA on average.
    EXPECT_GT(kinds["SE"], kinds["RA"] * 8);
}

std::map<std::string, std::string> allFiles(const std::filesystem::path& root) {
    std::map<std::string, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file()) files[std::filesystem::relative(entry.path(), root).string()] = *readFileIfExists(entry.path());
    return files;
}

TEST(SampleData, TheSameSeedGivesTheSameBytes) {
    test::TempFolder first, second, other;
    makeTwoDays(first.path(), 3);
    makeTwoDays(second.path(), 3);
    makeTwoDays(other.path(), 4);
    const auto files = allFiles(first.path());
    EXPECT_GT(files.size(), 100u);
    // The same seed must give the same paths and bytes, and another seed must differ somewhere.
    EXPECT_TRUE(files == allFiles(second.path()));
    EXPECT_FALSE(files == allFiles(other.path()));
}

} // namespace
} // namespace zefa
