#pragma once

#include "store/DayFileSet.h"

namespace zefa {

// Turns a complete sample day back into the morning of that day, as the accumulated import left
// it: the race card with final entries (runner records of data category 2, no results) and no
// odds, morning odds, payouts or post-time changes. What the day brings arrives through the feed.
void makeLiveSampleDay(const DayFileSet& day);

} // namespace zefa
