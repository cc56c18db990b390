#pragma once

#include "app/verify/CsvExport.h"
#include "cli/CliSession.h"

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct ExportCsvCommandOptions {
    std::string from;                // yyyymm, the first month
    std::string name = "KenshoAll";  // the file's name without extension
    bool json = false;
};

// "export-csv": the verification file of the stored days from a month on (CSV出力).
CLI::App* addExportCsvCommand(CLI::App& app, CommonOptions& common, ExportCsvCommandOptions& options);

// Writes "StartCSV" as the window's spin boxes do, runs the export with its progress on standard
// error and prints its summary; false when it did not write the file (declined, refused or
// cancelled by Ctrl-C).
bool runExportCsv(const CommonOptions& common, const ExportCsvCommandOptions& options);

void printExportSummary(std::ostream& out, const CsvExportSummary& summary, bool json);

} // namespace zefa::cli
