/*
 * Runs the program without windows by registering the "start" subcommand and each command module's
 * subcommand on one CLI11 app, parsing the command line, then running whichever subcommand was
 * parsed. All subcommands share one CommonOptions object, and each has its own options struct that
 * its add function binds and its run function reads. Parse faults, usage errors and other
 * exceptions are turned into the kExitDone, kExitUsage and kExitFailed exit codes. Commands whose
 * run function returns a bool can also end with kExitFailed by returning false.
 */
#include "app/CommandBoundary.h"
#include "app/Startup.h"
#include "app/UsageError.h"
#include "cli/CliSession.h"
#include "cli/DayCommands.h"
#include "cli/ExportCsvCommand.h"
#include "cli/FetchCommand.h"
#include "cli/ImportCommand.h"
#include "cli/LiveCommand.h"
#include "cli/OptionsCommand.h"
#include "cli/PlaceStatsCommand.h"
#include "cli/SampleCommand.h"
#include "cli/SimulateCommand.h"
#include "cli/TallyCommand.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace {

// "start": starts the program without windows and tells what the start found.
void runStart(const zefa::cli::CommonOptions& options, bool json) {
    // The CliSession starts the program folder from the common options; `session` refers into it,
    // so it is only valid while `started` lives.
    zefa::cli::CliSession started(options);
    const zefa::Session& session = started.session();
    if (json) {
        // The JSON form prints the folder, both version texts, the user rule count and the whole
        // day list as an array, indented by two spaces.
        nlohmann::json out = {{"home", session.folder.root().string()},
                              {"version", zefa::kVersionText},
                              {"jvlink_version", session.jvLink.versionProperty()},
                              {"user_rules", session.userRules.size()},
                              {"days", session.dayList}};
        std::cout << out.dump(2) << '\n';
        return;
    }
    // The text form prints counts first, then each stored day on its own indented line.
    std::cout << "program folder: " << session.folder.root().string() << '\n'
              << "user bet rules: " << session.userRules.size() << '\n'
              << "stored days:    " << session.dayList.size() << '\n';
    for (const auto& day : session.dayList) std::cout << "  " << day << '\n';
}

} // namespace

int main(int argc, char** argv) {
    CLI::App app{std::string(zefa::kApplicationTitle) + " " + std::string(zefa::kVersionText) + " without windows"};
    // CLI11 reads a positive count as exactly that many subcommands, so at most one of the
    // parsed() checks below can hold.
    app.require_subcommand(1);

    // One CommonOptions object is bound to every subcommand; only the subcommand that is given on
    // the command line fills it.
    zefa::cli::CommonOptions options;
    bool json = false;
    CLI::App* start = app.add_subcommand("start", "start the program folder and list its stored days");
    zefa::cli::addCommonOptions(*start, options);
    start->add_flag("--json", json, "print JSON");

    zefa::cli::SampleCommandOptions sampleOptions;
    CLI::App* sample = zefa::cli::addSampleCommand(app, options, sampleOptions);
    CLI::App* days = zefa::cli::addDaysCommand(app, options);
    zefa::cli::RaceCommandOptions raceOptions;
    CLI::App* race = zefa::cli::addRaceCommand(app, options, raceOptions);
    zefa::cli::FetchCommandOptions fetchOptions;
    CLI::App* fetch = zefa::cli::addFetchCommand(app, options, fetchOptions);
    zefa::cli::ImportCommandOptions importOptions;
    CLI::App* import = zefa::cli::addImportCommand(app, options, importOptions);
    zefa::cli::TallyCommandOptions tallyOptions;
    CLI::App* tally = zefa::cli::addTallyCommand(app, options, tallyOptions);
    zefa::cli::PlaceStatsCommandOptions placeStatsOptions;
    CLI::App* placeStats = zefa::cli::addPlaceStatsCommand(app, options, placeStatsOptions);
    zefa::cli::SimulateCommandOptions simulateOptions;
    CLI::App* simulate = zefa::cli::addSimulateCommand(app, options, simulateOptions);
    zefa::cli::OptionsCommandOptions optionsOptions;
    CLI::App* optionsCommand = zefa::cli::addOptionsCommand(app, options, optionsOptions);
    zefa::cli::ExportCsvCommandOptions exportCsvOptions;
    CLI::App* exportCsv = zefa::cli::addExportCsvCommand(app, options, exportCsvOptions);
    zefa::cli::LiveCommandOptions liveOptions;
    CLI::App* live = zefa::cli::addLiveCommand(app, options, liveOptions);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // Help is done; any other fault of the command line ends with the usage exit code.
        return app.exit(e) == 0 ? zefa::kExitDone : zefa::kExitUsage;
    }
    try {
        if (start->parsed()) runStart(options, json);
        if (sample->parsed()) zefa::cli::runSample(options, sampleOptions);
        if (days->parsed()) zefa::cli::runDays(options);
        if (race->parsed()) zefa::cli::runRace(options, raceOptions);
        // Commands that report failure by returning false end with kExitFailed here. The other
        // commands signal trouble only by throwing.
        if (fetch->parsed() && !zefa::cli::runFetch(options, fetchOptions)) return zefa::kExitFailed;
        if (import->parsed() && !zefa::cli::runImport(options, importOptions)) return zefa::kExitFailed;
        if (tally->parsed()) zefa::cli::runTally(options, tallyOptions);
        if (placeStats->parsed() && !zefa::cli::runPlaceStats(options, placeStatsOptions)) return zefa::kExitFailed;
        if (simulate->parsed() && !zefa::cli::runSimulate(options, simulateOptions)) return zefa::kExitFailed;
        if (optionsCommand->parsed()) zefa::cli::runOptions(options, optionsOptions);
        if (exportCsv->parsed() && !zefa::cli::runExportCsv(options, exportCsvOptions)) return zefa::kExitFailed;
        if (live->parsed()) zefa::cli::runLive(options, liveOptions);
    } catch (const zefa::UsageError& e) {
        std::cerr << e.what() << '\n';
        return zefa::kExitUsage;
    } catch (...) {
        std::cerr << zefa::currentExceptionMessage() << '\n';
        return zefa::kExitFailed;
    }
    return zefa::kExitDone;
}
