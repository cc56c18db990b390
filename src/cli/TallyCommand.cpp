/*
 * Registers the "tally" subcommand, loads the chosen day into the session, and tallies it with
 * `shukeiDayBtnClick`. Every grid from `allTallyGrids` is printed either as an aligned text table
 * under a "[page]-[tab]" caption or, with `--json`, as an array of row objects keyed by the grid's
 * heading. JSON output also carries the summary totals over all races for each bet type and
 * judgement class. Rows with no text are dropped in both forms.
 */
#include "cli/TallyCommand.h"

#include "app/verify/TallyCommands.h"
#include "cli/DayCommands.h"
#include "cli/JsonWriter.h"
#include "cli/TextTable.h"
#include "jvdata/Error.h"
#include "verify/TallySummary.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <iostream>

namespace zefa::cli {
namespace {

// Indexed by judgement class `k`, in the same order as the second index of `SummaryTotals`.
constexpr std::array<std::string_view, kSummaryClasses> kClassNames{"A", "A+B", "A+B+C"};

// A row with no cells also counts as empty.
bool emptyRow(const std::vector<GridCell>& row) {
    return std::ranges::all_of(row, [](const GridCell& cell) { return cell.text.empty(); });
}

void printGrids(const DayTally& tally) {
    for (const TallyGridChoice choice : allTallyGrids()) {
        const CellGrid grid = tallyGrid(tally, choice);
        std::cout << '[' << tallyPageCaption(choice) << "]-[" << tallyTabCaption(choice) << "]\n";
        std::vector<TextRow> rows;
        for (const auto& row : grid.rows) {
            // The heading row is kept unless it is blank as well.
            if (emptyRow(row)) continue;
            TextRow& texts = rows.emplace_back();
            for (const GridCell& cell : row) texts.push_back(cell.text);
        }
        printTextTable(std::cout, std::move(rows), "  ");
        std::cout << '\n';
    }
}

// Each data row as an object of its cells by their headings; rows without any text are left out.
void writeGridRows(JsonWriter& json, const CellGrid& grid) {
    json.beginArray();
    for (size_t r = 1; r < grid.rows.size(); ++r) {
        if (emptyRow(grid.rows[r])) continue;
        json.beginObject();
        // Cells are taken for `grid.columns`, with the heading row's cell as each key.
        for (int c = 0; c < grid.columns; ++c) json.field(grid.rows[0][size_t(c)].text, grid.rows[r][size_t(c)].text);
        json.endObject();
    }
    json.endArray();
}

// Totals are indexed by bet type and then by class. Each bet type becomes an array keyed by its
// name, with one object per class.
void writeTotals(JsonWriter& json, const SummaryTotals& totals) {
    json.beginObject();
    for (const BetTypeRow& type : kBetTypes) {
        json.key(type.name).beginArray();
        for (int k = 0; k < kSummaryClasses; ++k) {
            const ClassTotals& t = totals[size_t(type.type)][size_t(k)];
            json.beginObject();
            json.field("class", kClassNames[size_t(k)]);
            json.field("races", t.races);
            json.field("hits", t.hits);
            json.field("investment", t.investment);
            json.field("returns", t.returns);
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();
}

void writeJson(const std::string& day, const DayTally& tally) {
    JsonWriter json(std::cout);
    json.beginObject();
    json.field("day", day);
    json.key("totals");
    // The totals always cover `TallyFilter::AllRaces`, whichever grids follow.
    writeTotals(json, tallySummaryTotals(tally, TallyFilter::AllRaces));
    json.key("grids").beginArray();
    for (const TallyGridChoice choice : allTallyGrids()) {
        json.beginObject();
        json.field("page", tallyPageCaption(choice));
        json.field("tab", tallyTabCaption(choice));
        json.key("rows");
        writeGridRows(json, tallyGrid(tally, choice));
        json.endObject();
    }
    json.endArray();
    json.endObject();
    json.flush();
    std::cout << '\n';
}

} // namespace

CLI::App* addTallyCommand(CLI::App& app, CommonOptions& common, TallyCommandOptions& options) {
    CLI::App* tally = app.add_subcommand("tally", "load a day and tally its races by bet type and judgement class");
    addCommonOptions(*tally, common);
    tally->add_option("--day", options.day, "the day: newest, a stored day such as 2024年01月06日, or yyyymmdd")->required();
    tally->add_flag("--json", options.json, "print every cell of every grid by its heading as JSON");
    return tally;
}

void runTally(const CommonOptions& common, const TallyCommandOptions& options) {
    CliSession started(common);
    Session& session = started.session();
    // The day must be loaded before it can be tallied; `shukeiDayBtnClick` works on the session's
    // loaded day.
    loadRaceDay(session, options.day);
    const std::optional<DayTally> tally = shukeiDayBtnClick(session);
    // No tally throws `Error` naming `session.selectedDay`.
    if (!tally) throw Error("開催日[" + session.selectedDay + "]を集計できません。");
    if (options.json) writeJson(session.selectedDay, *tally);
    else printGrids(*tally);
}

} // namespace zefa::cli
