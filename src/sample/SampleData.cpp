#include "sample/SampleData.h"

#include "sample/HorsePopulation.h"
#include "sample/OddsModel.h"
#include "sample/RaceRecords.h"
#include "sample/RaceResult.h"
#include "sample/RecordText.h"
#include "sample/SampleArchive.h"
#include "sample/SampleCard.h"
#include "sample/SampleFeed.h"
#include "sample/SampleMasterFeed.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaceRecord.h"
#include "store/ChangeFiles.h"
#include "store/DayBaseName.h"
#include "store/DayFileSet.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"

#include <cmath>
#include <map>

namespace zefa {
namespace {

// How sharply ability turns into chances, and how far the market and the morning stray from it.
constexpr double kAbilityWeight = 1.1;
constexpr double kMarketError = 0.35;
constexpr double kPlaceMarketError = 0.2;
constexpr double kMorningError = 0.3;
constexpr double kMorningPlaceError = 0.45;
constexpr std::string_view kMorningOddsTime = "0930";
// The post-time change: on the last day, this race of the first venue starts later.
constexpr int kDelayedRace = 8;
constexpr int kDelayMinutes = 10;
constexpr int kDelayAnnouncedBefore = 40;
constexpr int kFeedHour = 18; // accumulated data of a race day is there by the evening

struct RaceMarkets {
    std::vector<double> truth;
    Market latest;
    Market morning;
};

RaceMarkets marketsOf(const SampleRace& race, const SampleWorld& world, SampleRandom& random) {
    const size_t n = race.runners.size() + 1;
    std::vector<double> truth(n, 0.0), win(n, 0.0), place(n, 0.0), morningWin(n, 0.0), morningPlace(n, 0.0);
    for (const SampleRunner& runner : race.runners) {
        if (runner.scratched) continue;
        const double ability = world.horses[size_t(runner.horse)].ability;
        const size_t h = size_t(runner.number);
        truth[h] = std::exp(kAbilityWeight * ability);
        win[h] = truth[h] * std::exp(kAbilityWeight * kMarketError * random.normal());
        place[h] = win[h] * std::exp(kPlaceMarketError * random.normal());
        morningWin[h] = win[h] * std::exp(kMorningError * random.normal());
        morningPlace[h] = morningWin[h] * std::exp(kMorningPlaceError * random.normal());
    }
    return {truth, Market(win, place, race.registered()), Market(morningWin, morningPlace, race.registered())};
}

std::string mmdd(const DateTime& d) { return digits(d.month, 2) + digits(d.day, 2); }

// The lines of every file of one day, built in memory with the store's rules and saved once each,
// and the day's records as they came.
struct DayLines {
    std::map<DayFile, std::vector<std::string>> perRace;
    std::map<std::string, std::vector<std::string>> grids; // by venue code
    std::vector<std::string> records;
};

void addRace(DayLines& day, const SampleRace& race, HorsePopulation& population, bool predicted, SampleRandom& random) {
    const SampleWorld& world = population.world();
    const RaceMarkets markets = marketsOf(race, world, random);
    RaceResult result = drawResult(race, world, markets.truth, random);
    const TypeOdds& win = markets.latest.odds(BetType::Win);
    for (const SampleRunner& runner : race.runners) {
        RunnerResult& r = result.byHorse[size_t(runner.number)];
        r.winOdds = win.low[size_t(runner.number - 1)];
        r.popularity = win.popularity[size_t(runner.number - 1)];
        r.prize = placePrize(race, r.finish);
        r.addedPrize = addedPrize(race, r.finish);
        const int opponent = r.finish == 1 ? result.order[1] : result.order[0];
        r.opponent = runner.scratched ? "" : world.horses[size_t(race.runners[size_t(opponent - 1)].horse)].name;
    }
    const auto add = [&](DayFile file, std::string record, const UpdateRule& rule) {
        keyedReplace(day.perRace[file], normalised(storedLineOf(record)), rule);
        if (file != DayFile::MorningOdds) day.records.push_back(std::move(record));
    };
    add(DayFile::Races, raRecord(race, int(result.order.size()), kCategoryFinalResults), kRaceFileRule);
    add(DayFile::Payouts, hrRecord(race, markets.latest, result), kPayoutFileRule);
    const std::string announced = mmdd(race.date) + race.postTime;
    constexpr std::pair<DayFile, RecordKind> kOddsFiles[] = {
        {DayFile::WinOdds, RecordKind::O1},    {DayFile::QuinellaOdds, RecordKind::O2}, {DayFile::WideOdds, RecordKind::O3},
        {DayFile::ExactaOdds, RecordKind::O4}, {DayFile::TrioOdds, RecordKind::O5},     {DayFile::TrifectaOdds, RecordKind::O6}};
    for (const auto& [file, kind] : kOddsFiles) add(file, oddsRecord(kind, race, markets.latest, announced), kRaceFileRule);
    add(DayFile::MorningOdds, oddsRecord(RecordKind::O1, race, markets.morning, mmdd(race.date) + std::string(kMorningOddsTime)),
        kRaceFileRule);
    // Predicted odds are written as imported: one line per race in race order.
    if (predicted) day.perRace[DayFile::PredictedOdds].push_back(storedLineOf(yozLine(race, markets.morning, random)));
    auto& grid = day.grids[race.venue];
    if (grid.empty()) grid = blankRunnerGrid();
    for (const SampleRunner& runner : race.runners) {
        const RunnerResult& ran = result.byHorse[size_t(runner.number)];
        std::string se = seRecord(race, runner, world, ran, kCategoryFinalResults);
        grid[size_t(*runnerGridLine(race.number, runner.number))] = storedLineOf(se);
        day.records.push_back(se);
        population.ran(runner.horse, std::move(se), ran.finish);
    }
}

// One post-time change on the day, stored as the change fetch stores it.
std::string delayOneRace(const DayFileSet& files, const std::vector<SampleRace>& races) {
    const SampleRace& race = races[size_t(kDelayedRace - 1)];
    const std::string tc = tcRecord(race, addMinutes(race.postTime, kDelayMinutes),
                                    mmdd(race.date) + addMinutes(race.postTime, -kDelayAnnouncedBefore));
    storeChangeLine(files.changeFile(), storedLineOf(tc));
    return tc;
}

// Earlier runs as the import receives them: the local races, then the runs.
std::vector<std::string> recordsOf(EarlierRecords earlier) {
    std::vector<std::string> records = std::move(earlier.localRaces);
    for (std::string& run : earlier.runs) records.push_back(std::move(run));
    return records;
}

DateTime atHour(const DateTime& date, int hour) { return {date.year, date.month, date.day, hour, 0, 0}; }

} // namespace

SampleSummary makeSample(const SampleOptions& options) {
    SampleRandom random(options.seed);
    SampleWorld world = sampleWorld(random, options.end);
    const ProgramFolder folder(options.home);
    std::filesystem::create_directories(folder.data());
    std::filesystem::create_directories(folder.chg());
    SampleSummary summary;
    const std::vector<DateTime> dates = raceDates(options.end, options.days);
    if (dates.empty()) return summary;
    HorsePopulation population(world, dates.front());
    std::vector<std::string> masters; // kept only for the feed
    std::vector<std::string>* const feedMasters = options.feed ? &masters : nullptr;
    // Each day is saved when it is done, with the files of the horses that retire after it.
    for (size_t d = 0; d < dates.size(); ++d) {
        const bool last = d + 1 == dates.size();
        const std::vector<SampleRace> races = raceDay(population, random, dates[d]);
        EarlierRecords earlier = population.takeEarlierRecords();
        DayLines day;
        const bool predicted = d % 2 == 0; // predicted odds for every other day only
        for (const SampleRace& race : races) {
            addRace(day, race, population, predicted, random);
            summary.runners += race.registered();
        }
        const DayFileSet files(folder, dayBaseName(dates[d]));
        FileLines saved;
        for (auto& [file, lines] : day.perRace) saved[files.file(file)] = std::move(lines);
        for (auto& [venue, grid] : day.grids) saved[files.runnerFile(venue)] = std::move(grid);
        addLocalRaces(saved, folder, earlier.localRaces);
        for (const SampleHorse& horse : population.retire(dates[d], last)) summary.horseFiles += addHorseFiles(saved, folder, horse, world, feedMasters);
        if (last) addPersonMasters(saved, folder, world, options.end.year, random, feedMasters);
        saveAll(saved);
        if (last) day.records.push_back(delayOneRace(files, races));
        if (options.feed) {
            // The earlier runs of the horses that come in: before the first day in a file of their
            // own, later at the head of their day's file.
            std::vector<std::string> records = recordsOf(std::move(earlier));
            if (d == 0) {
                writeFeedFile(*options.feed, addDays(atHour(dates.front(), 0), -1), "past", records);
                records.clear();
            }
            records.insert(records.end(), std::make_move_iterator(day.records.begin()), std::make_move_iterator(day.records.end()));
            writeFeedFile(*options.feed, atHour(dates[d], kFeedHour), "day", records);
        }
        summary.days.push_back(files.dayBaseName());
        summary.races += int(races.size());
    }
    // The feed's masters: every horse, jockey and trainer as the program folder keeps them at the end.
    if (options.feed) writeMasterFeedFile(*options.feed, addDays(atHour(dates.front(), 0), -1), masters);
    return summary;
}

} // namespace zefa
