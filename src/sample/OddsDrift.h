#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// The odds of a race some time before its post, between the morning odds and the final ones.
// `share` is how far the market has come: 0 gives the morning odds, 1 the final ones. Win, place
// and bracket-quinella odds move from the morning O1's to the final O1's; the odds of a
// combination move with the win odds of its horses. Each record is a copy of its final record
// (O1 … O6 in that order, stored lines without CR LF) with its odds, popularity and announcement time
// ("mmddhhmm") replaced. Odds missing from either side ("----", blank) stay as they are final.
std::vector<std::string> driftedOdds(std::string_view morningO1, const std::vector<std::string>& finalRecords, double share,
                                     std::string_view announced);

} // namespace zefa
