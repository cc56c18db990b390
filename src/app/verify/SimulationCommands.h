#pragma once

#include "verify/SimulationFile.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

struct Session;

inline constexpr std::string_view kCsvFileMissing = "指定のCSVファイルが見つかりません。";

// MakeDataListBtnClick: the names, without extension, of the "*.csv" files of the CSV folder,
// in name order; none when the folder is missing.
std::vector<std::string> makeDataListBtnClick(const Session& session);

// CSVReadBtnClick: reads the named file of the CSV folder. A missing file, or a name that is not a
// plain file name, beeps and tells kCsvFileMissing (nullopt). Lines that could not be read, or a
// file without lines, are told; a file that exists but cannot be read throws Error.
std::optional<SimulationFile> csvReadBtnClick(Session& session, std::string_view name);

// The period setting ("Kensho"/"period", 1 … 20 years) and the dates it gives, "yyyymmdd":
// the first date is today minus 365 days per year, the last date today.
int kenshoPeriod(const Session& session);
void spinEdit1Change(Session& session, int years);
std::string periodFirstDate(const Session& session, int years);
std::string periodLastDate(const Session& session);

// The message for a file with lines that could not be read.
std::string unreadableLinesMessage(int lines);

} // namespace zefa
