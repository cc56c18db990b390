/*
 * Builds a running balance per race day for one bet type from a simulation's target lines. The
 * lines are ordered by race date, and each counted bet adds its return minus investment to every
 * cumulative class from its first class on. The balance after a day's last line becomes that day's
 * point.
 */
#include "verify/SimulationChart.h"

#include "verify/Simulation.h"

#include <algorithm>

namespace zefa {

SimulationChart simulationChart(const SimulationFile& file, const std::vector<int>& targets, int betType) {
    struct DatedLine {
        std::string date;
        int line;
    };
    std::vector<DatedLine> dated;
    dated.reserve(targets.size());
    // Each line's date is taken once so that the sort does not re-read the fields.
    for (int line : targets) dated.push_back({simulationRaceDate(file.lines[size_t(line)]), line});
    // A file another program sorted differently still draws from its first day to its last.
    std::stable_sort(dated.begin(), dated.end(), [](const DatedLine& a, const DatedLine& b) { return a.date < b.date; });

    SimulationChart chart;
    chart.betType = betType;
    std::array<long long, kSummaryClasses> balance{};
    for (const DatedLine& entry : dated) {
        const BetOutcome outcome = betOutcome(file.lines[size_t(entry.line)], betType);
        if (outcome.counts())
            for (int k = outcome.firstClass; k < kSummaryClasses; ++k) balance[size_t(k)] += outcome.returns - outcome.investment;
        // The lines are sorted, so each date opens exactly one point, and each later line of that
        // day overwrites its balance with the running total.
        if (chart.points.empty() || chart.points.back().date != entry.date) chart.points.push_back({entry.date, {}});
        chart.points.back().balance = balance;
    }
    return chart;
}

} // namespace zefa
