/*
 * Builds the CP932 fields and lines of the verification CSV for one opened race. exportLineFields
 * appends three groups in a fixed order: race fields from the RA record and the analysis, five
 * fields per bet type from the result panel's UTF-8 labels, and five fields per finisher sorted by
 * finishing position. csvLine quotes and joins any field list, and the header line goes through it
 * too. hasWinPayout is the test for whether a race gets a line.
 */
#include "verify/ExportLine.h"

#include "jvdata/Cp932.h"
#include "jvdata/HrRecord.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RaceClassTexts.h"
#include "jvdata/RaceCodeTables.h"
#include "jvdata/RecordView.h"
#include "jvdata/SeRecord.h"
#include "jvdata/VenueTables.h"
#include "verify/VerificationCsvLayout.h"

#include <algorithm>
#include <charconv>
#include <cstdio>

namespace zefa {
namespace {

// The first payout of the first payout block, the win block. The static_assert stops the build if
// that block's layout moves the field away from position 105, length 9.
constexpr Field kFirstWinPayout = HrRecord::PayoutBlocks[0].entries.field(1, HrRecord::PayoutBlocks[0].payout);
static_assert(kFirstWinPayout.position == 105 && kFirstWinPayout.length == 9);

constexpr Field kRaceMonth{16, 2};
constexpr Field kRaceDay{18, 2};
// HyokaMark is cut to its first three bytes, the width of "AAA".
constexpr size_t kHyokaCharacters = 3;
constexpr std::string_view kEliminatedMark = "\x8f\xc1"; // 消 in CP932
constexpr std::string_view kNotEliminated = "\x81\x40";  // the full-width blank in CP932

// A label read as a whole number: an optional sign and digits between blanks; 0 for anything else.
long long wholeNumberOf(std::string_view text) {
    // Example: " +1200 " gives 1200. "1,200" gives 0 because from_chars stops at the comma and the
    // whole text was not read. An empty or blank text also gives 0.
    text = trimmed(text);
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    long long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() ? value : 0;
}

std::string printed(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

std::string numberField(std::string_view field, int width) { return rightAligned(fieldNumber(field), width); }

void addRaceFields(std::vector<std::string>& fields, const RaceSlotRecords& race, const RaceAnalysis& analysis,
                   const ExportPanel& panel) {
    const std::string_view ra = race.race;
    const std::string_view raceType = fieldOf(ra, RaRecord::RaceTypeCode);
    const std::string_view condition = fieldOf(ra, RaRecord::YoungestConditionCode);
    int eliminated = 0;
    // Loops over horse numbers 1 to the registered count, capped at kMaxHorses so KeshiFlag is
    // never read past its last slot.
    for (int h = 1; h <= std::min(race.registeredRunners(), kMaxHorses); ++h) eliminated += analysis.KeshiFlag[size_t(h)] == 1;
    fields.push_back(std::string(fieldOf(ra, RaRecord::Year)) + toCp932("年") + std::string(fieldOf(ra, kRaceMonth)) +
                     toCp932("月") + std::string(fieldOf(ra, kRaceDay)) + toCp932("日"));
    fields.push_back(venueName(fieldOf(ra, RaRecord::VenueCode), 2));
    fields.push_back(numberField(fieldOf(ra, RaRecord::RaceNumber), 2) + "R");
    fields.push_back(numberField(fieldOf(ra, RaRecord::RegisteredRunners), 2));
    fields.push_back(trackLabel(fieldOf(ra, RaRecord::TrackCode)));
    fields.push_back(numberField(fieldOf(ra, RaRecord::Distance), 4));
    fields.push_back(csvConditionLabel(raceType, condition));
    // The raw race-type and condition codes go out as a field of their own, after the condition
    // label, which makes the race fields 15.
    fields.push_back(std::string(raceType) + std::string(condition));
    fields.push_back(gradeLabel(fieldOf(ra, RaRecord::GradeCode)));
    fields.push_back(toCp932(panel.positionLabel));
    fields.push_back(toCp932(panel.miokuriLabel));
    fields.push_back(rightAligned(eliminated, 2));
    fields.push_back(std::string(fieldOf(ra, RaRecord::RaceShortName3)));
    fields.push_back(goingLabel(fieldOf(ra, RaRecord::TurfGoingCode), 0));
    fields.push_back(goingLabel(fieldOf(ra, RaRecord::DirtGoingCode), 0));
}

void addBetFields(std::vector<std::string>& fields, const ExportPanel& panel) {
    for (const BetPanelTexts& bet : panel.bets) {
        fields.push_back(toCp932(bet.investment));
        fields.push_back(toCp932(bet.expectedReturn));
        fields.push_back(toCp932(bet.returned));
        // The rate is worked out from the UTF-8 label texts and comes back as plain ASCII digits,
        // which need no conversion to CP932.
        fields.push_back(returnRateText(bet.investment, bet.returned));
        fields.push_back(toCp932(bet.judgement));
    }
}

// One finisher's group, with the finishing position it is sorted by in front.
struct FinisherGroup {
    std::string sortKey;
    std::array<std::string, kCsvColumnsPerFinisher> fields;
};

// An unplaced runner (TenkaiRank below 1) gets blanks of the same width as the figures, so every
// group's sort key keeps its columns lined up.
FinisherGroup finisherGroup(std::string_view finishPosition, const RaceAnalysis& analysis, int horse) {
    const size_t h = size_t(horse);
    FinisherGroup group;
    const bool placed = analysis.TenkaiRank[h] >= 1;
    group.fields[0] = placed ? rightAligned(analysis.TenkaiRank[h], 2) : "  ";
    group.fields[1] = placed ? printed("%6.2f", analysis.TenkaiValue[h]) : "      ";
    group.fields[2] = analysis.AsaFukNinki[h] >= 1 ? rightAligned(analysis.AsaFukNinki[h], 2) : "  ";
    // Both marks are two CP932 bytes, which keeps the field width the same either way.
    group.fields[3] = analysis.KeshiFlag[h] == 1 ? kEliminatedMark : kNotEliminated;
    group.fields[4] = analysis.HyokaMark[h].substr(0, kHyokaCharacters);
    // The sort key is the fixed-width finish position text followed by all five fields,
    // development rank first.
    group.sortKey = finishPosition;
    for (const std::string& field : group.fields) group.sortKey += field;
    return group;
}

// Finishers sorted as text on the finishing position followed by their fields, so that runners
// of equal position follow the order of their development place.
void addFinisherFields(std::vector<std::string>& fields, const RaceSlotRecords& race, const RaceAnalysis& analysis) {
    std::vector<FinisherGroup> groups;
    for (int slot = 0; slot < kMaxHorses; ++slot) {
        const std::string_view position = fieldOf(race.runners[size_t(slot)], SeRecord::FinishPosition);
        // Runners are read by slot, where slot 0 is horse 1. Only runners whose finish position
        // reads above 0 become groups.
        if (fieldNumber(position) > 0) groups.push_back(finisherGroup(position, analysis, slot + 1));
    }
    // The sort is on text. Because the position field has a fixed width, "02" sorts before "10".
    // At equal positions the development rank decides, and a blank sorts before a digit: " 5"
    // comes before "12", and an unplaced "  " comes before both.
    std::ranges::sort(groups, {}, &FinisherGroup::sortKey);
    for (FinisherGroup& group : groups)
        for (std::string& field : group.fields) fields.push_back(std::move(field));
}

} // namespace

bool hasWinPayout(const RaceSlotRecords& race) { return fieldNumber(fieldOf(race.payout, kFirstWinPayout)) > 0; }

// Example: investment "10000" and returned "12500" give " 125.0". An investment that reads as 0 or
// as no number gives an empty text.
std::string returnRateText(std::string_view investment, std::string_view returned) {
    const long long invested = wholeNumberOf(investment);
    if (invested <= 0) return {};
    return printed("%6.1f", double(wholeNumberOf(returned)) / double(invested) * 100);
}

std::vector<std::string> exportLineFields(const RaceSlotRecords& race, const RaceAnalysis& analysis,
                                          const ExportPanel& panel) {
    std::vector<std::string> fields;
    // A line is never longer than the header, since finishers only fill the columns up to the
    // maximum.
    fields.reserve(kCsvHeaderColumns);
    addRaceFields(fields, race, analysis, panel);
    addBetFields(fields, panel);
    addFinisherFields(fields, race, analysis);
    return fields;
}

// Example: {"a","b"} becomes "a","b" (each field in double quotes) followed by CR LF.
std::string csvLine(const std::vector<std::string>& fields) {
    std::string line;
    for (size_t i = 0; i < fields.size(); ++i) {
        if (i > 0) line += ',';
        line += '"';
        line += fields[i];
        line += '"';
    }
    line += "\r\n";
    return line;
}

std::string verificationCsvHeaderLine() {
    std::vector<std::string> names = verificationCsvHeader();
    // The header names are held in UTF-8 and converted to CP932 so that they match the encoding of
    // the data lines.
    for (std::string& name : names) name = toCp932(name);
    return csvLine(names);
}

} // namespace zefa
