/*
 * Defines the days and race subcommands. Both start a CliSession. race loads the chosen day
 * through loadRaceDay, which puts this run's mode, amount and distribution overrides into the
 * session only, then shows each chosen race slot with datListClick before printing it as text or
 * JSON. A slot's display is produced by datListClick, so printing must follow it.
 */
#include "cli/DayCommands.h"

#include "app/CommandLineChoices.h"
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "cli/RaceJson.h"
#include "cli/RaceText.h"
#include "jvdata/Error.h"
#include "store/DayBaseName.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// The bounds of --amount in yen, checked by CLI11 before the run starts.
constexpr int kLowestAmount = 100, kHighestAmount = 999999;
constexpr int kHighestMode = 3; // selection and distribution modes run 0..3

} // namespace

CLI::App* addDaysCommand(CLI::App& app, CommonOptions& common) {
    CLI::App* days = app.add_subcommand("days", "list the stored race days, newest first");
    addCommonOptions(*days, common);
    return days;
}

void runDays(const CommonOptions& common) {
    CliSession started(common);
    const Session& session = started.session();
    for (const auto& day : session.dayList) std::cout << day << '\n';
    // The list stays empty for scripts; a person is told where the program looked and what to do.
    if (session.dayList.empty())
        std::cerr << "プログラムフォルダ：" << session.folder.root().string() << '\n' << kNoStoredDaysHint << '\n';
}

CLI::App* addRaceCommand(CLI::App& app, CommonOptions& common, RaceCommandOptions& options) {
    CLI::App* race = app.add_subcommand("race", "load a day and print one race or all of them");
    addCommonOptions(*race, common);
    race->add_option("--day", options.day, "the day: newest, a stored day such as 2024年01月06日, or yyyymmdd")->required();
    race->add_option("--race", options.race, "a race slot 0..35, all, or a race such as 中山11R")->capture_default_str();
    race->add_flag("--json", options.json, "print JSON");
    race->add_option("--mode", options.mode, "the selection mode 0..3 for this run (the settings stay as they are)")
        ->check(CLI::Range(0, kHighestMode));
    race->add_option("--amount", options.amount, "the stake of every race in yen for this run (the settings stay as they are)")
        ->check(CLI::Range(kLowestAmount, kHighestAmount));
    race->add_option("--haibun", options.haibun, "the distribution mode 0..3 for this run (the settings stay as they are)")
        ->check(CLI::Range(0, kHighestMode));
    return race;
}

void loadRaceDay(Session& session, const RaceCommandOptions& options) {
    // Batch mode is set before the day is loaded, so dateComboChange passes over races without
    // runners without a message.
    session.batchMode = true;
    if (options.mode) session.menu.kaimeMode = *options.mode;
    if (options.haibun) session.haibunSet = *options.haibun;
    // chosenDay resolves newest, a stored day's name or yyyymmdd against the days stored in the
    // data folder.
    session.selectedDay = chosenDay(storedDays(session.folder.data()), options.day);
    dateComboChange(session);
    if (session.raceList.empty()) throw Error("開催日[" + session.selectedDay + "]のレースがありません。");
    // The amount override is put in after the day is loaded and fills all kRaceSlots entries with
    // the same text; for example --amount 500 gives "500" in every slot.
    if (options.amount) session.raceAmountList.assign(kRaceSlots, std::to_string(*options.amount));
}

void loadRaceDay(Session& session, const std::string& day) {
    RaceCommandOptions options;
    options.day = day;
    loadRaceDay(session, options);
}

std::vector<int> chosenRaceSlots(const Session& session, const std::string& race) {
    return zefa::chosenRaceSlots(session.raceList, race);
}

void runRace(const CommonOptions& common, const RaceCommandOptions& options) {
    CliSession started(common);
    Session& session = started.session();
    loadRaceDay(session, options);
    const std::vector<int> slots = chosenRaceSlots(session, options.race);
    if (!options.json) {
        for (const int slot : slots) {
            datListClick(session, slot);
            printRaceText(std::cout, session, slot);
        }
        return;
    }
    // Each race is written out as soon as it is shown; "all" makes an array of them.
    JsonWriter json(std::cout);
    // Only "all" wraps the races in an array; a single race is written as one bare object.
    if (options.race == "all") json.beginArray();
    for (const int slot : slots) {
        datListClick(session, slot);
        writeRaceJson(json, session, slot);
        // Flushing after each race lets a reader take it before the next race is shown.
        json.flush();
    }
    if (options.race == "all") json.endArray();
    json.flush();
    // A final newline ends the JSON output line.
    std::cout << '\n';
}

} // namespace zefa::cli
