/*
 * Makes up a horse's earlier racing record as SE records, plus RA records for local-track races.
 * runDates picks dates going back from the race. earlierRuns spreads the horse's wins over those
 * dates at random and builds each past race from a copy of the current one. pastResult fills a
 * result for the horse in it. Class conditions follow the wins collected before each run.
 */
#include "sample/PastRunLines.h"

#include "jvdata/Combinations.h"
#include "jvdata/RaceRecord.h"
#include "sample/RaceRecords.h"
#include "sample/RecordText.h"
#include "sample/SampleNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <string_view>

namespace zefa {
namespace {

constexpr int kMostRuns = 10;
constexpr int kMostRunsAtTwo = 3;
constexpr int kLeastWeeksApart = 2, kMostWeeksApart = 6;
constexpr double kLocalRunChance = 0.1;
constexpr std::array<std::string_view, 8> kLocalVenues{"30", "35", "42", "43", "44", "45", "47", "50"};
constexpr std::array<std::string_view, 10> kCentralVenues{"01", "02", "03", "04", "05", "06", "07", "08", "09", "10"};
constexpr std::string_view kNewcomerCondition = "701";

template <size_t N>
std::string_view pick(const std::array<std::string_view, N>& list, SampleRandom& random) {
    return list[size_t(random.between(0, int(N) - 1))];
}

// A past run: a win when `won`, else a place from the horse's ability; the rest around it.
RunnerResult pastResult(const SampleHorse& horse, int field, bool won, SampleRandom& random) {
    RunnerResult r;
    // Raising a uniform draw to exp(0.6 × ability) pulls it towards zero for abler horses, which
    // gives better finishes.
    const double u = std::pow(random.uniform(), std::exp(0.6 * horse.ability));
    // A loss lands between 2 and field. With 10 runners and u = 0.5, int(4.5) = 4, which gives
    // sixth.
    r.finish = won ? 1 : 2 + std::min(field - 2, int(u * (field - 1)));
    r.arrival = r.finish;
    const int seconds = 95 + random.between(-25, 60);
    // 70 to 155 seconds, written as minute, two-digit seconds and tenth: 95 seconds gives "135"
    // and a random tenth digit.
    r.time = digits(seconds / 60, 1) + digits(seconds % 60, 2) + digits(random.between(0, 9), 1);
    r.margin = r.finish == 1 ? "   " : "1  ";
    // Corner positions centre on style × field / 4, so a higher style code runs further back.
    for (int c = 0; c < 4; ++c) r.corners[size_t(c)] = std::clamp(int(horse.style * field / 4.0 + 2 * random.normal()), 1, field);
    r.lastThreeFurlongs = 340 + random.between(0, 60);
    // A loser's difference grows with its place: fifth gives "+010".
    r.timeDifference = r.finish == 1 ? "-002" : "+" + digits(2 * r.finish, 3);
    r.style = char('0' + horse.style);
    r.popularity = std::clamp(r.finish + random.between(-3, 3), 1, field);
    // Odds grow with the square of popularity: third in popularity gives 87 to 117.
    r.winOdds = std::min(9999LL, (long long)(15 + 8 * r.popularity * r.popularity + random.between(0, 30)));
    r.opponent = horseName(random); // the winner, or the runner-up behind a win
    return r;
}

// Dates of the runs, oldest first: a few weeks apart on the race's weekday, the newest before
// `limits.before`, none before the year the horse turned two.
std::vector<DateTime> runDates(const SampleRace& race, const SampleHorse& horse, EarlierRunLimits limits, SampleRandom& random) {
    // At least wins + 1 runs are wanted, capped at ten, so the wins usually fit. The age cut below
    // can still return fewer dates.
    const int wanted = std::max(random.between(1, horse.ageOn(race.date) == 2 ? kMostRunsAtTwo : kMostRuns),
                                std::min(kMostRuns, horse.wins + 1));
    // Back in whole weeks to the limit's week; each run then lies at least two weeks before it.
    const int gap = std::max(0, daysSinceEpoch(race.date) - limits.before);
    // Stepping back in whole weeks keeps the race's weekday. With the race on day 20000 and before
    // at 19990, the gap of 10 steps back to 19993. The first step of two weeks or more then lands
    // at 19979 or earlier, before the limit.
    DateTime date = addDays(race.date, -7 * (gap / 7));
    std::vector<DateTime> dates;
    for (;;) {
        date = addDays(date, -7 * random.between(kLeastWeeksApart, kMostWeeksApart));
        // The date that fails the check is drawn but never kept.
        if (int(dates.size()) == wanted || horse.ageOn(date) < 2) break;
        // Inserting at the front keeps the list oldest first.
        dates.insert(dates.begin(), date);
    }
    return dates;
}

} // namespace

EarlierRecords earlierRuns(const SampleRace& race, int horseIndex, const SampleWorld& world, EarlierRunLimits limits,
                           SampleRandom& random) {
    const SampleHorse& horse = world.horses[size_t(horseIndex)];
    const std::vector<DateTime> dates = runDates(race, horse, limits, random);
    const int runs = int(dates.size());
    std::vector<int> order(static_cast<size_t>(runs));
    std::iota(order.begin(), order.end(), 0);
    // A Fisher–Yates shuffle of the run indices. The first min(wins, runs) of them become the won
    // runs, spread at random over the record.
    for (int i = runs - 1; i > 0; --i) std::swap(order[size_t(i)], order[size_t(random.between(0, i))]);
    std::vector<bool> won(size_t(runs), false);
    for (int i = 0; i < std::min(horse.wins, runs); ++i) won[size_t(order[size_t(i)])] = true;

    EarlierRecords out;
    int winsBefore = 0;
    for (int i = 0; i < runs; ++i) {
        // localOnly forces every run to a local track; otherwise about one run in ten goes there.
        const bool local = limits.localOnly || random.chance(kLocalRunChance);
        // Each past race starts as a copy of the current race, so fields not reset here carry
        // over.
        SampleRace past = race;
        past.date = dates[size_t(i)];
        past.venue = local ? pick(kLocalVenues, random) : pick(kCentralVenues, random);
        past.number = random.between(1, 12);
        past.meetingDay = random.between(1, 8);
        past.name.clear();
        past.grade = " ";
        past.newcomer = false;
        // Jumpers keep the current race's type and condition.
        if (!horse.jumper) {
            past.raceType = horse.ageOn(past.date) == 2 ? std::string(kTwoYearOldRace) : "13";
            // winsBefore counts only wins in older runs, so each run's class reflects the wins
            // collected before it. The horse's first run, when at two, is a newcomer race.
            past.condition = i == 0 && horse.ageOn(past.date) == 2 ? std::string(kNewcomerCondition) : std::string(classCondition(winsBefore));
        }
        const int field = random.between(8, 16);
        // The other runners are default entries; only their count is used.
        past.runners.assign(size_t(field), SampleRunner{});
        SampleRunner runner;
        runner.horse = horseIndex;
        runner.jockey = random.between(0, int(world.jockeys.size()) - 1);
        runner.number = random.between(1, field);
        runner.bracket = bracketOf(field, runner.number);
        runner.carried = carriedWeight(past, horse);
        runner.bodyWeight = std::clamp(horse.bodyWeight + 2 * random.between(-5, 5), 400, 560);
        RunnerResult result = pastResult(horse, field, won[size_t(i)], random);
        // Local runs earn no prize and use the local-race category. Their race also gets an RA
        // record with the field size as finishers.
        result.prize = local ? 0 : placePrize(past, result.finish);
        const char category = local ? kCategoryLocalRace : kCategoryFinalResults;
        out.runs.push_back(seRecord(past, runner, world, result, category));
        if (local) out.localRaces.push_back(raRecord(past, field, category));
        // Counted after the records are written, so a run's own win does not raise its own class.
        winsBefore += won[size_t(i)] ? 1 : 0;
    }
    return out;
}

} // namespace zefa
