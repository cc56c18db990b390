#pragma once

#include "verify/JudgementSummary.h"
#include "verify/SimulationFile.h"
#include "verify/SimulationFilters.h"

#include <vector>

namespace zefa {

struct SimulationResult {
    int searched = 0;         // data lines within the period
    std::vector<int> targets; // the lines that pass every filter, in file order
    SummaryTotals totals{};   // 64-bit sums per bet type and cumulative class
};

// The items of a list filter that a data line matches, as bits by item index.
ItemSet matchingItems(ListFilter filter, const CsvFields& line);

// Whether a data line passes the list filters, the skip filter and the three ranges.
bool passesSimulationFilters(const CsvFields& line, const SimulationFilters& filters);

// What one bet type of a data line adds to the sums: nothing unless its investment is above 0
// and its judgement is "A", "B" or "C".
struct BetOutcome {
    long long investment = 0;
    long long returns = 0;
    int firstClass = kSummaryClasses; // firstSummaryClass of the judgement
    bool counts() const { return investment > 0 && firstClass < kSummaryClasses; }
};
BetOutcome betOutcome(const CsvFields& line, int betType);

// The simulation over the readable data lines of the file.
SimulationResult simulate(const SimulationFile& file, const SimulationFilters& filters);

} // namespace zefa
