#pragma once

#include "cli/CliSession.h"

#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zefa::cli {

struct OptionsCommandOptions {
    std::vector<std::string> set; // "Section/Key=value"
    std::string day;              // with --set: the day whose races follow the new options
    bool json = false;
};

// "options": the options window's pages and controls with their values; --set changes them as
// the window's OK does.
CLI::App* addOptionsCommand(CLI::App& app, CommonOptions& common, OptionsCommandOptions& options);
void runOptions(const CommonOptions& common, const OptionsCommandOptions& options);

} // namespace zefa::cli
