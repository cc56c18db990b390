#include "verify/SimulationGrids.h"

#include "display/DisplayColours.h"
#include "jvdata/Cp932.h"
#include "verify/VerificationCsvLayout.h"

#include <algorithm>

namespace zefa {
namespace {

void fillRow(std::vector<GridCell>& row, const CsvFields& fields, Rgb background, Rgb colour) {
    // Fields beyond the grid's columns are dropped; cells past the line's last field stay empty
    // but are still coloured.
    const size_t filled = std::min(row.size(), fields.size());
    for (size_t c = 0; c < row.size(); ++c) {
        row[c].background = background;
        row[c].colour = colour;
        if (c < filled) row[c].text = toUtf8(fields[c]);
    }
}

// A heading row and `dataRows` rows (at least one) of the line background.
CellGrid linesGrid(const SimulationFile& file, size_t dataRows, int columns) {
    // An empty file or result still gets one blank data row under the heading.
    CellGrid grid = emptyCellGrid(int(std::max<size_t>(dataRows, 1)) + 1, columns);
    for (auto& cell : grid.rows[0]) cell.background = colour::kGridHeading;
    if (!file.lines.empty()) fillRow(grid.rows[0], file.lines[0], colour::kGridHeading, Rgb{});
    for (size_t r = 1; r < grid.rows.size(); ++r)
        for (auto& cell : grid.rows[r]) cell.background = kSimulationLineBackground;
    return grid;
}

} // namespace

CellGrid simulationFileGrid(const SimulationFile& file) {
    const size_t dataLines = file.lines.empty() ? 0 : file.lines.size() - 1;
    // Grid row l shows file line l, and its readable flag picks the text colour.
    CellGrid grid = linesGrid(file, dataLines, kCsvHeaderColumns);
    for (size_t l = 1; l < file.lines.size(); ++l)
        fillRow(grid.rows[l], file.lines[l], kSimulationLineBackground,
                file.readable[l] ? Rgb{} : kUnreadableLineColour);
    return grid;
}

CellGrid simulationResultGrid(const SimulationFile& file, const std::vector<int>& lines) {
    CellGrid grid = linesGrid(file, lines.size(), kSimulationResultColumns);
    // Row r + 1 shows the file line lines[r], in the order the lines are given.
    for (size_t r = 0; r < lines.size(); ++r)
        fillRow(grid.rows[r + 1], file.lines[size_t(lines[r])], kSimulationLineBackground, Rgb{});
    return grid;
}

} // namespace zefa
