#include "cli/ExportCsvCommand.h"

#include "app/UsageError.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <atomic>
#include <csignal>
#include <iostream>
#include <unistd.h>

namespace zefa::cli {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void onExportInterrupt(int) { interrupted = true; }

ExportMonth monthOption(const std::string& text) {
    const auto month = exportMonthOf(text);
    if (!month)
        throw UsageError("--from は " + std::to_string(kFirstExportYear) + "01 から " + std::to_string(kLastExportYear) +
                         "12 までの年月 yyyymm で指定してください：" + text);
    return *month;
}

// Days done and lines so far: rewritten in place on a terminal, a line per day otherwise.
class ProgressLine {
public:
    explicit ProgressLine(std::ostream& out) : out_(out), terminal_(::isatty(STDERR_FILENO) != 0) {}
    ~ProgressLine() {
        if (terminal_ && shown_) out_ << '\n';
    }

    void show(const ExportProgress& progress) {
        if (progress.daysDone == lastDays_ && shown_) return;
        lastDays_ = progress.daysDone;
        const std::string text = "CSV出力  days " + std::to_string(progress.daysDone) + "/" + std::to_string(progress.days) +
                                 "  races " + std::to_string(progress.lines);
        if (terminal_)
            out_ << "\r\033[K" << text << std::flush;
        else
            out_ << text << '\n';
        shown_ = true;
    }

private:
    std::ostream& out_;
    bool terminal_;
    bool shown_ = false;
    int lastDays_ = -1;
};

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
    if (!summary.days.empty()) out << " (" << summary.days.front() << " … " << summary.days.back() << ")";
    out << '\n' << "races:   " << summary.lines << '\n';
}

bool runExportCsv(const CommonOptions& common, const ExportCsvCommandOptions& options) {
    const ExportMonth month = monthOption(options.from);
    CliSession started(common);
    writeStartCsv(started.session(), month);

    interrupted = false;
    const auto previous = std::signal(SIGINT, onExportInterrupt);
    ProgressLine line(std::cerr);
    ExportDriving driving;
    driving.onProgress = [&](const ExportProgress& progress) { line.show(progress); };
    driving.cancelRequested = [] { return interrupted.load(); };
    std::optional<CsvExportSummary> summary;
    try {
        summary = csv1Click(started.session(), options.name, driving);
    } catch (...) {
        std::signal(SIGINT, previous);
        throw;
    }
    std::signal(SIGINT, previous);
    if (!summary) return false;
    printExportSummary(std::cout, *summary, options.json);
    return !summary->cancelled;
}

} // namespace zefa::cli
