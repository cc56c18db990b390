#pragma once

#include "store/RaceDayStore.h"

#include <array>
#include <string>
#include <vector>

namespace zefa {

// One timer of the main window as the core keeps it; the window's timers follow it.
struct TimerState {
    bool enabled = false;
    int intervalMs = 0;
};

inline constexpr int kOddsTimerMs = 40'000;
inline constexpr int kChangeTimerMs = 300'000;
inline constexpr int kCountdownTimerMs = 1'000;
inline constexpr int kMsPerMinute = 60'000;

// The timers and the check box of the automatic acquisition of a live day.
struct AcquisitionState {
    TimerState timer1{false, kOddsTimerMs};            // odds
    TimerState timer4{false, 10 * kMsPerMinute};       // results, every "AutoRdataGet" minutes
    TimerState henkoJohoTimer{false, kChangeTimerMs};  // post-time changes
    TimerState timer3{true, kCountdownTimerMs};        // countdown to the post of the race on show
    bool autoOzCheck = false; // "ｵｯｽﾞ自動取得": the automatic odds fetches are armed
    bool autoOzBusy = false;  // a loop started by the odds timer is running
    // By race slot: the morning odds were fetched automatically.
    std::array<bool, kRaceSlots> morningFetched{};
    // By race slot: the "hhmm" minutes at which its latest odds were fetched automatically, so that
    // a clock set back does not fetch the same scheduled minute again.
    std::array<std::vector<std::string>, kRaceSlots> oddsFetchedAt;
};

} // namespace zefa
