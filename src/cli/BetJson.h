#pragma once

#include "analysis/PayoutSummary.h"
#include "bets/BetList.h"
#include "cli/JsonWriter.h"

#include <array>

namespace zefa::cli {

// The eight bet lists of the race on show, keyed by the bet types' names: each list's data rows
// (the empty placeholder row of a list without bets left out) and its summary labels, as numbers.
void writeBets(JsonWriter& json, const std::array<BetList, kBetTypes.size()>& lists);

// The paid entries of a race's payouts, keyed by the bet types' names.
void writePayouts(JsonWriter& json, const PayoutSummaryEntry& payouts);

} // namespace zefa::cli
