#pragma once

#include "display/CellGrid.h"
#include "verify/PlaceStats.h"

#include <string>

namespace zefa {

// The result grid of the place statistics: the rank in the columns (1 … 18), the three rates in
// rows 1 … 3 and the count of each finishing place in rows 5 … 22.
inline constexpr int kPlaceStatsColumns = kCountedPlaces + 1;
inline constexpr int kPlaceStatsRows = kCountedPlaces + 5;
inline constexpr int kFirstPlaceRow = 5;

// Percentages of the rank's counted runners that won, finished in the first two, in the first three.
struct PlaceRates {
    double win = 0;
    double firstTwo = 0;
    double firstThree = 0;
};

// All 0 when the rank counted no runner.
PlaceRates placeRates(const PlaceCounts& counts, int rank);

// The grid before any calculation: no texts, the heading row and column shaded.
CellGrid emptyPlaceStatsGrid();

// The grid of a calculation: headings "%2d人気" ("%2d位" for the corners), the rates "%6.2f", the
// counts "%6d".
CellGrid placeStatsGrid(const PlaceCounts& counts, PlaceRank rank);

// "取込データ数：" followed by the days, races and runners read.
inline constexpr std::string_view kPlaceStatsCountersHeading = "取込データ数：";
std::string placeStatsCountersText(const PlaceStatsCounters& counters);

// What "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ" copies: an empty line, then every row, cells joined by TAB, lines ending in CR LF.
std::string placeStatsClipboardText(const CellGrid& grid);

} // namespace zefa
