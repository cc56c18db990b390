#pragma once

#include "jvdata/Rgb.h"

#include <string>
#include <vector>

namespace zefa {

// A grid of the tally and verification windows as display data: every cell carries its text and
// how it is painted. Row 0 is the heading row; texts are UTF-8.
enum class CellAlign { Centre, Left, Right };

struct GridCell {
    std::string text;
    Rgb background{255, 255, 255};
    Rgb colour{0, 0, 0};
    CellAlign align = CellAlign::Centre;
    bool small = false; // the 8-point text of payout cells
};

struct CellGrid {
    std::vector<std::vector<GridCell>> rows; // every row has `columns` cells
    int columns = 0;
    std::vector<int> hiddenColumns;
};

// A grid of `rowCount` rows of empty white cells.
CellGrid emptyCellGrid(int rowCount, int columns);

// The grid's texts, cells joined by TAB and rows ending in CR LF, hidden columns included.
std::string cellGridText(const CellGrid& grid);

} // namespace zefa
