/*
 * Replays the session's odds, result and change ticks against a FixedClock, moving the clock
 * straight to whichever timer is due soonest. Each pass first reads every timer's enabled flag and
 * interval again from the acquisition state, because a tick can arm, stop or change a timer. It
 * then runs the earliest tick and puts that timer's next tick one interval later.
 */
#include "app/schedule/TimerReplay.h"

#include "app/Session.h"
#include "app/schedule/ScheduleTicks.h"
#include "jvdata/Clock.h"

#include <optional>

namespace zefa {
namespace {

struct ReplayedTimer {
    TimerState AcquisitionState::*state;
    bool (*tick)(Session&);
};

constexpr ReplayedTimer kReplayedTimers[] = {
    {&AcquisitionState::timer1, timer1Timer},
    {&AcquisitionState::timer4, timer4Timer},
    {&AcquisitionState::henkoJohoTimer, henkoJohoTimerTimer},
};

// A timer's next tick: started when it is enabled, restarted when its interval changes.
struct Due {
    std::optional<DateTime> at;
    int intervalMs = 0;
};

void follow(const TimerState& state, Due& due, const DateTime& now) {
    if (!state.enabled || state.intervalMs <= 0) {
        due.at.reset();
    } else if (!due.at || due.intervalMs != state.intervalMs) {
        // Intervals are counted in whole seconds, so 40000 ms puts the tick 40 seconds on.
        due.at = addSeconds(now, state.intervalMs / 1000);
        due.intervalMs = state.intervalMs;
    }
}

} // namespace

int replayTimers(Session& session, FixedClock& clock, const DateTime& until) {
    Due due[std::size(kReplayedTimers)];
    int ticks = 0;
    for (;;) {
        std::optional<size_t> next;
        for (size_t i = 0; i < std::size(kReplayedTimers); ++i) {
            follow(session.acquisition.*kReplayedTimers[i].state, due[i], clock.now());
            // Only a strictly earlier time replaces the chosen timer, so on a tie the timer listed
            // first in kReplayedTimers runs first.
            if (due[i].at && (!next || *due[i].at < *due[*next].at)) next = i;
        }
        if (!next || *due[*next].at > until) return ticks;
        clock.set(*due[*next].at);
        due[*next].at = addSeconds(*due[*next].at, due[*next].intervalMs / 1000);
        kReplayedTimers[*next].tick(session);
        ++ticks;
    }
}

} // namespace zefa
