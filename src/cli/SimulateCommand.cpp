/*
 * Registers the "simulate" subcommand and runs the CSV simulation. `filtersOf` turns the option
 * strings into `SimulationFilters` and throws `UsageError` on any bad value. It does so before
 * `csvReadBtnClick` reads the file, so bad options fail before any file is touched. `simulate`
 * then runs over the file's lines. Its totals become the summary grid and its targets become the
 * result grid. Both grids are printed either as JSON objects keyed by heading or as aligned text
 * tables.
 */
#include "cli/SimulateCommand.h"

#include "app/UsageError.h"
#include "app/verify/SimulationCommands.h"
#include "cli/JsonWriter.h"
#include "cli/TextTable.h"
#include "jvdata/DateTime.h"
#include "verify/Simulation.h"
#include "verify/SimulationGrids.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// Joins the items with ", ", for both help texts and error messages.
std::string joined(std::span<const std::string_view> items) {
    std::string text;
    for (std::string_view item : items) text += (text.empty() ? "" : ", ") + std::string(item);
    return text;
}

// Each chosen text becomes one bit at its item's index, so choosing items 0 and 2 gives 0b101 = 5.
// A repeated choice sets the same bit again, and no choices give 0, which the help text calls
// "all". An unknown text throws `UsageError` listing the items that can be chosen.
ItemSet itemsOf(ListFilter filter, const std::vector<std::string>& chosen, std::string_view option) {
    ItemSet items = 0;
    for (const std::string& text : chosen) {
        const auto item = listFilterItem(filter, text);
        if (!item)
            throw UsageError(std::string(option) + " に[" + text + "]はありません。選べるのは " +
                             joined(listFilterTable(filter).items) + " です。");
        items |= ItemSet(1) << *item;
    }
    return items;
}

// "A-B" within the bounds of the window's two boxes.
NumberRange rangeOf(const std::string& text, std::string_view option, NumberRange fromBounds, NumberRange toBounds) {
    // The text is split at its first dash, and no dash at all is an error. "1-2-3" fails because
    // "2-3" is not all digits.
    const size_t dash = text.find('-');
    const auto number = [&](std::string_view digits) -> std::optional<long long> {
        // Each side must be 1 to 6 plain digits, so a sign cannot occur and `std::stoll` cannot
        // overflow.
        if (digits.empty() || digits.size() > 6 || digits.find_first_not_of("0123456789") != std::string_view::npos)
            return std::nullopt;
        return std::stoll(std::string(digits));
    };
    const auto lowest = dash == std::string::npos ? std::nullopt : number(std::string_view(text).substr(0, dash));
    const auto highest = dash == std::string::npos ? std::nullopt : number(std::string_view(text).substr(dash + 1));
    // A is checked against `fromBounds` and B against `toBounds`. For example, "1000-5000" gives
    // {1000, 5000} when both values lie within their bounds.
    if (!lowest || !highest || !fromBounds.contains(*lowest) || !toBounds.contains(*highest))
        throw UsageError(std::string(option) + " は A-B の形で、A は " + std::to_string(fromBounds.lowest) + "～" +
                         std::to_string(fromBounds.highest) + "、B は " + std::to_string(toBounds.lowest) + "～" +
                         std::to_string(toBounds.highest) + " で指定してください：" + text);
    return {*lowest, *highest};
}

std::string dateOf(const std::string& text, std::string_view option, const std::string& otherwise) {
    // An empty option takes the default `otherwise`; any other text must be an 8-character date
    // that `parseDateTime` reads.
    if (text.empty()) return otherwise;
    if (text.size() != 8 || !parseDateTime(text)) throw UsageError(std::string(option) + " は yyyymmdd の日付で指定してください：" + text);
    return text;
}

SimulationFilters filtersOf(const Session& session, const SimulateCommandOptions& options) {
    using enum ListFilter;
    SimulationFilters filters;
    // The default first date comes from the session's verification period, and the default last
    // date from `periodLastDate`.
    filters.firstDate = dateOf(options.from, "--from", periodFirstDate(session, kenshoPeriod(session)));
    filters.lastDate = dateOf(options.to, "--to", periodLastDate(session));
    // `lists` and `names` pair up by index, so both arrays must keep the same order of filters.
    const std::pair<ListFilter, const std::vector<std::string>*> lists[] = {
        {Track, &options.track}, {Going, &options.going}, {Venue, &options.venue},
        {Age, &options.age},     {Class, &options.raceClass}, {Position, &options.position}};
    const std::string_view names[] = {"--track", "--going", "--venue", "--age", "--class", "--position"};
    for (size_t i = 0; i < std::size(lists); ++i) filters.items(lists[i].first) = itemsOf(lists[i].first, *lists[i].second, names[i]);
    // Any text other than the two `kSkipFilterItems` is rejected. `dropSkipped` is set only by the
    // second item.
    if (options.skip != kSkipFilterItems[0] && options.skip != kSkipFilterItems[1])
        throw UsageError("--skip は 無視 または 除外 で指定してください：" + options.skip);
    filters.dropSkipped = options.skip == kSkipFilterItems[1];
    // Distance has separate bounds for A and B; runners and race numbers use one bound for both.
    filters.distance = rangeOf(options.distance, "--distance", kDistanceFromBounds, kDistanceToBounds);
    filters.runners = rangeOf(options.runners, "--runners", kRunnerBounds, kRunnerBounds);
    filters.raceNumber = rangeOf(options.race, "--race", kRaceNumberBounds, kRaceNumberBounds);
    return filters;
}

