/*
 * Runs the accumulated import from the command line and reports how it went. runImport opens the
 * import on the CliSession's session and takes its start from --from or from the import's opening
 * date. It drives the run with progress on standard error and uses the Ctrl-C flag as the cancel
 * check. printImportSummary then writes the final summary either as indented JSON or as aligned
 * text lines.
 */
#include "cli/ImportCommand.h"

#include "app/ImportCommands.h"
#include "cli/LongRun.h"
#include "jvdata/Error.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// Looked up by size_t(summary.outcome), so the order of these names must follow the order of
// ImportSummary::Outcome.
constexpr std::string_view kOutcomeNames[] = {"not_started", "completed", "no_data", "failed", "cancelled"};

// An empty --from falls back to import.openingFrom(). A given text must both parse and be 8 or 14
// characters long, so a text of any other length is refused with an Error even when parseDateTime
// reads it.
DateTime fromOption(const std::string& text, const AccumulatedImport& import) {
    if (text.empty()) return import.openingFrom();
    const auto from = parseDateTime(text);
    if (!from || (text.size() != 8 && text.size() != 14))
        throw Error("--from は yyyymmdd または yyyymmddhhnnss の日時で指定してください：" + text);
    return *from;
}

// The ProgressLabel with the record counter: rewritten in place on a terminal, a line per change otherwise.

} // namespace

// The options are bound to fields of `options` and `common`, so those hold the typed values only
// after CLI11 has parsed the command line.
CLI::App* addImportCommand(CLI::App& app, CommonOptions& common, ImportCommandOptions& options) {
    CLI::App* command = app.add_subcommand("import", "import accumulated JV-Data from a date on (ＪＶデータ取込)");
    addCommonOptions(*command, common);
    command->add_option("--from", options.from, "start of the period, yyyymmdd[hhnnss] (default: LastTime of the settings)");
    command->add_flag("--setup", options.setup, "セットアップデータ: JVOpen option 3 instead of 1");
    command->add_flag("--odds", options.odds, "確定オッズも合わせて取得する: store the final odds too");
    command->add_flag("--json", options.json, "print the summary as JSON");
    return command;
}

// Both forms report the same fields; only their layout differs.
void printImportSummary(std::ostream& out, const ImportSummary& summary, bool json) {
    const std::string outcome(kOutcomeNames[size_t(summary.outcome)]);
    if (json) {
        nlohmann::json stored = nlohmann::json::object();
        // One member per import row, named by kImportRowNames and holding that row's stored count.
        for (size_t row = 0; row < kImportRowCount; ++row) stored[std::string(kImportRowNames[row])] = summary.stored[row];
        // A missing lastTime becomes JSON null rather than an absent member.
        const nlohmann::json out_ = {{"outcome", outcome},
                                     {"read_count", summary.readCount},
                                     {"files_read", summary.filesRead},
                                     {"records_read", summary.recordsRead},
                                     {"stored", stored},
                                     {"ignored", summary.ignored},
                                     {"skipped", summary.skipped},
                                     {"skipped_from", summary.skippedFrom},
                                     {"files_written", summary.filesWritten},
                                     {"last_time", summary.lastTime ? nlohmann::json(*summary.lastTime) : nlohmann::json()}};
        out << out_.dump(2) << '\n';
        return;
    }
    // "files read" shows the files read against readCount, for example "12/40".
    out << "outcome:       " << outcome << '\n'
        << "files read:    " << summary.filesRead << "/" << summary.readCount << '\n'
        << "records read:  " << summary.recordsRead << '\n'
        << "stored:\n";
    for (size_t row = 0; row < kImportRowCount; ++row) out << "  " << kImportRowNames[row] << ": " << summary.stored[row] << '\n';
    out << "ignored:       " << summary.ignored << '\n' << "skipped:       " << summary.skipped;
    // The sources of the skipped records follow the count in parentheses, as in "skipped: 3 (a,
    // b)"; nothing is added when the list is empty.
    for (size_t i = 0; i < summary.skippedFrom.size(); ++i) out << (i == 0 ? " (" : ", ") << summary.skippedFrom[i];
    out << (summary.skippedFrom.empty() ? "" : ")") << '\n'
        << "files written: " << summary.filesWritten << '\n'
        << "LastTime:      " << summary.lastTime.value_or("(unchanged)") << '\n';
}

bool runImport(const CommonOptions& common, const ImportCommandOptions& options) {
    CliSession started(common);
    // The import is opened first because fromOption needs it for the default start, so a malformed
    // --from throws only after the session has started and before any data is read.
    const auto import = openAccumulatedImport(started.session());
    const DateTime from = fromOption(options.from, *import);

    // Lives until the function returns, so a Ctrl-C during runAccumulatedImport only sets the flag
    // that cancelRequested polls.
    const InterruptRequest interrupt;
    ProgressLine line(std::cerr);
    ImportDriving driving;
    // The label is passed as the step: on a terminal the line is rewritten with each new record
    // count, while off a terminal a line is added only when the label changes.
    driving.onProgress = [&](const AccumulatedImport& running) {
        const std::string& label = running.progress().progressLabel;
        line.show(label + "  records " + std::to_string(running.summary().recordsRead), label);
    };
    driving.cancelRequested = &InterruptRequest::requested;
    runAccumulatedImport(*import, from, options.setup, options.odds, driving);
    printImportSummary(std::cout, import->summary(), options.json);
    const auto outcome = import->summary().outcome;
    // NoData is counted as success as well, so an import that found nothing to read still returns
    // true.
    return outcome == ImportSummary::Outcome::Completed || outcome == ImportSummary::Outcome::NoData;
}

} // namespace zefa::cli
