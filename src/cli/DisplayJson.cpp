#include "cli/DisplayJson.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace zefa::cli {
namespace {

constexpr std::string_view kLineTextGap = " "; // between texts that share a line of an entry cell

void writeHeader(JsonWriter& json, const RaceHeader& header) {
    json.beginObject();
    for (const RaceHeaderLabel& label : kRaceHeaderLabels) json.field(label.name, header.*label.text);
    json.endObject();
}

// The header row holds each column's two caption lines joined by a line feed, so that every row
// has a cell for every column.
void writeIndexTable(JsonWriter& json, const IndexTable& table) {
    json.beginArray();
    json.beginArray();
    for (const IndexCaption& caption : kIndexCaptions) json.value(std::string(caption.upper) + "\n" + std::string(caption.lower));
    json.endArray();
    for (const IndexRow& row : table.rows) {
        json.beginArray();
        for (const IndexCell& cell : row) json.value(cell.text);
        json.endArray();
    }
    json.endArray();
}

void writeResults(JsonWriter& json, const ResultsPage& page) {
    json.beginObject();
    for (const BetTypeRow& type : kBetTypes) {
        json.key(type.name).beginArray();
        for (const ResultLine& line : page.lines[size_t(type.type)])
            if (!line.combination.empty()) json.array(std::array<std::string_view, 3>{line.combination, line.popularity, line.payout});
        json.endArray();
    }
    json.endObject();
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
void writeCellLines(JsonWriter& json, const EntryCell& cell, int cellWidth) {
    if (cell.texts.empty()) {
        json.beginArray();
        json.endArray();
        return;
    }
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
    json.array(lines);
}

void writeEntryRow(JsonWriter& json, const EntryRow& row) {
    json.beginObject();
    json.key("cells").beginArray();
    for (int column = 0; column <= kEntryNameColumn; ++column) {
        json.beginArray();
        for (const EntryText& text : row.cells[size_t(column)].texts) json.value(text.text);
        json.endArray();
    }
    json.endArray();
    json.key("past_runs").beginArray();
    for (int column = kEntryFirstPastRunColumn; column < kEntryColumns; ++column)
        writeCellLines(json, row.cells[size_t(column)], kEntryWidths[size_t(column)]);
    json.endArray();
    json.endObject();
}

} // namespace

void writeDisplay(JsonWriter& json, const RaceDisplay& display, const EntryGrid& entries) {
    json.beginObject();
    json.key("header");
    writeHeader(json, display.header);
    json.key("index_table");
    writeIndexTable(json, display.indexTable);
    json.key("results");
    writeResults(json, display.results);
    json.key("entry_grid").beginArray();
    for (const EntryRow& row : entries.rows) writeEntryRow(json, row);
    json.endArray();
    json.endObject();
}

} // namespace zefa::cli
