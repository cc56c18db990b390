#include "cli/DisplayJson.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zefa::cli {
namespace {

constexpr std::string_view kLineTextGap = " "; // between texts that share a line of an entry cell

nlohmann::json headerJson(const RaceHeader& header) {
    nlohmann::json out = nlohmann::json::object();
    for (const RaceHeaderLabel& label : kRaceHeaderLabels) out[std::string(label.name)] = header.*label.text;
    return out;
}

// The header row holds each column's two caption lines joined by a line feed, so that every row
// has a cell for every column.
nlohmann::json indexTableJson(const IndexTable& table) {
    nlohmann::json captions = nlohmann::json::array();
    for (const IndexCaption& caption : kIndexCaptions)
        captions.push_back(std::string(caption.upper) + "\n" + std::string(caption.lower));
    nlohmann::json rows = nlohmann::json::array({captions});
    for (const IndexRow& row : table.rows) {
        nlohmann::json cells = nlohmann::json::array();
        for (const IndexCell& cell : row) cells.push_back(cell.text);
        rows.push_back(cells);
    }
    return rows;
}

nlohmann::json resultsJson(const ResultsPage& page) {
    nlohmann::json out = nlohmann::json::object();
    for (const BetTypeRow& type : kBetTypes) {
        nlohmann::json lines = nlohmann::json::array();
        for (const ResultLine& line : page.lines[size_t(type.type)])
            if (!line.combination.empty()) lines.push_back({line.combination, line.popularity, line.payout});
        out[std::string(type.name)] = lines;
    }
    return out;
}

// Where a text starts across its cell, in pixels from the left edge.
int leftEdge(const EntryText& text, int cellWidth) {
    switch (text.placement) {
    case Placement::Centre: return cellWidth / 2;
    case Placement::Left: return text.x;
    case Placement::FromRight: return cellWidth - text.x;
    case Placement::RightEdge: return cellWidth;
    }
    return text.x;
}

// The lines 1..6 of a past-run cell, each the texts on it from left to right; none for an empty cell.
nlohmann::json cellLines(const EntryCell& cell, int cellWidth) {
    if (cell.texts.empty()) return nlohmann::json::array();
    std::vector<const EntryText*> texts;
    for (const EntryText& text : cell.texts) texts.push_back(&text);
    std::ranges::stable_sort(texts, {}, [&](const EntryText* text) { return leftEdge(*text, cellWidth); });
    std::vector<std::string> lines(kEntryLines);
    for (const EntryText* text : texts) {
        if (text->line < 1 || text->line > kEntryLines) continue;
        std::string& line = lines[size_t(text->line - 1)];
        if (!line.empty()) line += kLineTextGap;
        line += text->text;
    }
    return lines;
}

nlohmann::json entryRowJson(const EntryRow& row) {
    nlohmann::json cells = nlohmann::json::array();
    for (int column = 0; column <= kEntryNameColumn; ++column) {
        nlohmann::json texts = nlohmann::json::array();
        for (const EntryText& text : row.cells[size_t(column)].texts) texts.push_back(text.text);
        cells.push_back(texts);
    }
    nlohmann::json pastRuns = nlohmann::json::array();
    for (int column = kEntryFirstPastRunColumn; column < kEntryColumns; ++column)
        pastRuns.push_back(cellLines(row.cells[size_t(column)], kEntryWidths[size_t(column)]));
    return {{"cells", cells}, {"past_runs", pastRuns}};
}

nlohmann::json entryGridJson(const EntryGrid& grid) {
    nlohmann::json rows = nlohmann::json::array();
    for (const EntryRow& row : grid.rows) rows.push_back(entryRowJson(row));
    return rows;
}

} // namespace

nlohmann::json displayJson(const RaceDisplay& display, const EntryGrid& entries) {
    return {{"header", headerJson(display.header)},
            {"index_table", indexTableJson(display.indexTable)},
            {"results", resultsJson(display.results)},
            {"entry_grid", entryGridJson(entries)}};
}

} // namespace zefa::cli
