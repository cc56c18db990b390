#include "verify/SimulationCsv.h"

#include <algorithm>
#include <limits>

namespace zefa {

// A hand-made splitter rather than a general CSV library: the file has no fields across lines,
// so each line is read alone and a damaged line can be told apart and passed over without
// throwing the rest of the file out of step.
std::optional<CsvFields> splitCsvLine(std::string_view line) {
    CsvFields fields;
    fields.reserve(line.size(), size_t(std::count(line.begin(), line.end(), ',')) + 1);
    size_t at = 0;
    while (true) {
        if (at < line.size() && line[at] == '"') {
            ++at;
            while (true) {
                const size_t quote = line.find('"', at);
                if (quote == std::string_view::npos) return std::nullopt; // never closed
                fields.appendToField(line.substr(at, quote - at));
                at = quote + 1;
                if (at < line.size() && line[at] == '"') {
                    fields.appendToField("\"");
                    ++at;
                    continue;
                }
                break;
            }
            if (at < line.size() && line[at] != ',') return std::nullopt; // text after the closing quote
        } else {
            const size_t end = std::min(line.find(',', at), line.size());
            const std::string_view field = line.substr(at, end - at);
            if (field.find('"') != std::string_view::npos) return std::nullopt;
            fields.appendToField(field);
            at = end;
        }
        fields.endField();
        if (at >= line.size()) return fields;
        ++at; // the comma
    }
}

std::vector<std::string_view> csvTextLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find_first_of("\r\n", at), text.size());
        if (end > at) lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

std::string_view csvTrimmed(std::string_view field) {
    while (!field.empty() && static_cast<unsigned char>(field.front()) <= ' ') field.remove_prefix(1);
    while (!field.empty() && static_cast<unsigned char>(field.back()) <= ' ') field.remove_suffix(1);
    return field;
}

long long csvNumber(std::string_view field) {
    field = csvTrimmed(field);
    bool negative = false;
    if (!field.empty() && (field.front() == '-' || field.front() == '+')) {
        negative = field.front() == '-';
        field.remove_prefix(1);
    }
    if (field.empty()) return 0;
    long long value = 0;
    for (char c : field) {
        if (c < '0' || c > '9') return 0;
        // A run of digits too long for the sums counts as no number, like any other broken text.
        if (value > (std::numeric_limits<long long>::max() - (c - '0')) / 10) return 0;
        value = value * 10 + (c - '0');
    }
    return negative ? -value : value;
}

} // namespace zefa
