/*
 * Keeps the sample's horses in world_.horses and decides which of them run in each race. enter
 * sorts the horses that fit a race by how long they have been ready, takes a share of them and
 * makes new horses for the remaining places. ran records each run, and retire empties the slots of
 * horses whose careers end. Emptied slots keep their index and are reused by newHorse through
 * freeSlots_, so horse indexes held elsewhere stay valid. Earlier runs brought in by new horses
 * gather in earlier_ until takeEarlierRecords hands them over.
 */
#include "sample/HorsePopulation.h"

#include "sample/PastRunLines.h"
#include "sample/RecordText.h"
#include "sample/SampleNames.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace zefa {
namespace {

constexpr int kLeastRestWeeks = 2, kMostRestWeeks = 6;
constexpr int kIdleDaysToRetire = 16 * 7;     // a horse no race has taken for so long leaves
constexpr int kRecordBeforeStartDays = 8 * 7; // horses coming in so soon bring runs from before the first day
constexpr int kOldestFlat = 8, kOldestJumper = 10;
constexpr double kMeanCareer = 10.0;          // starts beyond the least, exponentially spread
constexpr int kLeastCareer = 3, kLongestCareer = 40;
constexpr int kMostWinsComingIn = 6;
constexpr int kMostJumpWinsComingIn = 2;
constexpr int kIdDigits = 5;
constexpr int kIdsPerYear = 100000;           // serial numbers of the horse ids wrap at this

int styleOf(SampleRandom& random) {
    const double u = random.uniform();
    // Styles 1 and 4 each come with a 15 percent chance, and 2 and 3 with 35 percent each.
    return u < 0.15 ? 1 : u < 0.5 ? 2 : u < 0.85 ? 3 : 4;
}

int ageFor(const SampleRace& race, SampleRandom& random) {
    if (race.forTwoYearOlds()) return 2;
    if (race.steeplechase()) return random.between(4, 8);
    // Flat horses are mostly 3 or 4: an |normal| of 1.0 gives 3 + 1 = 4, and the age is capped at
    // 7.
    return std::min(7, 3 + int(std::abs(random.normal()) * 1.5));
}

int winsFor(const SampleRace& race, SampleRandom& random) {
    if (race.steeplechase()) return random.between(0, kMostJumpWinsComingIn);
    const int wins = classWins(race.condition);
    // A class at or above kOpenClassWins brings between that many and six wins; a negative class
    // value gives 0.
    return wins >= kOpenClassWins ? random.between(kOpenClassWins, kMostWinsComingIn) : std::max(0, wins);
}

} // namespace

HorsePopulation::HorsePopulation(SampleWorld& world, const DateTime& firstDay) : world_(world), firstDay_(daysSinceEpoch(firstDay)) {}

bool HorsePopulation::fits(const SampleHorse& horse, const SampleRace& race, int day) const {
    // An empty id marks a freed slot. A horse still resting (readyFrom after the day) or of the
    // other discipline never fits.
    if (horse.id.empty() || horse.readyFrom > day || horse.jumper != race.steeplechase()) return false;
    const int age = horse.ageOn(race.date);
    if (race.forTwoYearOlds() ? age != 2 : age < 3) return false;
    // Wins are capped at the open class, so a horse with more wins still fits open races;
    // steeplechases ignore wins.
    return race.steeplechase() || std::min(horse.wins, kOpenClassWins) == classWins(race.condition);
}

int HorsePopulation::classKey(const SampleRace& race) {
    constexpr int kTwoYearOlds = 10, kJumpers = 20;
    if (race.steeplechase()) return kJumpers;
    // Examples: a jump race gives 20, a two-year-old newcomer race 9, and a flat class-1 race for
    // older horses gives that class's value.
    return (race.forTwoYearOlds() ? kTwoYearOlds : 0) + (race.newcomer ? -1 : classWins(race.condition));
}

std::vector<int> HorsePopulation::enter(const SampleRace& race, int count, int racesLeft, SampleRandom& random) {
    const int day = daysSinceEpoch(race.date);
    struct Ready {
        int horse;
        int since;
        double draw; // breaks ties at random
    };
    std::vector<Ready> ready;
    // Newcomer races take no existing horse, so every runner there is made new.
    if (!race.newcomer) {
        for (int h = 0; h < int(world_.horses.size()); ++h)
            if (fits(world_.horses[size_t(h)], race, day)) ready.push_back({h, world_.horses[size_t(h)].readyFrom, random.uniform()});
        // The earliest readyFrom comes first, so the longest-waiting horses run; the random draw
        // breaks ties.
        std::ranges::sort(ready, [](const Ready& a, const Ready& b) { return a.since != b.since ? a.since < b.since : a.draw < b.draw; });
    }
    // The ready horses are split over the class's remaining races, rounding up: 10 ready horses
    // and 3 races left allow 4 here. The max keeps a racesLeft of 0 from dividing by zero.
    const int share = (int(ready.size()) + racesLeft - 1) / std::max(1, racesLeft);
    std::vector<int> chosen;
    for (size_t i = 0; i < ready.size() && int(chosen.size()) < std::min(count, share); ++i) chosen.push_back(ready[i].horse);
    while (int(chosen.size()) < count) chosen.push_back(newHorse(race, random));
    // The shuffle keeps the order from following waiting time, with new horses at the end.
    for (int i = count - 1; i > 0; --i) std::swap(chosen[size_t(i)], chosen[size_t(random.between(0, i))]);
    // Every chosen horse, new ones included, rests whole weeks from race day before it is ready
    // again.
    for (int h : chosen) world_.horses[size_t(h)].readyFrom = day + 7 * random.between(kLeastRestWeeks, kMostRestWeeks);
    return chosen;
}

