/*
 * Lays out and fills the judgement-class summary grid. emptySummaryGrid writes the heading row,
 * grey separator rows between bet types, and the labelled, coloured class rows. summaryGrid starts
 * from that same empty grid and writes each ClassTotals' figures into the row given by summaryRow,
 * so the layout lives in one place. firstSummaryClass maps a judgement to the first cumulative
 * class it is added into.
 */
#include "verify/JudgementSummary.h"

#include "display/DisplayColours.h"

#include <cstdio>
#include <string>

namespace zefa {
namespace {

constexpr std::array<std::string_view, kSummaryColumns> kHeadings{
    "対象馬券", "対象ﾚｰｽ", "的中ﾚｰｽ", "的中率", "投資額", "回収額", "回収率"};
constexpr std::array<std::string_view, 8> kBetNames{"単勝", "複勝", "枠連", "馬連", "ﾜｲﾄﾞ", "馬単", "3連複", "3連単"};
constexpr std::array<std::string_view, kSummaryClasses> kClassSuffixes{" A", " A+B", " A+B+C"};
constexpr int kRateColumn = 3, kReturnRateColumn = 6;

// The 32-byte buffer holds the widest pattern used here, "%8lld" or "%7.1f", for any ordinary
// total.
template <typename... Args>
std::string formatted(const char* pattern, Args... args) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

void paintClassRow(std::vector<GridCell>& row) {
    row[0].background = colour::kGridLightGreen;
    row[0].align = CellAlign::Left;
    for (int c : {1, 2, 4, 5}) {
        row[size_t(c)].background = colour::kWhite;
        row[size_t(c)].colour = colour::kBlue;
    }
    row[kRateColumn].background = colour::kGridLightBlue;
    row[kReturnRateColumn].background = colour::kGridLightBlue;
}

} // namespace

// Example: "B" gives 1, so a caller counting from that class onward adds the race to A+B and
// A+B+C. "" or "D" gives 3, and a loop from 3 to kSummaryClasses adds it nowhere.
int firstSummaryClass(std::string_view judgement) {
    if (judgement == "A") return 0;
    if (judgement == "B") return 1;
    if (judgement == "C") return 2;
    return kSummaryClasses;
}

CellGrid emptySummaryGrid() {
    CellGrid grid = emptyCellGrid(kSummaryRows, kSummaryColumns);
    for (int c = 0; c < kSummaryColumns; ++c) {
        grid.rows[0][size_t(c)].text = kHeadings[size_t(c)];
        grid.rows[0][size_t(c)].background = colour::kGridHeading;
    }
    // Bet b takes rows 4b to 4b+3. Row 4b is a separator, greyed only for b above 0 because for b
    // = 0 that row is the heading. Bet 7 ends at row 31, so the grid has 32 rows.
    for (int bet = 0; bet < 8; ++bet) {
        if (bet > 0)
            for (auto& cell : grid.rows[size_t(4 * bet)]) cell.background = colour::kGreyText;
        for (int k = 0; k < kSummaryClasses; ++k) {
            auto& row = grid.rows[size_t(summaryRow(bet, k))];
            paintClassRow(row);
            row[0].text = std::string(kBetNames[size_t(bet)]) + std::string(kClassSuffixes[size_t(k)]);
        }
    }
    return grid;
}

CellGrid summaryGrid(const SummaryTotals& totals) {
    CellGrid grid = emptySummaryGrid();
    for (int bet = 0; bet < 8; ++bet) {
        for (int k = 0; k < kSummaryClasses; ++k) {
            const ClassTotals& t = totals[size_t(bet)][size_t(k)];
            auto& row = grid.rows[size_t(summaryRow(bet, k))];
            row[1].text = formatted("%2lld", static_cast<long long>(t.races));
            row[2].text = formatted("%2lld", static_cast<long long>(t.hits));
            // The hit rate is written only when there were races, which avoids dividing by zero
            // and leaves the cell empty. Example: 3 hits in 8 races gives "  37.5".
            if (t.races > 0) row[kRateColumn].text = formatted("%6.1f", double(t.hits) / double(t.races) * 100.0);
            row[4].text = formatted("%8lld", static_cast<long long>(t.investment));
            row[5].text = formatted("%8lld", static_cast<long long>(t.returns));
            if (t.investment > 0) {
                const double rate = double(t.returns) / double(t.investment) * 100.0;
                row[kReturnRateColumn].text = formatted("%7.1f", rate);
                // A return rate below 100 is shown in red. Example: 12000 returned on 15000
                // invested gives "   80.0" in red.
                row[kReturnRateColumn].colour = rate >= 100.0 ? colour::kBlack : colour::kRed;
            }
        }
    }
    return grid;
}

} // namespace zefa
