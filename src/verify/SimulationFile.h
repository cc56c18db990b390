#pragma once

#include "verify/SimulationCsv.h"

#include <string_view>
#include <vector>

namespace zefa {

// A verification CSV file as the simulation reads it: every line's fields (CP932), line 0 the
// header, and which lines could be read. A data line can be read when it splits cleanly, is
// CP932 throughout, has the race and bet columns followed by whole finisher groups, and starts
// with a date "yyyy年mm月dd日"; a header can be read when it is the file's header. A line that
// cannot be read is kept, as its one field, for the file's page, and counts in nothing.
struct SimulationFile {
    std::vector<CsvFields> lines;
    std::vector<bool> readable;
    int unreadableLines = 0;

    int lineCount() const { return int(lines.size()); }
    bool dataLine(int line) const { return line > 0 && readable[size_t(line)]; }
};

// Never fails: text of any kind gives a file, with the lines it could not read counted.
SimulationFile readSimulationFile(std::string_view bytes);

// The race date of a readable data line, "yyyymmdd": bytes 1–4, 7–8 and 11–12 of "年月日".
std::string simulationRaceDate(const CsvFields& line);

} // namespace zefa
