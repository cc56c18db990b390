#pragma once

#include "verify/JudgementSummary.h"
#include "verify/SimulationFile.h"

#include <array>
#include <string>
#include <vector>

namespace zefa {

// Return minus investment summed from the period's first race day to the end of `date`, for the
// classes A, A+B and A+B+C of one bet type.
struct BalancePoint {
    std::string date; // yyyymmdd
    std::array<long long, kSummaryClasses> balance{};
};

struct SimulationChart {
    int betType = 0;
    std::vector<BalancePoint> points; // one per race day of the target lines, in date order
};

// The chart of a simulation's target lines for one bet type (BetType order).
SimulationChart simulationChart(const SimulationFile& file, const std::vector<int>& targets, int betType);

} // namespace zefa
