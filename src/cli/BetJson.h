#pragma once

#include "analysis/PayoutSummary.h"
#include "bets/BetList.h"

#include <array>

#include <nlohmann/json.hpp>

namespace zefa::cli {

// The eight bet lists of the race on show, keyed by the bet types' names: each list's data rows
// (the empty placeholder row of a list without bets left out) and its summary labels, as numbers.
nlohmann::json betsJson(const std::array<BetList, kBetTypes.size()>& lists);

// The paid entries of a race's payouts, keyed by the bet types' names.
nlohmann::json payoutsJson(const PayoutSummaryEntry& payouts);

} // namespace zefa::cli
