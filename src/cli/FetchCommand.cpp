/*
 * Defines the fetch subcommand, which drives the window's fetch buttons on a stored day.
 * kFetchKinds maps each kind name to its one-race and every-race handlers. runFetch loads the day
 * in batch mode, puts a race on show, turns batch mode off, clears the fetch record lists, runs
 * the handler, then reports the files and race keys stored and any failures. The command succeeds
 * only when no failure was recorded.
 */
#include "cli/FetchCommand.h"

#include "app/DaySelector.h"
#include "app/fetch/CourseCommands.h"
#include "app/fetch/FetchCommands.h"
#include "cli/DayCommands.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <map>

namespace zefa::cli {
namespace {

// Each kind's command for one race and for every race of the day.
struct FetchKindRow {
    std::string_view name;
    void (*oneRace)(Session&);
    void (*everyRace)(Session&);
};

// The results, changes and course kinds use the same handler for one race and for every race.
constexpr FetchKindRow kFetchKinds[] = {
    {"odds", sokuhoOddsBtnClick, n1O1Click},
    {"morning", asaOddsBtnClick, n1A1Click},
    {"results", kekkaGetBtnClick, kekkaGetBtnClick},
    {"changes", getKaisaiBtnClick, getKaisaiBtnClick},
    {"course", courseGifMenuClick, courseGifMenuClick},
};

const FetchKindRow& fetchKind(std::string_view name) {
    for (const auto& row : kFetchKinds)
        if (row.name == name) return row;
    // Reached only for a name outside the table; the IsMember check in addFetchCommand keeps
    // command-line input to these names.
    throw std::logic_error("unknown fetch kind");
}

// Puts a race on show; one without runners is taken as the race the command works on all the same.
void putOnShow(Session& session, int slot) {
    // When datListClick gives false the race is not on show, so the slot is set directly and the
    // handler still works on it.
    if (!datListClick(session, slot)) session.selectedRaceSlot = slot;
}

// The course window's content for each race, each put on show in turn.
nlohmann::json courseJson(Session& session, const std::vector<int>& slots) {
    nlohmann::json courses = nlohmann::json::array();
    for (const int slot : slots) {
        // Each race is taken in turn by setting the slot directly, without datListClick.
        session.selectedRaceSlot = slot;
        const auto diagram = courseGifBtnClick(session);
        // A missing picture is written as an empty string.
        courses.push_back({{"race", session.raceList[size_t(slot)]},
                           {"label", diagram->label},
                           {"picture", diagram->picture ? diagram->picture->string() : ""},
                           {"explanation", diagram->explanation}});
    }
    return courses;
}

} // namespace

CLI::App* addFetchCommand(CLI::App& app, CommonOptions& common, FetchCommandOptions& options) {
    CLI::App* fetch = app.add_subcommand("fetch", "fetch odds, morning odds, results, post-time changes or course pictures of a stored day");
    addCommonOptions(*fetch, common);
    std::vector<std::string> kinds;
    for (const auto& row : kFetchKinds) kinds.emplace_back(row.name);
    // The accepted kind names are built from kFetchKinds, so the check and the table list the same
    // names.
    fetch->add_option("kind", options.kind, "odds, morning, results, changes or course")->required()->check(CLI::IsMember(kinds));
    fetch->add_option("--day", options.day, "the day: newest, a stored day such as 2024年01月06日, or yyyymmdd")->required();
    fetch->add_option("--race", options.race, "a race slot 0..35, all, or a race such as 中山11R")->capture_default_str();
    fetch->add_flag("--json", options.json, "print a JSON summary");
    return fetch;
}

bool runFetch(const CommonOptions& common, const FetchCommandOptions& options) {
    CliSession started(common);
    Session& session = started.session();
    loadRaceDay(session, options.day);
    const std::vector<int> slots = chosenRaceSlots(session, options.race);
    const bool everyRace = options.race == "all";
    // A single race is always put on show; for every race, the first chosen slot is put on show
    // only when the load left none on show.
    if (!everyRace || session.selectedRaceSlot < 0) putOnShow(session, slots.front());
    // Batch mode is turned off before the fetch runs, and the record lists are cleared so that the
    // report holds only this run's records.
    session.batchMode = false;
    session.fetch.stored.clear();
    session.fetch.failures.clear();
    // Status texts as they appear: on standard output for a person, beside the JSON on standard error.
    started.port().setEcho(options.json ? &std::cerr : &std::cout);

    const FetchKindRow& kind = fetchKind(options.kind);
    (everyRace ? kind.everyRace : kind.oneRace)(session);

    const auto& stored = session.fetch.stored;
    const auto& failures = session.fetch.failures;
    if (options.json) {
        nlohmann::json out = {{"day", session.selectedDay}, {"kind", options.kind}, {"stored", nlohmann::json::array()},
                              {"failures", failures}};
        for (const auto& record : stored) out["stored"].push_back({{"file", record.file}, {"race_key", record.raceKey}});
        if (options.kind == "course") out["courses"] = courseJson(session, slots);
        std::cout << out.dump(2) << '\n';
        // The exit status follows the failures in JSON mode too.
        return failures.empty();
    }
    // One line per file with the races written into it, in the order first written.
    std::vector<std::string> files;
    // racesOf groups race keys by file, and files keeps the order in which files were first
    // written, since the map sorts by name; for example, records (B,r1), (A,r2), (B,r3) print B:
    // r1 r3 and then A: r2.
    std::map<std::string, std::vector<std::string>> racesOf;
    for (const auto& record : stored) {
        if (!racesOf.contains(record.file)) files.push_back(record.file);
        racesOf[record.file].push_back(record.raceKey);
    }
    std::cout << "stored records: " << stored.size() << '\n';
    for (const auto& file : files) {
        std::cout << "  " << file << ':';
        for (const auto& key : racesOf[file]) std::cout << ' ' << key;
        std::cout << '\n';
    }
    // The course listing runs courseJson again after the file list, putting each chosen race on
    // show in turn.
    if (options.kind == "course")
        for (const auto& course : courseJson(session, slots))
            std::cout << course["race"].get<std::string>() << "  " << course["label"].get<std::string>() << "  "
                      << (course["picture"].get<std::string>().empty() ? "(no picture)" : course["picture"].get<std::string>())
                      << "  " << course["explanation"].get<std::string>() << '\n';
    // The failure count is printed only when there is at least one failure.
    if (!failures.empty()) std::cout << "failures: " << failures.size() << '\n';
    return failures.empty();
}

} // namespace zefa::cli
