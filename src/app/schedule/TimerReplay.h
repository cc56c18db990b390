#pragma once

#include "jvdata/DateTime.h"

namespace zefa {

class FixedClock;
struct Session;

// Runs the odds, result and change timers of the session without waiting: the clock jumps from
// one due tick to the next, each timer ticking every interval from the moment it was started (as
// the window's timers do), until `until`. The countdown, which only shows, is left out.
// Returns the number of ticks run.
int replayTimers(Session& session, FixedClock& clock, const DateTime& until);

} // namespace zefa
