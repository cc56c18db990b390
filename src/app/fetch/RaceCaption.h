#pragma once

#include <string>
#include <string_view>

namespace zefa {

// "中山11" or "中山 1" (UTF-8): the two-character venue name and the race number right-aligned
// in two characters, as the fetches' status texts begin.
std::string venueRaceCaption(std::string_view venueCode, std::string_view raceNumber);

// The same of a race record.
std::string raceCaption(std::string_view race);

} // namespace zefa
