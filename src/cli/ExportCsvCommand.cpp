/*
 * Defines the export-csv subcommand. runExportCsv checks --from before any session starts, writes
 * StartCSV into the session, then runs csv1Click with a progress line on standard error and Ctrl-C
 * checked through InterruptRequest. Finally it prints the summary as text, or as JSON indented by
 * two, on standard output.
 */
#include "cli/ExportCsvCommand.h"

#include "app/UsageError.h"
#include "cli/LongRun.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

ExportMonth monthOption(const std::string& text) {
    const auto month = exportMonthOf(text);
    // exportMonthOf gives nothing for text that is not a month between kFirstExportYear and
    // kLastExportYear, and the UsageError names that range and the text given.
    if (!month)
        throw UsageError("--from は " + std::to_string(kFirstExportYear) + "01 から " + std::to_string(kLastExportYear) +
                         "12 までの年月 yyyymm で指定してください：" + text);
    return *month;
}

// Days done and lines so far.
std::string exportProgressText(const ExportProgress& progress) {
    return "CSV出力  days " + std::to_string(progress.daysDone) + "/" + std::to_string(progress.days) + "  races " +
           std::to_string(progress.lines);
}

} // namespace

CLI::App* addExportCsvCommand(CLI::App& app, CommonOptions& common, ExportCsvCommandOptions& options) {
    CLI::App* command = app.add_subcommand("export-csv", "write the verification CSV file of the stored days from a month on (CSV出力)");
    addCommonOptions(*command, common);
    command->add_option("--from", options.from, "the first month, yyyymm (written to StartCSV, as the window does)")->required();
    command->add_option("--name", options.name, "the file's name in the CSV folder, without .csv (default KenshoAll)");
    command->add_flag("--json", options.json, "print the summary as JSON");
    return command;
}

void printExportSummary(std::ostream& out, const CsvExportSummary& summary, bool json) {
    // A summary is reported as written unless its cancelled flag is set.
    const std::string outcome = summary.cancelled ? "cancelled" : "written";
    if (json) {
        const nlohmann::json object = {{"outcome", outcome},        {"name", summary.name},
                                       {"file", summary.file.string()}, {"from", summary.startCsv},
                                       {"days", summary.days},          {"lines", summary.lines}};
        out << object.dump(2) << '\n';
        return;
    }
    out << "outcome: " << outcome << '\n'
        << "file:    " << summary.file.string() << '\n'
        << "from:    " << summary.startCsv << '\n'
        << "days:    " << summary.days.size();
    // The day range is shown only when there are days, as the first and last of summary.days.
    if (!summary.days.empty()) out << " (" << summary.days.front() << " … " << summary.days.back() << ")";
    out << '\n' << "races:   " << summary.lines << '\n';
}

bool runExportCsv(const CommonOptions& common, const ExportCsvCommandOptions& options) {
    // The month is checked before CliSession starts, so a bad --from fails before the program
    // folder is made.
    const ExportMonth month = monthOption(options.from);
    CliSession started(common);
    writeStartCsv(started.session(), month);

    // interrupt stays in scope through the export, which polls InterruptRequest::requested through
    // driving.cancelRequested.
    const InterruptRequest interrupt;
    ProgressLine line(std::cerr);
    ExportDriving driving;
    driving.onProgress = [&](const ExportProgress& progress) { line.show(exportProgressText(progress)); };
    driving.cancelRequested = &InterruptRequest::requested;
    const auto summary = csv1Click(started.session(), options.name, driving);
    // With no summary nothing is printed and the run reports false.
    if (!summary) return false;
    printExportSummary(std::cout, *summary, options.json);
    // A cancelled export still prints its summary but reports false.
    return !summary->cancelled;
}

} // namespace zefa::cli
