/*
 * Turns the place counts of a calculation into the displayed table. placeRates derives a rank's
 * win, first-two and first-three percentages from its row of counts. emptyPlaceStatsGrid shades
 * the heading row and column and right-aligns the body, and placeStatsGrid fills that grid with
 * headings, rates and counts. The counters line and the clipboard text are built for the same
 * window.
 */
#include "verify/PlaceStatsGrid.h"

#include <cstdio>

namespace zefa {
namespace {

constexpr Rgb kFixedCell{240, 240, 240}; // the heading row and column, as the desktop paints fixed cells
constexpr std::array<std::string_view, 3> kRateLabels{"勝率", "連対率", "複勝率"};
// The rates take rows 1 … 3 just under the heading row; row 4 stays empty before the places start
// at kFirstPlaceRow.
constexpr int kFirstRateRow = 1;

template <typename... Args>
std::string formatted(const char* pattern, Args... args) {
    // 32 bytes hold every pattern used here with its number, and snprintf cuts text off rather
    // than writing past the buffer.
    char text[32];
    std::snprintf(text, sizeof text, pattern, args...);
    return text;
}

double percent(std::int64_t part, std::int64_t whole) { return double(part) / double(whole) * 100.0; }

} // namespace

// The row counts[rank - 1] holds the rank's runners by finishing place, so rank must be 1 … 18;
// for example places 3, 2 and 5 out of 20 give 15, 25 and 50.
PlaceRates placeRates(const PlaceCounts& counts, int rank) {
    const auto& places = counts[size_t(rank - 1)];
    std::int64_t sum = 0;
    for (const auto count : places) sum += count;
    // A rank with no counted runner gives all-zero rates rather than dividing by zero.
    if (sum == 0) return {};
    return {percent(places[0], sum), percent(places[0] + places[1], sum), percent(places[0] + places[1] + places[2], sum)};
}

CellGrid emptyPlaceStatsGrid() {
    CellGrid grid = emptyCellGrid(kPlaceStatsRows, kPlaceStatsColumns);
    for (auto& cell : grid.rows[0]) cell.background = kFixedCell;
    for (auto& row : grid.rows) row[0].background = kFixedCell;
    for (size_t r = 1; r < grid.rows.size(); ++r)
        for (size_t c = 1; c < grid.rows[r].size(); ++c) grid.rows[r][c].align = CellAlign::Right;
    return grid;
}

CellGrid placeStatsGrid(const PlaceCounts& counts, PlaceRank rank) {
    CellGrid grid = emptyPlaceStatsGrid();
    const char* heading = placeRankRow(rank).corner ? "%2d位" : "%2d人気";
    for (size_t k = 0; k < kRateLabels.size(); ++k) grid.rows[kFirstRateRow + k][0].text = kRateLabels[k];
    // Column 0 of each place row is labelled from 1着 to 18着.
    for (int f = 1; f <= kCountedPlaces; ++f) grid.rows[size_t(kFirstPlaceRow + f - 1)][0].text = formatted("%2d着", f);
    for (int r = 1; r <= kCountedPlaces; ++r) {
        grid.rows[0][size_t(r)].text = formatted(heading, r);
        const PlaceRates rates = placeRates(counts, r);
        for (const auto& [row, rate] : {std::pair{0, rates.win}, {1, rates.firstTwo}, {2, rates.firstThree}})
            grid.rows[size_t(kFirstRateRow + row)][size_t(r)].text = formatted("%6.2f", rate);
        // Column r shows rank r, one row per finishing place, so the grid is counts[r - 1][f - 1]
        // transposed.
        for (int f = 1; f <= kCountedPlaces; ++f)
            grid.rows[size_t(kFirstPlaceRow + f - 1)][size_t(r)].text =
                formatted("%6lld", static_cast<long long>(counts[size_t(r - 1)][size_t(f - 1)]));
    }
    return grid;
}

std::string placeStatsCountersText(const PlaceStatsCounters& counters) {
    return std::string(kPlaceStatsCountersHeading) + std::to_string(counters.days) + "開催日/" + std::to_string(counters.races) +
           "レース/" + std::to_string(counters.runners) + "頭";
}

// The leading CR LF makes the copied text start with an empty line.
std::string placeStatsClipboardText(const CellGrid& grid) { return "\r\n" + cellGridText(grid); }

} // namespace zefa