int HorsePopulation::newHorse(const SampleRace& race, SampleRandom& random) {
    SampleHorse horse;
    const int age = ageFor(race, random);
    horse.birth = {race.date.year - age, random.between(2, 5), random.between(1, 28)};
    // The serial comes from horsesMade_ and wraps after kIdsPerYear horses.
    horse.id = digits(horse.birth.year, 4) + "1" + digits(horsesMade_++ % kIdsPerYear + 1, kIdDigits);
    horse.name = horseName(random);
    horse.sex = age >= 4 && random.chance(0.08) ? 3 : random.between(1, 2);
    horse.coat = std::array{1, 3, 3, 4, 4, 5, 7}[size_t(random.between(0, 6))];
    horse.trainer = random.between(0, int(world_.trainers.size()) - 1);
    horse.ability = random.normal();
    horse.style = styleOf(random);
    HorseOrigin origin = horseOrigin(random);
    horse.breeder = std::move(origin.breeder);
    horse.birthplace = std::move(origin.birthplace);
    horse.owner = std::move(origin.owner);
    horse.jumper = race.steeplechase();
    horse.bodyWeight = std::clamp(int(470 + 24 * random.normal()), 400, 560);
    // Example: a uniform draw of 0.5 gives -10 ln 0.5 ≈ 6.9, so 3 + 6 = 9 starts; the total is
    // never more than 40.
    horse.careerStarts = std::min(kLongestCareer, kLeastCareer + int(-kMeanCareer * std::log(1.0 - random.uniform())));
    horse.wins = race.newcomer ? 0 : winsFor(race, random);

    // The slot is fixed before earlierRuns, which is given its index.
    int slot = int(world_.horses.size());
    if (freeSlots_.empty()) {
        world_.horses.push_back(std::move(horse));
    } else {
        slot = freeSlots_.back();
        freeSlots_.pop_back();
        world_.horses[size_t(slot)] = std::move(horse);
    }
    if (race.newcomer) return slot;
    const int day = daysSinceEpoch(race.date);
    // Within 56 days of the first sample day the limits use the first day; after that they use the
    // race day, with the flag set.
    const EarlierRunLimits limits = day - firstDay_ <= kRecordBeforeStartDays ? EarlierRunLimits{firstDay_, false}
                                                                                : EarlierRunLimits{day, true};
    EarlierRecords earlier = earlierRuns(race, slot, world_, limits, random);
    SampleHorse& made = world_.horses[size_t(slot)];
    // A horse never brings more wins than runs.
    made.wins = std::min(made.wins, int(earlier.runs.size()));
    made.runs = earlier.runs;
    // The runs stay in the horse's own history and are also moved into earlier_ for
    // takeEarlierRecords.
    for (std::string& run : earlier.runs) earlier_.runs.push_back(std::move(run));
    for (std::string& ra : earlier.localRaces) earlier_.localRaces.push_back(std::move(ra));
    return slot;
}

void HorsePopulation::ran(int horse, std::string run, int finish) {
    SampleHorse& h = world_.horses[size_t(horse)];
    h.runs.push_back(std::move(run));
    // A win moves the horse up a class in fits, and sampleStarts counts toward careerStarts in
    // retire.
    h.wins += finish == 1 ? 1 : 0;
    ++h.sampleStarts;
}

std::vector<SampleHorse> HorsePopulation::retire(const DateTime& date, bool everyone) {
    const int day = daysSinceEpoch(date);
    std::vector<SampleHorse> retired;
    for (int h = 0; h < int(world_.horses.size()); ++h) {
        SampleHorse& horse = world_.horses[size_t(h)];
        if (horse.id.empty()) continue;
        const bool done = everyone || horse.sampleStarts >= horse.careerStarts ||
                          horse.ageOn(date) > (horse.jumper ? kOldestJumper : kOldestFlat) ||
                          horse.readyFrom + kIdleDaysToRetire < day;
        if (!done) continue;
        retired.push_back(std::move(horse));
        // Resetting the slot to an empty SampleHorse frees it without shrinking the vector, so
        // other indexes stay valid.
        horse = SampleHorse{};
        freeSlots_.push_back(h);
    }
    return retired;
}

// Returns everything gathered and leaves earlier_ empty.
EarlierRecords HorsePopulation::takeEarlierRecords() { return std::exchange(earlier_, EarlierRecords{}); }

} // namespace zefa
