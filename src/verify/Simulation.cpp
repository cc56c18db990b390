/*
 * Decides which lines of a verification CSV file a simulation counts, and sums their bets.
 * matchingItems maps a line's fields to item bits for each list filter, using CP932 forms of the
 * filter tables' UTF-8 items, built once. passesSimulationFilters combines those bits with the
 * skip flag and the three number ranges. simulate walks the readable data lines within the period
 * and collects the target line numbers. It then adds each counted bet to every cumulative class
 * from its judgement's first class on.
 */
#include "verify/Simulation.h"

#include "jvdata/Cp932.h"
#include "verify/VerificationCsvLayout.h"

#include <algorithm>
#include <array>

namespace zefa {
namespace {

// A number read from a field and the item it stands for.
struct CodeItem {
    long long code;
    int item;
};

// Age group by the first two characters of the condition code.
constexpr CodeItem kAgeCodes[] = {{11, 0}, {12, 1}, {13, 2}, {18, 2}, {14, 3}, {19, 3}};
// Class by characters 3–5 of the condition code.
constexpr CodeItem kClassCodes[] = {{701, 0}, {703, 1}, {5, 2}, {10, 3}, {16, 4}, {999, 5}};
// Class by the grade column, trimmed.
constexpr std::pair<std::string_view, int> kGradeItems[] = {{"G3", 6}, {"G2", 7}, {"G1", 8}};
// Track by the first character of the course: the items "芝", "ダート", "障害".
constexpr std::string_view kTrackCharacters[] = {"芝", "ダ", "障"};
// These are the indices of 芝 and ダ in kTrackCharacters, which goingOf uses to pick the going
// column.
constexpr int kTurf = 0, kDirt = 1;

// The item must be below 32, the width of ItemSet.
ItemSet bit(int item) { return ItemSet(1) << item; }

// The CP932 texts of a table of UTF-8 texts, made once.
template <size_t N>
std::array<std::string, N> cp932Texts(const std::string_view (&texts)[N]) {
    std::array<std::string, N> converted;
    for (size_t i = 0; i < N; ++i) converted[i] = toCp932(texts[i]);
    return converted;
}

// The lists are converted on the first call and kept, each indexed by its filter, with items in
// the same order as their UTF-8 tables so bit positions match.
const std::vector<std::string>& cp932Items(ListFilter filter) {
    static const auto items = [] {
        std::array<std::vector<std::string>, kListFilters> converted;
        for (const ListFilterTable& table : listFilterTables())
            for (std::string_view item : table.items) converted[size_t(table.filter)].push_back(toCp932(item));
        return converted;
    }();
    return items[size_t(filter)];
}

// Field and item are compared byte for byte in CP932; no match gives an empty set, so the line
// matches no item of that filter.
ItemSet equalItem(ListFilter filter, std::string_view field) {
    const auto& items = cp932Items(filter);
    const auto found = std::find(items.begin(), items.end(), field);
    return found == items.end() ? 0 : bit(int(found - items.begin()));
}

template <size_t N>
ItemSet codeItem(const CodeItem (&codes)[N], long long code) {
    for (const CodeItem& row : codes)
        if (row.code == code) return bit(row.item);
    return 0;
}

// A CP932 lead byte (0x81–0x9F or 0xE0–0xFC) starts a two-byte character; substr stops at the
// field's end if the second byte is missing.
std::string_view firstCharacter(std::string_view field) {
    if (field.empty()) return field;
    const auto lead = static_cast<unsigned char>(field.front());
    const bool doubleByte = (lead >= 0x81 && lead <= 0x9F) || (lead >= 0xE0 && lead <= 0xFC);
    return field.substr(0, doubleByte ? 2 : 1);
}

// The index of the track character of the course column; -1 for any other.
int trackOf(const CsvFields& line) {
    // The course's first character is compared with the CP932 forms of 芝, ダ and 障, so "ダート" gives
    // 1.
    static const auto characters = cp932Texts(kTrackCharacters);
    const std::string_view first = firstCharacter(line[size_t(csvColumn(CsvRaceColumn::Track))]);
    const auto found = std::find(characters.begin(), characters.end(), first);
    return found == characters.end() ? -1 : int(found - characters.begin());
}

std::string_view goingOf(const CsvFields& line) {
    // Turf and dirt races read their own going column; a steeplechase or unknown track gives empty
    // text, which matches no going item.
    switch (trackOf(line)) {
    case kTurf: return line[size_t(csvColumn(CsvRaceColumn::TurfGoing))];
    case kDirt: return line[size_t(csvColumn(CsvRaceColumn::DirtGoing))];
    default: return {};
    }
}

// The grade and the condition code can both set a bit, so a G1 race sets item 8 as well as any
// class its code maps to.
ItemSet classItems(const CsvFields& line) {
    ItemSet items = 0;
    const std::string_view grade = csvTrimmed(line[size_t(csvColumn(CsvRaceColumn::Grade))]);
    for (const auto& [text, item] : kGradeItems)
        if (grade == text) items |= bit(item);
    const std::string_view code = line[size_t(csvColumn(CsvRaceColumn::ConditionCode))];
    // Characters 3–5 of the code are read as a number, so "13016" gives 16 and item 4; the min
    // keeps substr from starting past a code shorter than two bytes.
    return items | codeItem(kClassCodes, csvNumber(code.substr(std::min<size_t>(2, code.size()), 3)));
}

bool isSkipped(const CsvFields& line) {
    static const std::string skipped = toCp932("見送り");
    return csvTrimmed(line[size_t(csvColumn(CsvRaceColumn::Skipped))]) == skipped;
}

long long numberAt(const CsvFields& line, CsvRaceColumn column) { return csvNumber(line[size_t(csvColumn(column))]); }

} // namespace

// The track index from trackOf is used as the bit directly, because kTrackCharacters lists the
// tracks in the same order as the track filter's items.
ItemSet matchingItems(ListFilter filter, const CsvFields& line) {
    switch (filter) {
    case ListFilter::Track: {
        const int track = trackOf(line);
        return track < 0 ? 0 : bit(track);
    }
    case ListFilter::Going: return equalItem(filter, goingOf(line));
    case ListFilter::Venue: return equalItem(filter, line[size_t(csvColumn(CsvRaceColumn::Venue))]);
    case ListFilter::Age:
        return codeItem(kAgeCodes, csvNumber(line[size_t(csvColumn(CsvRaceColumn::ConditionCode))].substr(0, 2)));
    case ListFilter::Class: return classItems(line);
    case ListFilter::Position: return equalItem(filter, line[size_t(csvColumn(CsvRaceColumn::Position))]);
    }
    return 0;
}

bool passesSimulationFilters(const CsvFields& line, const SimulationFilters& filters) {
    for (const ListFilterTable& table : listFilterTables()) {
        const ItemSet selected = filters.items(table.filter);
        // A filter with nothing selected passes every line; otherwise the line must match at least
        // one selected item.
        if (selected != 0 && (matchingItems(table.filter, line) & selected) == 0) return false;
    }
    if (filters.dropSkipped && isSkipped(line)) return false;
    const std::string_view race = line[size_t(csvColumn(CsvRaceColumn::RaceNumber))];
    // Only the first two bytes of the race-number column are read as its number.
    return filters.distance.contains(numberAt(line, CsvRaceColumn::Distance)) &&
           filters.runners.contains(numberAt(line, CsvRaceColumn::Runners)) &&
           filters.raceNumber.contains(csvNumber(race.substr(0, 2)));
}

BetOutcome betOutcome(const CsvFields& line, int betType) {
    return {csvNumber(line[size_t(csvColumn(betType, CsvBetColumn::Investment))]),
            csvNumber(line[size_t(csvColumn(betType, CsvBetColumn::Return))]),
            firstSummaryClass(line[size_t(csvColumn(betType, CsvBetColumn::Judgement))])};
}

SimulationResult simulate(const SimulationFile& file, const SimulationFilters& filters) {
    SimulationResult result;
    for (int l = 1; l < file.lineCount(); ++l) {
        if (!file.dataLine(l)) continue;
        const CsvFields& line = file.lines[size_t(l)];
        const std::string date = simulationRaceDate(line);
        // Dates in yyyymmdd text compare in the same order as the days, and both bounds are
        // inclusive.
        if (date < filters.firstDate || date > filters.lastDate) continue;
        // searched counts every line in the period, before the other filters are applied.
        ++result.searched;
        if (!passesSimulationFilters(line, filters)) continue;
        result.targets.push_back(l);
        for (int bet = 0; bet < kCsvBetTypes; ++bet) {
            const BetOutcome outcome = betOutcome(line, bet);
            if (!outcome.counts()) continue;
            // The classes are cumulative: a judgement B adds to A+B and A+B+C but not to A.
            for (int k = outcome.firstClass; k < kSummaryClasses; ++k) {
                ClassTotals& totals = result.totals[size_t(bet)][size_t(k)];
                ++totals.races;
                totals.investment += outcome.investment;
                totals.returns += outcome.returns;
                // A hit is any return above zero, whatever its size compared with the investment.
                if (outcome.returns > 0) ++totals.hits;
            }
        }
    }
    return result;
}

} // namespace zefa
