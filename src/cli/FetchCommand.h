#pragma once

#include "cli/CliSession.h"

#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct FetchCommandOptions {
    std::string kind;         // odds, morning, results, changes or course
    std::string day;          // as the race command takes it
    std::string race = "all"; // a race slot 0..35, "all", or a race such as "中山11R"
    bool json = false;
};

// "fetch": the real-time fetches of a stored day at --now.
CLI::App* addFetchCommand(CLI::App& app, CommonOptions& common, FetchCommandOptions& options);

// Runs the fetch; false when JV-Link failed somewhere (the failures are printed).
bool runFetch(const CommonOptions& common, const FetchCommandOptions& options);

} // namespace zefa::cli
