/*
 * Turns stored rule lines into the rows of the rule grid: each line's fixed fields are cut out
 * with fieldOf and turned into display texts, the venue through its code index, the course,
 * position and FJiku through their code tables, the counts one character per cell, and the comment
 * cut to its field length. Rows are numbered from 1 in the order of the given lines, and each
 * keeps the line's key field as it stands.
 */
#include "bets/UserRuleGrid.h"

#include "bets/UserRules.h"
#include "jvdata/Cp932.h"
#include "jvdata/FullWidthText.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RecordView.h"

#include <algorithm>

namespace zefa {
namespace {

// The width the 1-based row number is right-aligned to.
constexpr int kNumberWidth = 3;

// A loaded rule file is taken as it is, so its bytes may not be CP932: those show as the mark.
std::string screenText(std::string_view cp932) { return toUtf8(cp932); }

RuleGridRow gridRow(int number, std::string_view line) {
    RuleGridRow row;
    auto& cells = row.cells;
    cells[ruleColumn::Number] = rightAligned(number, kNumberWidth);
    const auto venue = ruleCodeIndex(fieldOf(line, rule::Venue), kRuleVenues);
    // A venue code not found in kRuleVenues leaves the venue cell as the row was built.
    if (venue) cells[ruleColumn::Venue] = ruleVenueName(*venue);
    cells[ruleColumn::Course] = ruleCodeText(kCourseCategories, fieldOf(line, rule::Course));
    cells[ruleColumn::Position] = ruleCodeText(kPositionPatterns, fieldOf(line, rule::Pattern));
    cells[ruleColumn::FJiku] = ruleCodeText(kFJikuPatterns, fieldOf(line, rule::FJiku));
    const std::string_view counts = fieldOf(line, rule::Counts);
    for (size_t i = 0; i < counts.size(); ++i) {
        // The first kCountsPerMode characters fill the columns from Evaluation on and the rest
        // those from Place on, so the character at index kCountsPerMode lands in the Place column
        // itself.
        const size_t column = i < rule::kCountsPerMode ? ruleColumn::Evaluation + i : ruleColumn::Place + i - rule::kCountsPerMode;
        cells[column] = screenText(counts.substr(i, 1));
    }
    // The comment is cut on its CP932 bytes, to the field's length, before it is converted for the
    // screen.
    cells[ruleColumn::Comment] = screenText(cp932Prefix(fieldOf(line, rule::Comment), size_t(rule::Comment.length)));
    row.key = std::string(fieldOf(line, rule::Key));
    return row;
}

} // namespace

std::vector<RuleGridRow> ruleGridRows(const std::vector<std::string>& rules) {
    std::vector<RuleGridRow> rows;
    rows.reserve(rules.size());
    // i + 1 gives the 1-based number shown in the Number column, and the rows keep the order of
    // the rule lines.
    for (size_t i = 0; i < rules.size(); ++i) rows.push_back(gridRow(int(i + 1), rules[i]));
    return rows;
}

} // namespace zefa
