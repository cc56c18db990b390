/*
 * Generates the sample racing calendar. sampleWorld makes the jockeys and trainers. raceDates
 * lists the weekend days up to an end date. raceDay builds each venue's twelve races from a fixed
 * programme, with a Saturday steeplechase and a Sunday G3 at the first venue, and then draws
 * runners from the horse population. Every choice comes from the one SampleRandom passed in, taken
 * in call order.
 */
#include "sample/SampleCard.h"

#include "jvdata/Combinations.h"
#include "jvdata/FixedText.h"
#include "sample/HorsePopulation.h"
#include "sample/RecordText.h"
#include "sample/SampleNames.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <map>
#include <numeric>
#include <string_view>

namespace zefa {
namespace {

constexpr int kJockeys = 60;
constexpr int kTrainers = 50;
// Venue v rides jockeys v*20 … v*20+19; with at most three venues this uses all 60.
constexpr int kJockeysPerVenue = 20; // each venue of a day has its own riders
constexpr int kRacesPerVenue = 12;
// Race n at venue v posts 30(n-1) + 10v minutes after 09:50, so race 12 at the third venue posts
// 350 minutes later, at 15:40.
constexpr std::string_view kFirstPostTime = "0950";
constexpr int kMinutesBetweenRaces = 30;
constexpr int kMinutesBetweenVenues = 10;
// At most one runner is scratched in a race, and newcomer races have none.
constexpr double kScratchChance = 0.12;

// The venues of a weekend, in turn.
constexpr std::array<std::array<std::string_view, 3>, 4> kWeekendVenues{{
    {"06", "09", ""}, {"05", "08", "10"}, {"06", "09", "07"}, {"05", "08", ""}}};
// Left-handed venues get track codes 11 (turf) and 23 (dirt), the others 17 and 24.
constexpr std::array<std::string_view, 3> kLeftHandedVenues{"04", "05", "07"};

// One race of a venue's programme, by race number.
struct ProgrammeRow {
    std::string_view raceType;   // 11 2歳, 13 3歳以上
    std::string_view condition;  // 701 新馬, 703 未勝利, 005/010/016 1勝/2勝/3勝クラス, 999 オープン
    int distance;
    bool turf;
    std::string_view grade;      // E 特別, L リステッド; blank for an ordinary race
    std::string_view suffix;     // of the special race's name
    std::string_view symbol;     // 競走記号コード
    std::string_view weightType; // 重量種別コード: 1 ﾊﾝﾃﾞ, 2 別定, 3 馬齢, 4 定量
};

// Row n-1 is race n.
constexpr std::array<ProgrammeRow, kRacesPerVenue> kProgramme{{
    {kTwoYearOldRace, "703", 1200, false, " ", "", "A04", "3"},
    {kTwoYearOldRace, "703", 1600, true, " ", "", "A04", "3"},
    {"13", "703", 1800, false, " ", "", "A01", "4"},
    {"13", "703", 2000, true, " ", "", "A01", "4"},
    {kTwoYearOldRace, "701", 1600, true, " ", "", "A04", "3"},
    {"13", "005", 1400, false, " ", "", "A01", "4"},
    {"13", "005", 1800, true, " ", "", "A01", "4"},
    {"13", "005", 1700, false, " ", "", "A01", "4"},
    {"13", "010", 2000, true, "E", "特別", "A03", "1"},
    {"13", "010", 1600, false, "E", "特別", "A03", "4"},
    {"13", "999", 1800, true, "L", "ステークス", "N04", "2"},
    {"13", "016", 1200, true, " ", "", "A03", "4"},
}};
constexpr int kNewcomerRace = 5;
constexpr int kSteeplechaseRace = 4;      // at the first venue on Saturdays
constexpr int kGradedRace = 11;           // a G3 at the first venue on Sundays
constexpr std::string_view kSteeplechaseTrack = "54";
constexpr std::array<int, 4> kSteeplechaseDistances{2880, 3000, 3110, 3200};
constexpr std::string_view kSteeplechaseSymbol = "004";
constexpr std::string_view kGradedSymbol = "N03";
// Conditions by wins: 未勝利, 1勝, 2勝, 3勝クラス, オープン.
constexpr std::array<std::string_view, kOpenClassWins + 1> kClassConditions{"703", "005", "010", "016", "999"};
// The turf rail moves every four days of a meeting, through these courses.
constexpr std::string_view kTurfCourses = "ABCD";
// The course index is ((meeting - 1) * 2 + (meetingDay - 1) / 4) mod 4; meeting 2, day 5 gives (2
// + 1) mod 4 = 3, course D.
constexpr int kDaysOnOneCourse = 4;

// 0 Monday … 5 Saturday, 6 Sunday (1970-01-01 was a Thursday).
int weekdayOf(const DateTime& d) { return (daysSinceEpoch(d) + 3) % 7; }
constexpr int kSaturday = 5;
constexpr int kSunday = 6;

std::string trackCode(std::string_view venue, bool turf) {
    const bool left = std::ranges::find(kLeftHandedVenues, venue) != kLeftHandedVenues.end();
    return turf ? (left ? "11" : "17") : (left ? "23" : "24");
}

SamplePerson newPerson(SampleRandom& random, std::string code, int bornYear) {
    const PersonName name = personName(random);
    // Birth days stop at 28 so every month has them.
    return {std::move(code), name.full, name.surname, name.kana, {bornYear, random.between(1, 12), random.between(1, 28)}};
}

void drawRunners(SampleRace& race, HorsePopulation& population, int racesLeft, SampleRandom& random) {
    const int venueIndex = race.venueIndex;
    // Race 11 draws a field of 12 to 18, every other race 8 to 18.
    const int runners = race.number == kGradedRace ? random.between(12, 18) : random.between(8, 18);
    std::array<int, kJockeysPerVenue> riders{};
    std::iota(riders.begin(), riders.end(), venueIndex * kJockeysPerVenue);
    // The venue's 20 riders are shuffled so that no rider gets two runners; a field of at most 18
    // uses the first ones.
    for (int i = kJockeysPerVenue - 1; i > 0; --i) std::swap(riders[size_t(i)], riders[size_t(random.between(0, i))]);
    const std::vector<int> horses = population.enter(race, runners, racesLeft, random);
    for (int n = 1; n <= runners; ++n) {
        SampleHorse& horse = population.world().horses[size_t(horses[size_t(n - 1)])];
        SampleRunner runner;
        runner.horse = horses[size_t(n - 1)];
        runner.jockey = riders[size_t(n - 1)];
        runner.number = n;
        runner.carried = carriedWeight(race, horse);
        // Newcomers keep their weight. Other horses move by an even step of -10 … +10, clamped to
        // 400 … 560, and the new weight is written back to the horse so its next race starts from
        // it.
        const int weight = race.newcomer ? horse.bodyWeight : std::clamp(horse.bodyWeight + 2 * random.between(-5, 5), 400, 560);
        runner.weightChange = weight - horse.bodyWeight;
        runner.bodyWeight = horse.bodyWeight = weight;
        race.runners.push_back(runner);
    }
    // Brackets depend on the field size, so they are set only after every runner has been
    // numbered.
    for (SampleRunner& runner : race.runners) runner.bracket = bracketOf(runners, runner.number);
    if (!race.newcomer && random.chance(kScratchChance)) race.runners[size_t(random.between(0, runners - 1))].scratched = true;
}

SampleRace programmedRace(const DateTime& date, std::string_view venue, int venueIndex, int number, SampleRandom& random) {
    const ProgrammeRow& row = kProgramme[size_t(number - 1)];
    SampleRace race;
    race.date = date;
    race.venue = venue;
    race.venueIndex = venueIndex;
    race.number = number;
    // (month - 1) / 3 is 0 … 3, so the meeting is 1 … 4; June gives 1 + 1 = 2.
    race.meeting = 1 + (date.month - 1) / 3 % 5;
    // Counts Saturday-Sunday pairs since the epoch and adds one for a Sunday, giving days 1 … 8 in
    // a repeating cycle.
    race.meetingDay = 1 + (daysSinceEpoch(date) / 7 * 2 + (weekdayOf(date) == kSunday ? 1 : 0)) % 8;
    race.postTime = addMinutes(kFirstPostTime, kMinutesBetweenRaces * (number - 1) + kMinutesBetweenVenues * venueIndex);
    race.raceType = row.raceType;
    race.condition = row.condition;
    race.distance = row.distance;
    race.track = trackCode(venue, row.turf);
    race.grade = row.grade;
    race.symbol = row.symbol;
    race.weightType = row.weightType;
    if (row.turf) {
        const size_t course = size_t((race.meeting - 1) * 2 + (race.meetingDay - 1) / kDaysOnOneCourse) % kTurfCourses.size();
        race.course = std::string(1, kTurfCourses[course]) + " ";
    }
    race.newcomer = number == kNewcomerRace;
    race.saturday = weekdayOf(date) == kSaturday;
    if (!row.suffix.empty()) race.name = raceTitle(random) + std::string(row.suffix);
    const bool firstVenue = venueIndex == 0;
    // Replaces the track, picks one of four distances and the steeplechase symbol, and blanks the
    // turf course.
    if (firstVenue && number == kSteeplechaseRace && weekdayOf(date) == kSaturday) {
        race.raceType = kSteeplechaseRace;
        race.track = kSteeplechaseTrack;
        race.distance = kSteeplechaseDistances[size_t(random.between(0, 3))];
        race.symbol = kSteeplechaseSymbol;
        race.course = "  ";
    }
    // The Sunday feature keeps its programme row but becomes a G3 with weight type 2, its own
    // symbol and a name ending in 記念.
    if (firstVenue && number == kGradedRace && weekdayOf(date) == kSunday) {
        race.grade = kGradeThree;
        race.weightType = "2";
        race.symbol = kGradedSymbol;
        race.name = raceTitle(random) + "記念";
    }
    return race;
}

} // namespace

SampleWorld sampleWorld(SampleRandom& random, const DateTime& end) {
    SampleWorld world;
    for (int j = 0; j < kJockeys; ++j)
        world.jockeys.push_back(newPerson(random, "01" + digits(j + 1, 3), end.year - random.between(20, 50)));
    for (int t = 0; t < kTrainers; ++t)
        world.trainers.push_back(newPerson(random, "01" + digits(t + 101, 3), end.year - random.between(35, 70)));
    return world;
}

std::vector<SampleRace> raceDay(HorsePopulation& population, SampleRandom& random, const DateTime& date) {
    // The week is counted from Monday, so a Saturday and the Sunday after it get the same venue
    // set, and the sets cycle week by week.
    const auto& venues = kWeekendVenues[size_t((daysSinceEpoch(date) + 3) / 7 % int(kWeekendVenues.size()))];
    const char weather = char('1' + random.between(0, 2));
    std::vector<SampleRace> races;
    for (int v = 0; v < int(venues.size()) && !venues[size_t(v)].empty(); ++v) {
        // between(0, 4) / 2 gives 0, 0, 1, 1, 2; rain (weather '3') adds one, capped at 3, so
        // goings are '1' … '4', drawn once per venue and shared by turf and dirt.
        const char going = char('1' + std::min(3, random.between(0, 4) / 2 + (weather == '3' ? 1 : 0)));
        for (int number = 1; number <= kRacesPerVenue; ++number) {
            SampleRace race = programmedRace(date, venues[size_t(v)], v, number, random);
            race.weather = weather;
            race.turfGoing = going;
            race.dirtGoing = going;
            races.push_back(std::move(race));
        }
    }
    // The races of a class share its ready horses.
    std::map<int, int> racesLeft;
    for (const SampleRace& race : races) ++racesLeft[HorsePopulation::classKey(race)];
    // Each race receives the count of its class's races still to come, itself included, so the
    // last one of a class sees 1.
    for (SampleRace& race : races) drawRunners(race, population, racesLeft[HorsePopulation::classKey(race)]--, random);
    return races;
}

std::vector<DateTime> raceDates(const DateTime& end, int days) {
    std::vector<DateTime> dates;
    // Walks back from `end`, inserting at the front so the dates come out oldest first without
    // their time of day; a count of zero or less gives an empty list.
    for (DateTime d = end; int(dates.size()) < days; d = addDays(d, -1))
        if (weekdayOf(d) == kSaturday || weekdayOf(d) == kSunday) dates.insert(dates.begin(), DateTime{d.year, d.month, d.day});
    return dates;
}

// Negative wins give 未勝利, and wins above kOpenClassWins give オープン.
std::string_view classCondition(int wins) { return kClassConditions[size_t(std::clamp(wins, 0, kOpenClassWins))]; }

int classWins(std::string_view condition) {
    const auto found = std::ranges::find(kClassConditions, condition);
    // Conditions outside the class ladder, such as 701 新馬, give -1.
    return found == kClassConditions.end() ? -1 : int(found - kClassConditions.begin());
}

int carriedWeight(const SampleRace& race, const SampleHorse& horse) {
    // Two-year-old races come first, then steeplechases; sex 2 carries 20 less in each case.
    const int base = race.forTwoYearOlds() ? 550 : race.steeplechase() ? 600 : 570;
    return base - (horse.sex == 2 ? 20 : 0);
}

int daysSinceEpoch(const DateTime& d) {
    using namespace std::chrono;
    // Dates before 1970-01-01 give negative counts.
    return int(sys_days{year_month_day{year{d.year}, month{unsigned(d.month)}, day{unsigned(d.day)}}}.time_since_epoch().count());
}

DateTime lastSundayBefore(const DateTime& today) {
    // Starts from the day before, so a Sunday `today` gives the Sunday a week earlier.
    DateTime d = addDays(DateTime{today.year, today.month, today.day}, -1);
    while (weekdayOf(d) != kSunday) d = addDays(d, -1);
    return d;
}

} // namespace zefa
