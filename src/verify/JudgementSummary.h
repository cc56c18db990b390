#pragma once

#include "display/CellGrid.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace zefa {

// The summary by judgement class that the day tally and the CSV simulation both show: per bet type
// three rows, class A, A+B and A+B+C, with races, hits, hit rate, investment, return and return rate.
inline constexpr int kSummaryClasses = 3; // A, A+B, A+B+C
inline constexpr int kSummaryRows = 32;
inline constexpr int kSummaryColumns = 7;

struct ClassTotals {
    std::int64_t races = 0;
    std::int64_t hits = 0;
    std::int64_t investment = 0;
    std::int64_t returns = 0;
};

// Per bet type (BetType order), the three cumulative classes A, A+B, A+B+C.
using SummaryTotals = std::array<std::array<ClassTotals, kSummaryClasses>, 8>;

// The first cumulative class a judgement counts in: 0 for "A" (so A, A+B and A+B+C), 1 for "B",
// 2 for "C"; kSummaryClasses for any other text, which counts nowhere.
int firstSummaryClass(std::string_view judgement);

// The grid row of a bet type's class row.
constexpr int summaryRow(int betType, int summaryClass) { return 4 * betType + 1 + summaryClass; }

// The summary grid: its heading, row labels, the totals' texts ("%2d" races and hits, "%6.1f" hit
// rate when there were races, "%8d" investment and return, "%7.1f" return rate when there was an
// investment) and the cell colours.
CellGrid summaryGrid(const SummaryTotals& totals);

// The grid with its heading and row labels but no figures.
CellGrid emptySummaryGrid();

} // namespace zefa
