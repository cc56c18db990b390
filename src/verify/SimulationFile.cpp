/*
 * Reads the bytes of a verification CSV file into a SimulationFile. The text is cut into lines and
 * each line is split into fields. The first line is then checked against the expected header, and
 * every later line for its field count and race date. simulationRaceDate takes yyyymmdd from the
 * date field of a readable line.
 */
#include "verify/SimulationFile.h"

#include "jvdata/Cp932.h"
#include "verify/VerificationCsvLayout.h"

#include <algorithm>

namespace zefa {
namespace {

// Four digits, 年, two digits, 月, two digits, 日: 4 + 2 + 2 + 2 + 2 + 2 bytes.
constexpr size_t kDateBytes = 14; // "yyyy年mm月dd日" in CP932
// A data line needs at least every column before the first finisher group.
constexpr int kMinimumFields = kCsvFirstFinisherColumn;

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isRaceDate(std::string_view field) {
    static const std::string year = toCp932("年"), month = toCp932("月"), day = toCp932("日");
    return field.size() == kDateBytes && isDigits(field.substr(0, 4)) && field.substr(4, 2) == year &&
           isDigits(field.substr(6, 2)) && field.substr(8, 2) == month && isDigits(field.substr(10, 2)) &&
           field.substr(12, 2) == day;
}

bool isWholeLine(int fields) {
    // The count must be the minimum plus a whole number of finisher groups, and no more than the
    // header's columns.
    return fields >= kMinimumFields && fields <= kCsvHeaderColumns && (fields - kMinimumFields) % kCsvColumnsPerFinisher == 0;
}

bool isHeader(const CsvFields& fields) {
    static const std::vector<std::string> header = verificationCsvHeader();
    if (fields.size() != header.size()) return false;
    // Each field is compared in UTF-8, the form in which verificationCsvHeader gives the header.
    for (size_t c = 0; c < header.size(); ++c)
        if (toUtf8(fields[c]) != header[c]) return false;
    return true;
}

} // namespace

std::string simulationRaceDate(const CsvFields& line) {
    const std::string_view date = line[size_t(csvColumn(CsvRaceColumn::Date))];
    // Offsets 0, 6 and 10 skip the two-byte 年 and 月; the line must have passed isRaceDate for this
    // to give digits.
    return std::string(date.substr(0, 4)) + std::string(date.substr(6, 2)) + std::string(date.substr(10, 2));
}

SimulationFile readSimulationFile(std::string_view bytes) {
    SimulationFile file;
    for (std::string_view line : csvTextLines(bytes)) {
        // Whatever its content, the file's first line is treated as the header.
        const bool header = file.lines.empty();
        auto fields = splitCsvLine(line);
        bool readable = fields && !firstNonCp932Byte(line).has_value();
        if (readable && header)
            readable = isHeader(*fields);
        else if (readable)
            readable = isWholeLine(int(fields->size())) && isRaceDate((*fields)[size_t(csvColumn(CsvRaceColumn::Date))]);
        // A line that cannot be split is kept whole as one field, so the file's grid can still
        // show it.
        if (!fields) {
            fields.emplace();
            fields->add(line);
        }
        file.lines.push_back(std::move(*fields));
        file.readable.push_back(readable);
        if (!readable) ++file.unreadableLines;
    }
    return file;
}

} // namespace zefa
