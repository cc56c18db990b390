/*
 * Prints one race as text. A heading line is printed for every slot. Only the selected race
 * continues with its header labels, its index table and one bet list per entry of `kBetTypes`.
 * Each table goes through `printTextTable`, which pads its columns to the widest cell, with one
 * `kIndent` for the race's parts and two for bet rows.
 */
#include "cli/RaceText.h"

#include "app/RaceDisplay.h"
#include "cli/ListedBets.h"
#include "cli/TextTable.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RecordView.h"

#include <algorithm>
#include <array>

namespace zefa::cli {
namespace {

// One indent for header lines, the index table and bet-list headings; bet rows get two.
constexpr std::string_view kIndent = "  ";

// The header labels that get a line of their own; the others share one line.
constexpr std::array<std::string_view, 6> kOwnLineLabels{"Label1", "Label2", "Label3", "Label4", "Label6", "Label7"};

// The columns of a bet list's text.
constexpr std::array<BetColumn, 7> kBetTextColumns{BetColumn::Strike,     BetColumn::Combination, BetColumn::Odds,
                                                   BetColumn::Popularity, BetColumn::Stake,       BetColumn::ResultPayout,
                                                   BetColumn::ResultReturn};

void printHeading(std::ostream& out, const Session& session, int raceSlot) {
    const RaceSlotRecords& slot = session.store.slot(raceSlot);
    const RaceAnalysis& analysis = session.analyses[size_t(raceSlot)];
    const std::string_view post = fieldOf(slot.race, RaRecord::PostTime);
    // The post time is read as HHMM, so "1025" prints as "10:25". The field must hold at least two
    // bytes, or the second `substr` throws `std::out_of_range`.
    out << "■ " << session.raceList[size_t(raceSlot)] << "  " << post.substr(0, 2) << ':' << post.substr(2, 2) << "発走  "
        << slot.registeredRunners() << "頭  位置" << analysis.PositionPattern << (analysis.MiokuriFlag ? "  見送り" : "")
        << '\n';
}

void printHeader(std::ostream& out, const RaceHeader& header) {
    // A label gets its own line when its name is in `kOwnLineLabels`.
    const auto ownLine = [](const RaceHeaderLabel& label) {
        return std::ranges::find(kOwnLineLabels, label.name) != kOwnLineLabels.end();
    };
    std::string others;
    // Labels are visited in `kRaceHeaderLabels` order and blank ones are skipped. Own-line labels
    // print as they come, while the rest gather as "name:text" pairs joined by two spaces, e.g.
    // "A:x  B:y". That combined line prints after all the own-line labels.
    for (const RaceHeaderLabel& label : kRaceHeaderLabels) {
        const std::string& text = header.*label.text;
        if (trimmed(text).empty()) continue;
        if (ownLine(label)) out << kIndent << text << '\n';
        else others += (others.empty() ? "" : "  ") + std::string(label.name) + ":" + text;
    }
    if (!others.empty()) out << kIndent << others << '\n';
}

// The index table with its two caption lines first; hidden columns are left out.
void printIndexTable(std::ostream& out, const IndexTable& table) {
    // The two caption rows come first so that `printTextTable` sizes each column over its captions
    // as well as its data.
    std::vector<TextRow> rows(2);
    // A width of 0 in `kIndexWidths` hides a column. The same test filters captions and data so
    // that both stay aligned.
    const auto shown = [](size_t column) { return kIndexWidths[column] != 0; };
    for (size_t c = 0; c < kIndexColumns; ++c) {
        if (!shown(c)) continue;
        rows[0].emplace_back(kIndexCaptions[c].upper);
        rows[1].emplace_back(kIndexCaptions[c].lower);
    }
    for (const IndexRow& row : table.rows) {
        TextRow& line = rows.emplace_back();
        for (size_t c = 0; c < kIndexColumns; ++c)
            if (shown(c)) line.push_back(row[c].text);
    }
    printTextTable(out, rows, kIndent);
}

// The five summary labels with their captions; "-" for a blank label.
std::string summaryLine(const BetList& list) {
    // Each caption is followed by its label text, with two spaces between pairs. A caption whose
    // label is blank after trimming prints as "caption -".
    std::string line;
    for (size_t k = 0; k < kSummaryLabels; ++k) {
        const std::string_view text = trimmed(list.labels[k].text);
        line += std::string(k ? "  " : "") + std::string(kSummaryCaptions[k]) + " " + std::string(text.empty() ? "-" : text);
    }
    return line;
}

// The heading line prints even when the list has no rows to show.
void printBetList(std::ostream& out, const BetList& list) {
    out << kIndent << betTypeRow(list.type).name << "  " << summaryLine(list) << '\n';
    // `listedBetRows` chooses which rows are printed; when it returns none, no table follows the
    // heading.
    const std::vector<int> bets = listedBetRows(list);
    if (bets.empty()) return;
    std::vector<TextRow> rows(1);
    const auto columns = betColumns(list.type);
    // `betColumn` maps each role to its column position for this bet type, and that position picks
    // the header text from `betColumns(list.type)`.
    for (const BetColumn role : kBetTextColumns) rows[0].emplace_back(columns[size_t(betColumn(list.type, role))].header);
    for (const int row : bets) {
        TextRow& line = rows.emplace_back();
        for (const BetColumn role : kBetTextColumns) line.push_back(list.cell(row, role));
    }
    printTextTable(out, rows, std::string(kIndent) + std::string(kIndent));
}

} // namespace

void printRaceText(std::ostream& out, const Session& session, int raceSlot) {
    printHeading(out, session, raceSlot);
    // A race that is not selected gets its heading only, since the display and bet lists are built
    // for the selected race.
    if (raceSlot != session.selectedRaceSlot) return;
    const RaceDisplay display = raceDisplay(session);
    printHeader(out, display.header);
    printIndexTable(out, display.indexTable);
    for (const BetTypeRow& type : kBetTypes) printBetList(out, session.betLists[size_t(type.type)]);
    // Only the selected race ends with a blank line.
    out << '\n';
}

} // namespace zefa::cli
