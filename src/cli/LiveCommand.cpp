/*
 * Replays a day's automatic real-time acquisition without waiting. runLive starts a session on a
 * FixedClock set to --now and loads the day. It logs every fetch the session reports, stamped with
 * the clock's time, while replayTimers moves the clock from tick to tick up to --until. The log is
 * then printed fetch by fetch with totals per kind, as text or as JSON; both printers share
 * summarise for the totals.
 */
#include "cli/LiveCommand.h"

#include "app/UsageError.h"
#include "app/fetch/RaceCaption.h"
#include "app/schedule/TimerReplay.h"
#include "cli/DayCommands.h"
#include "jvdata/RecordView.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>
#include <algorithm>
#include <array>

namespace zefa::cli {
namespace {

// Indexed by size_t(report.loop), so the order must follow ReadLoop; kLoops is taken from this
// array, which gives Summary one slot per name.
constexpr std::string_view kLoopNames[] = {"odds", "morning", "results", "changes"}; // by ReadLoop
// Where the venue and the race sit within a race key; they are read only from keys of exactly
// kRaceKeyLength characters.
constexpr Field kKeyVenue{9, 2};
constexpr Field kKeyRace{15, 2};
constexpr size_t kRaceKeyLength = 16;

struct LoggedFetch {
    std::string time; // "hh:nn:ss"
    FetchReport report;
};

// "中山11R" for an odds fetch, "-" for the day's results and changes.
std::string raceOf(const FetchReport& report) {
    // A key of any other length, as the day's results and changes have, gives "-" and is never
    // counted as a race.
    if (report.key.size() != kRaceKeyLength) return "-";
    return venueRaceCaption(fieldOf(report.key, kKeyVenue), fieldOf(report.key, kKeyRace)) + "R";
}

std::string resultOf(const FetchReport& report) {
    if (!report.failure.empty()) return "failed: " + report.failure;
    // Gives "1 record" and otherwise the plural, so a count of 0 prints "0 records".
    return std::to_string(report.stored) + (report.stored == 1 ? " record" : " records");
}

// The end of the replay: hh:nn:00 of the --now day, or its last second.
DateTime untilOption(const DateTime& start, const std::string& until) {
    // Without --until the replay runs to 23:59:59 of the --now day.
    DateTime end = start;
    if (until.empty()) {
        end.hour = 23, end.minute = 59, end.second = 59;
        return end;
    }
    // Only a 4-character text is tried, appended to the --now day's yyyymmdd. Any other length or
    // a text that does not parse is a UsageError, as is a time earlier than --now; a time equal to
    // --now is accepted.
    const auto time = until.size() == 4 ? parseDateTime(formatDateTime(start, "yyyymmdd") + until) : std::nullopt;
    if (!time) throw UsageError("--until は hhmm の時刻で指定してください：" + until);
    if (*time < start) throw UsageError("--until は --now より後の時刻で指定してください：" + until);
    return *time;
}

constexpr size_t kLoops = std::size(kLoopNames);

struct Summary {
    std::array<int, kLoops> fetches{};                      // by ReadLoop
    std::array<std::vector<std::string>, kLoops> races;     // odds and morning: the races, each once
    int failures = 0;
};

// Races are kept once each by caption, found with a linear search. The "-" of results and changes
// is never listed, and failures are counted across all kinds.
Summary summarise(const std::vector<LoggedFetch>& log) {
    Summary summary;
    for (const auto& fetch : log) {
        const size_t kind = size_t(fetch.report.loop);
        ++summary.fetches[kind];
        auto& races = summary.races[kind];
        if (const std::string race = raceOf(fetch.report); race != "-" && std::find(races.begin(), races.end(), race) == races.end())
            races.push_back(race);
        if (!fetch.report.failure.empty()) ++summary.failures;
    }
    return summary;
}

// One line per fetch in the order they happened, then the totals; " of N races" appears only for
// kinds that logged race captions.
void printText(const std::vector<LoggedFetch>& log, int ticks) {
    for (const auto& fetch : log)
        std::cout << fetch.time << "  " << kLoopNames[size_t(fetch.report.loop)] << "  " << raceOf(fetch.report) << "  "
                  << resultOf(fetch.report) << '\n';
    const Summary summary = summarise(log);
    std::cout << "timer ticks: " << ticks << '\n';
    for (size_t kind = 0; kind < kLoops; ++kind) {
        std::cout << kLoopNames[kind] << ": " << summary.fetches[kind] << " fetches";
        if (!summary.races[kind].empty()) std::cout << " of " << summary.races[kind].size() << " races";
        std::cout << '\n';
    }
    std::cout << "failures: " << summary.failures << '\n';
}

void printJson(const Session& session, const std::vector<LoggedFetch>& log, int ticks, const DateTime& start, const DateTime& end) {
    nlohmann::json fetches = nlohmann::json::array();
    for (const auto& fetch : log)
        fetches.push_back({{"time", fetch.time},
                           {"kind", kLoopNames[size_t(fetch.report.loop)]},
                           {"race", raceOf(fetch.report)},
                           {"key", fetch.report.key},
                           {"stored", fetch.report.stored},
                           {"failure", fetch.report.failure}});
    const Summary summary = summarise(log);
    nlohmann::json counts = nlohmann::json::object();
    for (size_t kind = 0; kind < kLoops; ++kind)
        counts[std::string(kLoopNames[kind])] = {{"fetches", summary.fetches[kind]}, {"races", summary.races[kind].size()}};
    // "live" tells whether the loaded day counts as live at --now.
    const nlohmann::json out = {{"day", session.selectedDay},
                                {"from", formatDateTime(start, "yyyy/mm/dd hh:nn:ss")},
                                {"until", formatDateTime(end, "yyyy/mm/dd hh:nn:ss")},
                                {"live", session.liveDay},
                                {"timer_ticks", ticks},
                                {"fetches", fetches},
                                {"summary", {{"kinds", counts}, {"failures", summary.failures}}}};
    std::cout << out.dump(2) << '\n';
}

} // namespace

CLI::App* addLiveCommand(CLI::App& app, CommonOptions& common, LiveCommandOptions& options) {
    CLI::App* live = app.add_subcommand("live", "replay the automatic acquisition of a live day from --now, without waiting");
    addCommonOptions(*live, common);
    live->get_option("--now")->required();
    live->add_option("--day", options.day, "the day: newest, a stored day such as 2024年01月06日, or yyyymmdd")->required();
    live->add_option("--until", options.until, "stop at this time of the --now day, hhmm (default: its end)");
    live->add_flag("--json", options.json, "print JSON");
    return live;
}

void runLive(const CommonOptions& common, const LiveCommandOptions& options) {
    // Both ends are computed before the session starts, so a bad --now or --until fails before
    // anything is opened.
    const DateTime start = nowOption(common.now);
    const DateTime end = untilOption(start, options.until);
    // Ownership of the clock moves into CliSession; the reference is kept so the log can read the
    // time and replayTimers can advance the same clock.
    auto ownClock = std::make_unique<FixedClock>(start);
    FixedClock& clock = *ownClock;
    CliSession started(common, std::move(ownClock));
    Session& session = started.session();
    loadRaceDay(session, options.day);
    session.batchMode = false;
    // A day that is not live at --now only gets a warning, and the replay still runs.
    if (!session.liveDay) std::cerr << "開催日[" << session.selectedDay << "]は " << formatDateTime(start, "yyyy/mm/dd hh:nn") << " に当日ではありません。\n";

    std::vector<LoggedFetch> log;
    // Installed before replayTimers, so every fetch made during the replay is logged with the
    // fixed clock's time at that tick.
    session.fetch.onFetched = [&](const FetchReport& report) { log.push_back({formatDateTime(clock.now(), "hh:nn:ss"), report}); };
    started.port().setEcho(nullptr); // the fetches' status texts: the log says what they did
    // The returned count of timer ticks is printed with the summary.
    const int ticks = replayTimers(session, clock, end);
    if (options.json) printJson(session, log, ticks, start, end);
    else printText(log, ticks);
}

} // namespace zefa::cli
