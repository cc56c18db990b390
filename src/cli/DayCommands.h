#pragma once

#include "cli/CliSession.h"

#include <optional>
#include <string>
#include <vector>

namespace CLI {
class App;
}

namespace zefa::cli {

struct RaceCommandOptions {
    std::string day;          // "newest", a stored day such as 2024年01月06日, or yyyymmdd
    std::string race = "all"; // a race slot 0..35, "all", or a race such as "中山11R"
    bool json = false;
    std::optional<int> mode;  // the selection mode for this run; nullopt: the settings' mode
    std::optional<int> amount; // the stake of every race for this run; nullopt: the settings' amount
    std::optional<int> haibun; // the distribution mode for this run; nullopt: the settings' mode
};

// "days": the stored days, newest first.
CLI::App* addDaysCommand(CLI::App& app, CommonOptions& common);
void runDays(const CommonOptions& common);

// "race": loads a day and prints one race or all of them.
CLI::App* addRaceCommand(CLI::App& app, CommonOptions& common, RaceCommandOptions& options);
void runRace(const CommonOptions& common, const RaceCommandOptions& options);

// Loads the options' day with this run's mode, amount and distribution mode, none of them written
// to the settings; in batch mode, so that a race without runners is passed over without a message.
// Throws UsageError when the day is not a stored day, Error when the day has no races.
void loadRaceDay(Session& session, const RaceCommandOptions& options);
// The same with the settings' selection mode, stake and distribution mode.
void loadRaceDay(Session& session, const std::string& day);

// The race slots the options' --race names. Throws UsageError for a text that names none.
std::vector<int> chosenRaceSlots(const Session& session, const std::string& race);

} // namespace zefa::cli