// Every row is copied, the heading row included.
std::vector<TextRow> textRows(const CellGrid& grid) {
    std::vector<TextRow> rows;
    for (const auto& row : grid.rows) {
        TextRow& text = rows.emplace_back();
        for (const GridCell& cell : row) text.push_back(cell.text);
    }
    return rows;
}

// The data rows as objects of their cells by the heading's names; rows without any text are left out.
void writeRows(JsonWriter& json, const CellGrid& grid) {
    json.beginArray();
    // Row 0 is the heading and supplies the keys, so data rows start at 1. The heading must have
    // at least as many cells as each data row.
    for (size_t r = 1; r < grid.rows.size(); ++r) {
        const auto& row = grid.rows[r];
        if (std::all_of(row.begin(), row.end(), [](const GridCell& cell) { return cell.text.empty(); })) continue;
        json.beginObject();
        for (size_t c = 0; c < row.size(); ++c) json.field(grid.rows[0][c].text, row[c].text);
        json.endObject();
    }
    json.endArray();
}

} // namespace

CLI::App* addSimulateCommand(CLI::App& app, CommonOptions& common, SimulateCommandOptions& options) {
    CLI::App* command = app.add_subcommand("simulate", "simulate over a verification CSV file of the CSV folder (CSV検証)");
    addCommonOptions(*command, common);
    command->add_option("--csv", options.csv, "the file's name in the CSV folder, without .csv")->required();
    command->add_option("--from", options.from, "first race date, yyyymmdd (default: today minus the 年分 setting)");
    command->add_option("--to", options.to, "last race date, yyyymmdd (default: today)");
    // Help texts come from `listFilterTables()[i]`, so this list must keep the order of those
    // tables. `delimiter(',')` lets one option take "a,b" as well as be repeated.
    const std::pair<const char*, std::vector<std::string>*> lists[] = {
        {"--track", &options.track}, {"--going", &options.going}, {"--venue", &options.venue},
        {"--age", &options.age},     {"--class", &options.raceClass}, {"--position", &options.position}};
    for (size_t i = 0; i < std::size(lists); ++i) {
        const ListFilterTable& table = listFilterTables()[i];
        command->add_option(lists[i].first, *lists[i].second,
                            std::string(table.caption) + ": " + joined(table.items) + " (repeat or separate by commas; none: all)")
            ->delimiter(',');
    }
    command->add_option("--skip", options.skip, "見送り: 無視 (default) or 除外");
    // `capture_default_str` shows the struct's default range in the help.
    command->add_option("--distance", options.distance, "距離 A-B in metres")->capture_default_str();
    command->add_option("--runners", options.runners, "頭数 A-B")->capture_default_str();
    command->add_option("--race", options.race, "レース A-B")->capture_default_str();
    command->add_flag("--json", options.json, "print JSON");
    return command;
}

bool runSimulate(const CommonOptions& common, const SimulateCommandOptions& options) {
    CliSession started(common);
    Session& session = started.session();
    const SimulationFilters filters = filtersOf(session, options);
    const auto file = csvReadBtnClick(session, options.csv);
    // False only when `csvReadBtnClick` found no file; filter errors have already thrown.
    if (!file) return false;
    const SimulationResult result = simulate(*file, filters);
    const CellGrid summary = summaryGrid(result.totals);
    const CellGrid targets = simulationResultGrid(*file, result.targets);

    if (options.json) {
        JsonWriter json(std::cout);
        json.beginObject();
        json.field("csv", options.csv);
        json.field("lines", file->lineCount());
        json.field("unreadable_lines", file->unreadableLines);
        json.field("first_date", filters.firstDate);
        json.field("last_date", filters.lastDate);
        json.field("searched", result.searched);
        json.field("target", int(result.targets.size()));
        json.key("summary");
        writeRows(json, summary);
        json.key("races");
        writeRows(json, targets);
        json.endObject();
        // The writer is flushed before the closing newline so that the newline follows the whole
        // JSON text.
        json.flush();
        std::cout << '\n';
        return true;
    }
    std::cout << "CSV: " << options.csv << "  lines " << file->lineCount() << ", unreadable " << file->unreadableLines << '\n'
              << "period: " << filters.firstDate << " - " << filters.lastDate << '\n'
              << "検索レース数: " << result.searched << '\n'
              << "対象レース数: " << result.targets.size() << "\n\n";
    printTextTable(std::cout, textRows(summary), "");
    std::cout << "\n対象レコード:\n";
    // The target caption always prints, but the table is printed only when there are targets.
    if (!result.targets.empty()) printTextTable(std::cout, textRows(targets), "");
    return true;
}

} // namespace zefa::cli
