#pragma once

#include "cli/CliSession.h"
#include "display/CellGrid.h"
#include "verify/PlaceStats.h"

#include <iosfwd>
#include <optional>
#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct PlaceStatsCommandOptions {
    int fromYear = 0;
    std::string rank;           // a rank kind by its name ("複勝朝" …)
    std::optional<int> runners; // only races of this field size fill the table
    bool json = false;
};

// "place-stats": how often runners of a rank finish first, in the first two and three (複勝出現率).
CLI::App* addPlaceStatsCommand(CLI::App& app, CommonOptions& common, PlaceStatsCommandOptions& options);

// Runs the calculation with the counters of every day on standard error and prints its grid; false
// when the data folder holds no race day or Ctrl-C stopped it.
bool runPlaceStats(const CommonOptions& common, const PlaceStatsCommandOptions& options);

// The counters and the grid as aligned text, or as JSON with every cell by its column heading.
void printPlaceStats(std::ostream& out, const PlaceStatsCounters& counters, const CellGrid& grid, bool json);

} // namespace zefa::cli
