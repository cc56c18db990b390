#pragma once

#include "jvdata/DateTime.h"
#include "sample/SampleRandom.h"

#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// The people and horses of a sample, and the card of its race days. Names are UTF-8.

struct SamplePerson {
    std::string code;      // 5 digits
    std::string name;      // full name
    std::string shortName; // the short name of runner records (four characters at most)
    std::string kana;      // the name in half-width katakana
    DateTime birth;
};

struct SampleHorse {
    std::string id;   // 血統登録番号: year of birth and six digits; empty for a free slot
    std::string name;
    int sex = 1;      // 1 牡, 2 牝, 3 ｾﾝ
    int coat = 3;     // coat colour code
    int trainer = 0;  // index into the trainers
    double ability = 0.0;
    int style = 2;    // running style 1 逃 … 4 追
    DateTime birth;
    std::string breeder;
    std::string birthplace;
    std::string owner;
    bool jumper = false;   // runs over jumps only
    int bodyWeight = 480;  // kilograms at its last run
    int wins = 0;          // first places so far, earlier runs included
    int readyFrom = 0;     // the first day (days since 1970-01-01) it may run again
    int careerStarts = 0;  // starts in the sample before it retires
    int sampleStarts = 0;  // starts in the sample so far
    std::vector<std::string> runs; // SE records of all its runs so far, oldest first

    // JRA ages count from the first of January.
    int ageOn(const DateTime& date) const { return date.year - birth.year; }
};

struct SampleRunner {
    int horse = 0;   // index into the horses
    int jockey = 0;  // index into the jockeys
    int number = 0;  // 馬番 1..18
    int bracket = 0; // 枠番
    int carried = 550; // tenths of a kilogram
    int bodyWeight = 480;
    int weightChange = 0;
    bool scratched = false;
};

// Codes the generator decides by.
inline constexpr std::string_view kTwoYearOldRace = "11";   // 競走種別 サラ系2歳
inline constexpr std::string_view kSteeplechaseRace = "18"; // 競走種別 障害3歳以上
inline constexpr std::string_view kGradeThree = "C";        // グレード G3

struct SampleRace {
    DateTime date;
    std::string venue; // venue code
    int venueIndex = 0; // the venue's place among the day's venues
    int meeting = 1;
    int meetingDay = 1;
    int number = 1;
    std::string postTime; // hhmm
    int distance = 1600;
    std::string track;      // track code
    std::string raceType;   // 競走種別コード
    std::string condition;  // 競走条件コード of the race's youngest age group
    std::string grade = " "; // グレードコード
    std::string weightType = "3";
    std::string symbol = "000"; // 競走記号コード
    std::string course = "  ";  // コース区分: the rail's letter on turf, blank on dirt
    std::string name;       // race name; empty for an ordinary race, as in JV-Data
    bool saturday = false;
    bool newcomer = false;  // a 新馬 race: no runner has run before
    char weather = '1';
    char turfGoing = '1';
    char dirtGoing = '1';
    std::vector<SampleRunner> runners; // by horse number

    int registered() const { return int(runners.size()); }
    bool steeplechase() const { return raceType == kSteeplechaseRace; }
    bool forTwoYearOlds() const { return raceType == kTwoYearOldRace; }
    bool graded() const { return grade == kGradeThree; }
    bool turf() const { return track < "23" || steeplechase(); }
};

struct SampleWorld {
    std::vector<SamplePerson> jockeys;
    std::vector<SamplePerson> trainers;
    std::vector<SampleHorse> horses; // the horses in training; a retired horse leaves a free slot
};

class HorsePopulation;

// Jockeys and trainers of a sample; horses come and go with the population.
SampleWorld sampleWorld(SampleRandom& random, const DateTime& end);

// The races of one day at the venues of its weekend, 12 at each, with horses of the population.
std::vector<SampleRace> raceDay(HorsePopulation& population, SampleRandom& random, const DateTime& date);

// The Saturdays and Sundays of `days` race days ending at `end` (or the last one before it), oldest first.
std::vector<DateTime> raceDates(const DateTime& end, int days);

// The last Sunday before `today`.
DateTime lastSundayBefore(const DateTime& today);

// Wins that make a flat horse an open one.
inline constexpr int kOpenClassWins = 4;

// The 競走条件コード of the races of a flat horse with `wins` (703 未勝利, 005 1勝クラス … 999
// オープン), and the wins a race of a condition asks for (-1: none, a newcomer race).
std::string_view classCondition(int wins);
int classWins(std::string_view condition);

// The weight a horse carries in a race, in tenths of a kilogram.
int carriedWeight(const SampleRace& race, const SampleHorse& horse);

// Days since 1970-01-01.
int daysSinceEpoch(const DateTime& date);

} // namespace zefa
