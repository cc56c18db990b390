#pragma once

#include "app/verify/ExportDays.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zefa {

struct Session;

// What an export did.
struct CsvExportSummary {
    std::string name;              // the file's name without extension
    std::filesystem::path file;
    std::string startCsv;          // the first month, "yyyymm"
    std::vector<std::string> days; // the days replayed, oldest first
    int lines = 0;                 // race lines written below the header
    bool cancelled = false;        // stopped on request: nothing was written
};

// The first month of the export, a month of the years the window's year box offers.
struct ExportMonth {
    int year = 0;
    int month = 0;
};
inline constexpr int kFirstExportYear = 1998, kLastExportYear = 2030;

// "yyyymm" as a month of those years; nullopt for any other text.
std::optional<ExportMonth> exportMonthOf(std::string_view yyyymm);
// "StartCSV" as the window shows it; nullopt when the setting holds no such month.
std::optional<ExportMonth> startCsvMonth(const Session& session);
// A spin box changed: "StartCSV" becomes the four-digit year and the two-digit month.
void writeStartCsv(Session& session, ExportMonth month);

// "出力": the verification file of every stored day from "StartCSV" on. Asks before it starts and
// before it overwrites a file; refuses a name that cannot name a file of the CSV folder, saying why.
// The file is written whole at the end: a failure leaves any earlier file of the name as it was.
// The progress window shows the days done. nullopt when the user declined or the name was refused.
std::optional<CsvExportSummary> csv1Click(Session& session, std::string_view typedName, const ExportDriving& driving = {});

} // namespace zefa
