#pragma once

#include "verify/DayTally.h"
#include "verify/JudgementSummary.h"

#include <array>
#include <string_view>

namespace zefa {

// The four race filters of the tally's summaries.
enum class TallyFilter { AllRaces, LateRaces, NotSkipped, LateNotSkipped };

struct TallyFilterRow {
    TallyFilter filter;
    std::string_view caption;
    bool lateOnly;       // only the last four races of each venue
    bool withoutSkipped; // no race marked "見送り"
};

inline constexpr std::array<TallyFilterRow, 4> kTallyFilters{{
    {TallyFilter::AllRaces, "全レース", false, false},
    {TallyFilter::LateRaces, "後半4レース", true, false},
    {TallyFilter::NotSkipped, "全ﾚｰｽ見送除外", false, true},
    {TallyFilter::LateNotSkipped, "後半4ﾚｰｽ見送除外", true, true},
}};

// The table is looked up by filter.
static_assert([] {
    for (size_t i = 0; i < kTallyFilters.size(); ++i)
        if (kTallyFilters[i].filter != TallyFilter(i)) return false;
    return true;
}());

// The totals of the bet rows that pass the filter. A row counts in the classes its judgement
// reaches (A: all three, B: A+B and A+B+C, C: A+B+C): a race when its investment is above 0, a hit
// when its return is above 0, and its investment and return in the sums. Investments and returns
// are the rows' texts read as whole numbers, 0 when not a number.
//
// The simulation over the verification file counts every bet type of each race with a win payout
// whose investment is above 0; the tally lists a bet type only when that bet type paid, takes races
// without a win payout too, and leaves out races of 3 runners or fewer. Where every race that paid
// has a win payout and more than 3 runners and paid every bet type it had bets on, the two agree.
SummaryTotals tallySummaryTotals(const DayTally& tally, TallyFilter filter);

// Adds the totals of another day.
void addSummaryTotals(SummaryTotals& sum, const SummaryTotals& more);

// The summary grid of the totals; a class row that counted nothing stays empty.
CellGrid tallySummaryGrid(const SummaryTotals& totals);

} // namespace zefa
