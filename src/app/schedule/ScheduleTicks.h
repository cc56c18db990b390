#pragma once

#include <string>

namespace zefa {

struct Session;

// The ticks of the main window's timers. The window's timers only call them; each reads the
// session's clock. Those that fetch return true when they ran a fetch, so that the window shows
// the race again.

// Odds timer: the morning odds of every race at the morning odds time (and two minutes later), the
// latest odds of each race N minutes before its post (and two minutes later, unless the odds held
// are fresh), between 07:00 and 18:00 of a live day. A race's scheduled minute is fetched at most
// once, also when the clock is set back.
bool timer1Timer(Session& session);
// Result timer: the day's results, from R + 30 minutes before the first post until 18:00.
bool timer4Timer(Session& session);
// Change timer: the day's post-time changes, from R + 60 minutes before the first post on.
bool henkoJohoTimerTimer(Session& session);
// Countdown timer: "発走までの残り時間：hh:nn:ss" to the post of the race on show, "発走済み" once
// it has started, empty without a race or on tomorrow's day (UTF-8).
std::string timer3Timer(const Session& session);

} // namespace zefa
