#pragma once

#include "display/CellGrid.h"
#include "verify/SimulationFile.h"

#include <vector>

namespace zefa {

// The result page shows the race and bet columns of the target lines.
inline constexpr int kSimulationResultColumns = 55;

// The background of the file's lines: the system's tooltip colour (the Windows default).
inline constexpr Rgb kSimulationLineBackground{255, 255, 225};
// The text of a line that could not be read.
inline constexpr Rgb kUnreadableLineColour{255, 0, 0};

// The page "CSV内容": every line of the file in 145 columns, row 0 the header in the heading
// colour, texts in UTF-8 and centred; at least one data row, empty when the file has none.
CellGrid simulationFileGrid(const SimulationFile& file);

// The page "対象レコード": the file's first 55 header cells and the given lines' first 55 fields;
// one empty data row when there are no lines.
CellGrid simulationResultGrid(const SimulationFile& file, const std::vector<int>& lines);

} // namespace zefa
