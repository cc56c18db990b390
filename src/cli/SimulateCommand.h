#pragma once

#include "cli/CliSession.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zefa::cli {

struct SimulateCommandOptions {
    std::string csv;  // the file's name in the CSV folder, without ".csv"
    std::string from; // yyyymmdd; empty: today minus the period setting
    std::string to;   // yyyymmdd; empty: today
    std::vector<std::string> track, going, venue, age, raceClass, position;
    std::string skip = "無視";
    std::string distance = "1000-5000";
    std::string runners = "5-18";
    std::string race = "1-12";
    bool json = false;
};

// "simulate": the CSV simulation ("CSV検証") of a verification CSV file of the CSV folder.
CLI::App* addSimulateCommand(CLI::App& app, CommonOptions& common, SimulateCommandOptions& options);

// Prints the counts, the summary grid and the target lines; false when the file was not found.
bool runSimulate(const CommonOptions& common, const SimulateCommandOptions& options);

} // namespace zefa::cli
