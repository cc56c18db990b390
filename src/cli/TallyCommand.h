#pragma once

#include "cli/CliSession.h"

#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct TallyCommandOptions {
    std::string day; // "newest", a stored day such as 2024年01月06日, or yyyymmdd
    bool json = false;
};

// "tally": loads a day and prints the grids of its tally.
CLI::App* addTallyCommand(CLI::App& app, CommonOptions& common, TallyCommandOptions& options);
void runTally(const CommonOptions& common, const TallyCommandOptions& options);

} // namespace zefa::cli
