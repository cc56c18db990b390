/*
 * Drives the verification CSV export from the export window. It checks the "StartCSV" month, asks
 * the user, and checks the file name and where it goes in the CSV folder. It then runs the
 * parallel day export in batch mode with a progress window, and saves the header and all lines in
 * one write. Batch mode is restored on every way out, by restore-and-rethrow, and the progress
 * window is closed by a destructor.
 */
#include "app/verify/CsvExport.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "jvdata/Error.h"
#include "store/WholeFile.h"
#include "verify/ExportFileName.h"
#include "verify/ExportLine.h"

#include <cstdio>

namespace zefa {
namespace {

constexpr std::string_view kProgressCaption = "検証用CSV出力";

// Expects startCsv as "yyyymm": "202401" makes the question begin "2024年01月以降".
std::string startQuestion(std::string_view startCsv) {
    return std::string(startCsv.substr(0, 4)) + "年" + std::string(startCsv.substr(4, 2)) +
           "月以降の検証用CSVファイルを出力します。\n"
           "多量のデータ処理を行うため、PCスペックにより多くの時間がかかる場合があります。\n"
           "処理を開始すると途中中断はできません。\n\n"
           "開始してよろしいですか？";
}

// Zero-padded, so month 3 of 2024 is stored as "202403". exportedDays compares this as text with
// each day's month, and the padding keeps that order right.
std::string startCsvText(ExportMonth month) {
    char text[16];
    std::snprintf(text, sizeof text, "%04d%02d", month.year, month.month);
    return text;
}

// The progress window over the days; closed however the export ends.
class DayProgress {
public:
    // The caption is set once here; each show only refreshes maximum, position, last day and
    // detail text.
    explicit DayProgress(UserPort& port) : port_(port) {
        state_.caption = kProgressCaption;
        state_.showCaptionHeading = false;
    }
    // The window is closed only if show ran at least once. An export of no days never reports
    // progress, so it leaves nothing to close.
    ~DayProgress() {
        if (shown_) port_.closeProgress();
    }
    DayProgress(const DayProgress&) = delete;
    DayProgress& operator=(const DayProgress&) = delete;

    void show(const ExportProgress& progress) {
        state_.maximum = progress.days;
        state_.position = progress.daysDone;
        state_.step = progress.lastDay;
        // For example, 3 of 10 days with 42 lines reads "3 / 10日  42レース".
        state_.detail = std::to_string(progress.daysDone) + " / " + std::to_string(progress.days) + "日  " +
                        std::to_string(progress.lines) + "レース";
        port_.showProgress(state_);
        // Pending window messages run here, so the progress window repaints while the export goes
        // on.
        port_.processEvents();
        shown_ = true;
    }

private:
    UserPort& port_;
    ProgressState state_;
    bool shown_ = false;
};

// The header comes first, and the lines, already ending in CR LF, are joined as they are. A
// failure to create the folder or to save ends as one Error that names the file, with the cause on
// its second line.
void writeFile(const Session& session, const CsvExportSummary& summary, const std::vector<std::string>& lines) {
    std::string bytes = verificationCsvHeaderLine();
    for (const std::string& line : lines) bytes += line;
    try {
        std::error_code error;
        std::filesystem::create_directories(session.folder.csv(), error);
        if (error)
            throw Error("フォルダ[" + displayPath(session.folder.csv()) + "]を作成できません。(" + error.message() + ")");
        saveFileWhole(summary.file, bytes);
    } catch (const Error& e) {
        throw Error("[" + summary.name + std::string(kExportExtension) + "]を出力できませんでした。\n" + e.what());
    }
}

} // namespace

std::optional<ExportMonth> exportMonthOf(std::string_view yyyymm) {
    // Only six digits pass, so "20241" or "2024-1" give nullopt before std::stoi sees them.
    if (yyyymm.size() != 6 || yyyymm.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    const ExportMonth month{std::stoi(std::string(yyyymm.substr(0, 4))), std::stoi(std::string(yyyymm.substr(4, 2)))};
    // For example, "199713" is refused twice over: the year is below 1998 and the month is 13.
    if (month.year < kFirstExportYear || month.year > kLastExportYear || month.month < 1 || month.month > 12)
        return std::nullopt;
    return month;
}

std::optional<ExportMonth> startCsvMonth(const Session& session) {
    return exportMonthOf(session.settings.readString(Setting::StartCSV));
}

void writeStartCsv(Session& session, ExportMonth month) { session.settings.writeString(Setting::StartCSV, startCsvText(month)); }

std::optional<CsvExportSummary> csv1Click(Session& session, std::string_view typedName, const ExportDriving& driving) {
    const std::optional<ExportMonth> month = startCsvMonth(session);
    if (!month)
        throw Error("設定「StartCSV」の「" + session.settings.readString(Setting::StartCSV) +
                    "」は出力を始める年月(yyyymm、" + std::to_string(kFirstExportYear) + "年から" + std::to_string(kLastExportYear) +
                    "年まで)ではありません。");
    CsvExportSummary summary;
    summary.startCsv = startCsvText(*month);
    // If the user declines, nullopt returns before the name is even checked.
    if (!session.port.confirm(startQuestion(summary.startCsv))) return std::nullopt;

    summary.name = exportFileName(typedName);
    if (const auto problem = exportNameProblem(summary.name)) {
        session.port.beep();
        session.port.information(*problem);
        return std::nullopt;
    }
    summary.file = session.folder.csv() / (summary.name + std::string(kExportExtension));
    std::error_code unknown;
    // The error-code form of exists returns false when the check itself fails, so such a file is
    // then written without asking.
    if (std::filesystem::exists(summary.file, unknown)) {
        session.port.beep();
        if (!session.port.confirm("[" + summary.name + std::string(kExportExtension) + "]は存在しています。\n上書きしてもよろしいですか？"))
            return std::nullopt;
    }

    summary.days = exportedDays(session.dayList, summary.startCsv);
    DayProgress progress(session.port);
    ExportDriving shown = driving;
    // Wraps the caller's callback so the progress window updates first and the caller still gets
    // every report.
    shown.onProgress = [&](const ExportProgress& now) {
        progress.show(now);
        if (driving.onProgress) driving.onProgress(now);
    };
    // The main session stays in batch mode for the length of the export. Its earlier value comes
    // back both when the export ends and when it throws.
    const bool batchBefore = session.batchMode;
    session.batchMode = true;
    ExportedLines exported;
    try {
        exported = exportDaysInParallel(session, summary.days, shown);
    } catch (...) {
        session.batchMode = batchBefore;
        throw;
    }
    session.batchMode = batchBefore;
    summary.cancelled = exported.cancelled;
    if (summary.cancelled) return summary;
    summary.lines = int(exported.lines.size());
    // A write error propagates after batch mode is restored, and the progress window closes as the
    // stack unwinds.
    writeFile(session, summary, exported.lines);
    session.port.information(summary.name + std::string(kExportExtension) + "を出力しました。");
    return summary;
}

} // namespace zefa
