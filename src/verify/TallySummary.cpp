/*
 * Sums a day's bet rows into summary totals per bet type and judgement class under one of the four
 * filters. addSummaryTotals adds such totals across days, and tallySummaryGrid turns them into the
 * summary grid. That grid blanks every class row that counted nothing, so an empty class shows no
 * zeros.
 */
#include "verify/TallySummary.h"

#include "jvdata/RecordView.h"

namespace zefa {
namespace {

// The late filter drops rows not from a late race. The skip filter drops rows whose skip column
// equals kSkipText.
bool passes(const TallyBetRow& row, const TallyFilterRow& filter) {
    if (filter.lateOnly && !row.lateRace) return false;
    return !(filter.withoutSkipped && row.race[size_t(TallyRaceColumn::Skip)] == kSkipText);
}

// A class counts as empty only when all four of its sums are zero.
bool countedNothing(const ClassTotals& t) { return t.races == 0 && t.hits == 0 && t.investment == 0 && t.returns == 0; }

} // namespace

SummaryTotals tallySummaryTotals(const DayTally& tally, TallyFilter filter) {
    const TallyFilterRow& rule = kTallyFilters[size_t(filter)];
    SummaryTotals totals{};
    // The bet index is the position in betRows, which is also the first index of the totals.
    for (size_t bet = 0; bet < tally.betRows.size(); ++bet) {
        for (const TallyBetRow& row : tally.betRows[bet]) {
            if (!passes(row, rule)) continue;
            const long long investment = fieldNumber(row.investment);
            const long long returns = fieldNumber(row.returns);
            // The row is added to its first class and to every class after it. This is how one B
            // row lands in two classes.
            for (int k = firstSummaryClass(row.judgement); k < kSummaryClasses; ++k) {
                ClassTotals& t = totals[bet][size_t(k)];
                // Races and hits count only positive amounts, while the sums take every amount as
                // read.
                if (investment > 0) ++t.races;
                if (returns > 0) ++t.hits;
                t.investment += investment;
                t.returns += returns;
            }
        }
    }
    return totals;
}

// Adds element by element over every bet type and class.
void addSummaryTotals(SummaryTotals& sum, const SummaryTotals& more) {
    for (size_t bet = 0; bet < sum.size(); ++bet)
        for (size_t k = 0; k < sum[bet].size(); ++k) {
            sum[bet][k].races += more[bet][k].races;
            sum[bet][k].hits += more[bet][k].hits;
            sum[bet][k].investment += more[bet][k].investment;
            sum[bet][k].returns += more[bet][k].returns;
        }
}

CellGrid tallySummaryGrid(const SummaryTotals& totals) {
    CellGrid grid = summaryGrid(totals);
    for (int bet = 0; bet < int(totals.size()); ++bet)
        for (int k = 0; k < kSummaryClasses; ++k) {
            // A class row with anything counted keeps its texts.
            if (!countedNothing(totals[size_t(bet)][size_t(k)])) continue;
            auto& row = grid.rows[size_t(summaryRow(bet, k))];
            // Column 0 is kept so the row still shows its label.
            for (size_t c = 1; c < row.size(); ++c) row[c].text.clear();
        }
    return grid;
}

} // namespace zefa
