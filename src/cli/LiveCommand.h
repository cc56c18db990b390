#pragma once

#include "cli/CliSession.h"

#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct LiveCommandOptions {
    std::string day;   // as the race command takes it
    std::string until; // "hhmm" of the --now day; empty: the end of that day
    bool json = false;
};

// "live": the automatic acquisition of a loaded day, replayed on a clock that jumps from one timer
// tick to the next.
CLI::App* addLiveCommand(CLI::App& app, CommonOptions& common, LiveCommandOptions& options);

void runLive(const CommonOptions& common, const LiveCommandOptions& options);

} // namespace zefa::cli
