/*
 * Runs the place statistics from the command line. runPlaceStats builds the options from
 * --from-year, --rank and --runners, then calls tKButton1Click with a progress callback and the
 * Ctrl-C check. A missing set of race-day files or a cancelled run is reported on standard error
 * as failure. printPlaceStats prints the counters and the grid from placeStatsGrid, either as a
 * text table or as JSON whose cells are keyed by the grid's header row.
 */
#include "cli/PlaceStatsCommand.h"

#include "app/verify/PlaceStatsCommands.h"
#include "cli/LongRun.h"
#include "cli/TextTable.h"
#include "store/WholeFile.h"
#include "verify/PlaceStatsGrid.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// Strips leading and trailing blanks only (not tabs), so "  1人気 " becomes "1人気"; an all-blank text
// becomes empty.
std::string trimmedText(const std::string& text) {
    const size_t first = text.find_first_not_of(' ');
    return first == std::string::npos ? std::string() : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

} // namespace

CLI::App* addPlaceStatsCommand(CLI::App& app, CommonOptions& common, PlaceStatsCommandOptions& options) {
    CLI::App* command = app.add_subcommand("place-stats", "how often runners of a rank finish first, in the first two and three (複勝出現率)");
    addCommonOptions(*command, common);
    command->add_option("--from-year", options.fromYear, "the first year of the race days used")
        ->required()
        ->check(CLI::Range(kFirstFromYear, kLastFromYear));
    // The accepted names come from placeRankRows, so placeRankNamed finds a row for any --rank
    // that passed this check.
    std::vector<std::string> names;
    for (const auto& row : placeRankRows()) names.emplace_back(row.name);
    command->add_option("--rank", options.rank, "the rank: 単勝朝, 単勝直前, 単勝確定, 複勝朝, 複勝直前, ３角 or ４角")
        ->required()
        ->check(CLI::IsMember(names));
    // Optional; when it is absent, runPlaceStats passes 0.
    command->add_option("--runners", options.runners, "only races of this many registered runners fill the table (5..18)")
        ->check(CLI::Range(kFewestRunners, kMostRunners));
    command->add_flag("--json", options.json, "print JSON");
    return command;
}

void printPlaceStats(std::ostream& out, const PlaceStatsCounters& counters, const CellGrid& grid, bool json) {
    if (!json) {
        out << placeStatsCountersText(counters) << '\n';
        std::vector<TextRow> rows;
        for (const auto& row : grid.rows) {
            TextRow& texts = rows.emplace_back();
            for (const auto& cell : row) texts.push_back(cell.text);
        }
        printTextTable(out, std::move(rows), "");
        return;
    }
    // Cells keep the grid's order: 1人気 before 10人気.
    nlohmann::ordered_json lines = nlohmann::ordered_json::array();
    // Row 0 is the header, which supplies the keys of every other row's cells.
    for (size_t r = 1; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        if (row[0].text.empty()) continue; // the blank row between the rates and the places
        nlohmann::ordered_json cells = nlohmann::ordered_json::object();
        // ordered_json keeps the cells in insertion order, which is the grid's column order.
        for (size_t c = 1; c < row.size(); ++c) cells[trimmedText(grid.rows[0][c].text)] = trimmedText(row[c].text);
        lines.push_back({{"label", trimmedText(row[0].text)}, {"cells", cells}});
    }
    const nlohmann::ordered_json result = {{"days", counters.days}, {"races", counters.races}, {"runners", counters.runners}, {"rows", lines}};
    out << result.dump(2) << '\n';
}

bool runPlaceStats(const CommonOptions& common, const PlaceStatsCommandOptions& options) {
    CliSession started(common);
    Session& session = started.session();
    const PlaceStatsOptions chosen{options.fromYear, *placeRankNamed(options.rank), options.runners.value_or(0)};

    std::optional<PlaceStats> stats;
    {
        const InterruptRequest interrupt;
        ProgressLine line(std::cerr);
        const auto showDay = [&](const PlaceStatsCounters& counters, std::string_view raceLabel) {
            line.show(placeStatsCountersText(counters) + "  " + std::string(raceLabel));
        };
        stats = tKButton1Click(session, chosen, {showDay, &InterruptRequest::requested});
    }

    // No stats at all means the data folder had no race-day files.
    if (!stats) {
        std::cerr << "データフォルダ[" << displayPath(session.folder.data()) << "]に開催日のファイル(*.jvRA)がありません。\n";
        return false;
    }
    if (stats->cancelled) {
        std::cerr << "中止しました。\n";
        return false;
    }
    printPlaceStats(std::cout, stats->counters, placeStatsGrid(stats->counts, chosen.rank), options.json);
    return true;
}

} // namespace zefa::cli
