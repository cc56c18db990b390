/*
 * Prints rows of UTF-8 cells as left-aligned columns. Cells first lose their trailing ASCII and
 * full-width blanks. Then each column's width is taken as its widest CP932 byte count, and each
 * cell is padded with ASCII spaces to that width.
 */
#include "cli/TextTable.h"

#include "jvdata/Cp932.h"
#include "jvdata/FullWidthText.h"

#include <algorithm>

namespace zefa::cli {
namespace {

constexpr std::string_view kColumnGap = " ";

// In CP932 ASCII is one byte and kanji are two, so "東京" measures 4 and "AB" measures 2.
size_t textWidth(const std::string& utf8) { return toCp932(utf8).size(); }

// The grids pad names with full-width blanks to their field width; on a terminal that only widens
// the column.
std::string withoutTrailingBlanks(std::string text) {
    // Strips ASCII spaces and full-width blanks in any mix until neither ends the text.
    for (;;) {
        if (text.ends_with(' ')) text.pop_back();
        else if (text.ends_with(kFullWidthBlank)) text.resize(text.size() - kFullWidthBlank.size());
        else return text;
    }
}

} // namespace

void printTextTable(std::ostream& out, std::vector<TextRow> rows, std::string_view indent) {
    for (TextRow& row : rows)
        for (std::string& text : row) text = withoutTrailingBlanks(std::move(text));
    std::vector<size_t> widths;
    for (const TextRow& row : rows) {
        // Rows may differ in length; widths grow to the longest row.
        widths.resize(std::max(widths.size(), row.size()));
        for (size_t c = 0; c < row.size(); ++c) widths[c] = std::max(widths[c], textWidth(row[c]));
    }
    for (const TextRow& row : rows) {
        std::string line(indent);
        for (size_t c = 0; c < row.size(); ++c) {
            if (c > 0) line += kColumnGap;
            line += row[c] + std::string(widths[c] - textWidth(row[c]), ' ');
        }
        // Drops the padding after the last cell. A line that is all spaces, indent included,
        // becomes empty.
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}

} // namespace zefa::cli
