#pragma once

#include "jvdata/BetType.h"

#include <array>
#include <string>
#include <vector>

namespace zefa {

// What the day tally gathers from the races it opens; the grids of the page "出現状況" are made
// from it (TallyGrids.h). Texts are UTF-8, as the main window shows them.

// The columns that open every race row of the tally's grids.
enum class TallyRaceColumn {
    Date, Venue, Race, Runners, Track, Distance, Condition, Grade, Name, Position, Skip, Eliminated, TurfGoing,
    DirtGoing
};
inline constexpr int kTallyRaceColumns = 14;
using TallyRaceTexts = std::array<std::string, kTallyRaceColumns>;

inline constexpr std::string_view kSkipText = "見送り";

// One row of a bet type's grid: a race that paid out on the bet type, with the result panel's
// texts of that bet type after the race was opened.
struct TallyBetRow {
    TallyRaceTexts race;
    std::string count;      // 点数
    std::string investment; // 投票金額
    std::string returns;    // 回収金額
    std::string returnRate; // "%6.1f", empty without an investment
    std::string judgement;  // 勝負期待度
    bool lateRace = false;  // one of the last four races of its venue
};

// A runner of a race with a win payout, as the cross grids place it; 0 where it has no value.
struct TallyRunner {
    int finish = 0;          // finishing position
    int development = 0;     // place in the order of race-development values
    int placePopularity = 0; // rank by the morning place odds
    std::string mark;        // evaluation mark, "AAA" … or empty
};

// The twelve payouts of the result grid: win, place 1–3, bracket quinella, quinella, quinella
// place 1–3, exacta, trio, trifecta.
inline constexpr int kTallyPayouts = 12;

// A race with a win payout: one row of each cross grid and of the result grid.
struct TallyResultRace {
    TallyRaceTexts race;
    std::vector<TallyRunner> runners;                 // the registered runners, by horse slot
    std::array<std::string, kTallyPayouts> payouts;   // "%8d" yen per 100 yen, blank when unpaid
};

struct DayTally {
    std::array<std::vector<TallyBetRow>, kBetTypes.size()> betRows; // by BetType order
    std::vector<TallyResultRace> races;
};

} // namespace zefa
