#pragma once

#include "store/ProgramFolder.h"

#include <string>

namespace zefa {

// Turns a complete sample day back into the morning of that day, as the accumulated import left
// it: the race card with final entries (runner records of data category 2, no results), no odds,
// morning odds, payouts or post-time changes, and the day's runs not yet among the horses' past
// runs. What the day brings arrives through the feed.
void makeLiveSampleDay(const ProgramFolder& folder, const std::string& dayBaseName);

} // namespace zefa
