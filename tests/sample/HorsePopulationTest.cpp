#include "jvdata/FixedText.h"
#include "jvdata/SeRecord.h"
#include "sample/HorsePopulation.h"
#include "sample/SampleCard.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace zefa {
namespace {

constexpr int kWeeksOfComingWithCentralRuns = 8;

// Forty race days of the population alone, every race won by its horse number 1.
TEST(HorsePopulation, HorsesRunAgainAtTheirClassAfterARestAndRetire) {
    SampleRandom random(3);
    SampleWorld world = sampleWorld(random, {2026, 12, 6});
    const std::vector<DateTime> dates = raceDates({2026, 12, 6}, 40);
    const int firstDay = daysSinceEpoch(dates.front());
    HorsePopulation population(world, dates.front());
    std::map<std::string, int> lastRun; // day of the last run, by horse id
    std::set<std::string> retired;
    int runners = 0, reruns = 0, comingWithLocalRuns = 0;
    for (const DateTime& date : dates) {
        const int day = daysSinceEpoch(date);
        const std::vector<SampleRace> races = raceDay(population, random, date);
        for (const SampleRace& race : races) {
            for (const SampleRunner& runner : race.runners) {
                const SampleHorse& horse = world.horses[size_t(runner.horse)];
                const std::string where = horse.id + " " + formatDateTime(date, "yyyymmdd") + " " + race.venue + " " + std::to_string(race.number);
                ++runners;
                EXPECT_FALSE(retired.contains(horse.id)) << where;
                EXPECT_EQ(horse.jumper, race.steeplechase()) << where;
                EXPECT_EQ(horse.ageOn(date) == 2, race.forTwoYearOlds()) << where;
                EXPECT_EQ(race.newcomer, horse.runs.empty()) << where;
                if (!race.newcomer && !race.steeplechase()) {
                    EXPECT_EQ(std::min(horse.wins, kOpenClassWins), classWins(race.condition)) << where;
                }
                if (const auto last = lastRun.find(horse.id); last != lastRun.end()) {
                    EXPECT_GE(day - last->second, 14) << where;
                    ++reruns;
                } else {
                    // Earlier runs of a horse that comes in: before the first day in the first
                    // weeks, at local tracks later.
                    const bool late = day - firstDay > 7 * kWeeksOfComingWithCentralRuns;
                    const std::string before = formatDateTime(late ? date : dates.front(), "yyyymmdd");
                    for (const std::string& run : horse.runs) {
                        const SeRecord earlier(run);
                        EXPECT_LT(earlier.field(SeRecord::RaceDate), before) << where;
                        if (late) {
                            EXPECT_GE(earlier.venueCode(), "30") << where;
                        }
                    }
                    comingWithLocalRuns += day - firstDay > 7 * kWeeksOfComingWithCentralRuns && !horse.runs.empty();
                }
                lastRun[horse.id] = day;
            }
        }
        // Runs are recorded once the day's races are drawn, as the sample does.
        for (const SampleRace& race : races)
            for (const SampleRunner& runner : race.runners) population.ran(runner.horse, "run", runner.number == 1 ? 1 : 2);
        for (const SampleHorse& horse : population.retire(date)) retired.insert(horse.id);
    }
    EXPECT_GT(reruns, runners / 2);
    EXPECT_GT(retired.size(), 100u);
    EXPECT_GT(comingWithLocalRuns, 0);
    EXPECT_LT(world.horses.size(), lastRun.size()); // new horses take the places of retired ones
}

} // namespace
} // namespace zefa
