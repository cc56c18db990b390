/*
 * Builds blank grids and flattens a grid's texts into tab-separated rows for copying.
 */
#include "display/CellGrid.h"

namespace zefa {

CellGrid emptyCellGrid(int rowCount, int columns) {
    CellGrid grid;
    grid.columns = columns;
    grid.rows.assign(static_cast<size_t>(rowCount), std::vector<GridCell>(static_cast<size_t>(columns)));
    return grid;
}

std::string cellGridText(const CellGrid& grid) {
    std::string text;
    for (const auto& row : grid.rows) {
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += '\t';
            text += row[c].text;
        }
        // Every row, the last one included, ends in CR LF; a grid without rows gives an empty
        // string.
        text += "\r\n";
    }
    return text;
}

} // namespace zefa
