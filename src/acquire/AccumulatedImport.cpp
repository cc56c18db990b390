/*
 * Runs one accumulated JV-Link import as a small state machine driven from outside: start opens
 * the data, pollStatus follows the download until every file is there, and readStep pulls records
 * and routes each through routeRecord into the held batch. Phase moves Idle to Downloading or
 * Reading, then Closed; finish is the single exit, and it returns early when called in Idle or
 * Closed, so a later call after an end does nothing. finish writes the held batch, closes the
 * link, reports skipped records and, only for a completed import, writes the new "LastTime".
 * progress() turns the last stored record into label text lazily, which is why those members are
 * mutable.
 */
#include "acquire/AccumulatedImport.h"

#include "acquire/ErrorLog.h"
#include "acquire/JvCodes.h"
#include "acquire/JvResultMessage.h"
#include "app/UserPort.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"
#include "jvdata/RecordView.h"
#include "store/PastRuns.h"
#include "store/SaveJournal.h"

#include <algorithm>
#include <cctype>

namespace zefa {
namespace {

// Every open asks for this one dataspec; the setup flag only picks which of the two options below
// goes with it.
constexpr std::string_view kDataspec = "RACEDIFN";
constexpr int kNormalOption = 1;
constexpr int kSetupOption = 3;
// The buffer size passed on each JVRead call.
constexpr int kReadBufferSize = 100000;
constexpr int kDefaultDaysBack = 365;
// With nothing to download, the download bar gets this maximum and the same position, so it shows
// as full.
constexpr int kNoDownloadMaximum = 100;
// A year of final odds is some 750 MB of lines: held whole, it is written once.
constexpr size_t kDefaultHeldBytesLimit = size_t(2) << 30;
// A stamp of fourteen zeros means the feed gave no last file time; writeLastTime then leaves
// "LastTime" alone.
constexpr std::string_view kNoStamp = "00000000000000";
// Used both to format the from date for JVOpen and, by its length of fourteen, to check a file
// stamp before it is written back.
constexpr std::string_view kFromPattern = "yyyymmddhhnnss";
constexpr std::string_view kLastTimePattern = "yyyy/mm/dd hh:nn:ss";
constexpr std::string_view kStartPattern = "yyyy年mm月dd日hh時nn分ss秒";
// MkDataLabel keeps this much of the last stored line: every field its text uses lies within.
constexpr size_t kLabelBytes = 100;

constexpr std::string_view kStartText =
    "以降のデータ取込を開始します。データ作成が終了するまで本ソフトを操作したり他のアプリケーションを操作することは極力避けてください。";
constexpr std::string_view kNoNewData = "最新のデータがありません。";
constexpr std::string_view kCancelQuestion = "データ取込を中止します。実行しますか？";
constexpr std::string_view kCancelled = "JVCancel:キャンセルされました";
constexpr std::string_view kDownloading = "ダウンロード中・・・";
constexpr std::string_view kDone = "データ作成が完了しました。";

// For example fraction(3, 10) gives "(3/10)".
std::string fraction(int done, int all) { return "(" + std::to_string(done) + "/" + std::to_string(all) + ")"; }

std::string downloadingText(int done, int all) { return "ダウンロード中．．．" + fraction(done, all); }
std::string readingText(int done, int all) { return "データ読込み中．．．" + fraction(done, all); }

} // namespace

// Example: "2024/01/06 10:20:30" passes every position and hands "20240106102030" to
// parseDateTime; "2024-01-06 10:20:30" fails at the first '-', which is not the pattern's '/'.
std::optional<DateTime> parseLastTime(std::string_view text) {
    // Exactly the pattern: digits where it has letters, its own characters elsewhere.
    if (text.size() != kLastTimePattern.size()) return std::nullopt;
    std::string digits;
    for (size_t i = 0; i < text.size(); ++i) {
        // Letters of the pattern mark digit places; every other place ('/', blank, ':') must hold
        // exactly the pattern's own character.
        const bool digitPlace = std::isalpha(static_cast<unsigned char>(kLastTimePattern[i])) != 0;
        if (digitPlace != (text[i] >= '0' && text[i] <= '9')) return std::nullopt;
        if (!digitPlace && text[i] != kLastTimePattern[i]) return std::nullopt;
        if (digitPlace) digits += text[i];
    }
    return parseDateTime(digits);
}

AccumulatedImport::AccumulatedImport(ProgramFolder folder, JvLink& jvLink, UserPort& port, const Clock& clock,
                                     LastTimeSetting lastTime)
    : folder_(std::move(folder)), jvLink_(jvLink), port_(port), clock_(clock), lastTime_(std::move(lastTime)),
      batch_(saveJournalFile(folder_.root())), heldBytesLimit_(kDefaultHeldBytesLimit) {
    // The picker starts at the same date the opening window shows.
    picker_ = openingFrom();
}

DateTime AccumulatedImport::openingFrom() const {
    // A stored value that does not parse falls through to the default, the same as no value at
    // all.
    if (lastTime_.stored)
        if (const auto stored = parseLastTime(*lastTime_.stored)) return *stored;
    return addDays(clock_.now(), -kDefaultDaysBack);
}

// A stored value of only blanks counts as none here, so setup is preselected.
bool AccumulatedImport::setupPreselected() const { return !lastTime_.stored || trimmed(*lastTime_.stored).empty(); }

const ImportProgress& AccumulatedImport::progress() const {
    // The label is made from lastStored_ on the first look after a record is stored, then
    // lastStored_ is cleared so later looks reuse the text.
    if (lastStored_) {
        progress_.mkDataLabel = storedRecordLabel(*lastStored_);
        lastStored_.reset();
    }
    return progress_;
}

void AccumulatedImport::start(const DateTime& from, bool setup, bool withOdds) {
    // A second start while downloading or reading is ignored.
    if (running()) return;
    port_.information(formatDateTime(from, kStartPattern) + std::string(kStartText));
    // fromDay is filled in just below from the formatted date; the past-year limit comes from
    // today's clock.
    rules_ = {0, pastYearLimit(clock_.now()), withOdds};
    cancelled_ = false;
    commitFailed_ = false;
    summary_ = {};
    lastStored_.reset();
    progress_ = {};
    picker_ = from;

    const std::string fromDate = formatDateTime(from, kFromPattern);
    // Example: from 2024-01-06 10:20:30 formats as "20240106102030", whose first eight digits give
    // fromDay 20240106.
    rules_.fromDay = int(fieldNumber(std::string_view(fromDate).substr(0, 8)));
    progress_.busy = true;
    // Set before the open because finish does nothing in Idle; with Reading, a failed or empty
    // open below still closes the link.
    phase_ = Phase::Reading; // until the open has answered: a close from here ends it

    const JvOpenResult opened = jvLink_.JVOpen(kDataspec, fromDate, setup ? kSetupOption : kNormalOption);
    summary_.readCount = opened.readCount;
    summary_.downloadCount = opened.downloadCount;
    summary_.lastFileStamp = opened.lastFileTimestamp;
    // Both an explicit no-data code and a successful open with nothing to read end as NoData,
    // through finish and so through JVClose.
    if (opened.code == jv::kNoData || (opened.code == jv::kOk && opened.readCount == 0)) {
        port_.beep();
        port_.information(kNoNewData);
        finish(ImportSummary::Outcome::NoData);
        return;
    }
    if (opened.code != jv::kOk) {
        fail("JVOpenエラー:", "JVOpen", opened.code);
        return;
    }
    progress_.progressLabel = "ReadCount:" + std::to_string(opened.readCount) + ", DownloadCount:" + std::to_string(opened.downloadCount);
    // With files to fetch the caller must poll; reading begins from pollStatus once the download
    // count is reached.
    if (opened.downloadCount > 0) {
        progress_.progressLabel = kDownloading;
        progress_.downloadMaximum = opened.downloadCount;
        phase_ = Phase::Downloading;
        return;
    }
    progress_.downloadMaximum = kNoDownloadMaximum;
    progress_.downloadPosition = kNoDownloadMaximum;
    beginReading();
}

void AccumulatedImport::pollStatus() {
    if (!downloading()) return;
    // A non-negative status is compared with the download count; any negative status is treated as
    // a failure.
    const int status = jvLink_.JVStatus();
    if (status < 0) {
        fail("JVStatusエラー:", "JVStatus", status);
        return;
    }
    const int all = summary_.downloadCount;
    // Clamped so the label never runs past the total: a status of 12 with 10 files shows "(10/10)"
    // and reading begins.
    progress_.progressLabel = downloadingText(std::min(status, all), all);
    progress_.downloadPosition = std::min(status, all);
    if (status >= all) beginReading();
}

void AccumulatedImport::beginReading() {
    progress_.progressLabel = readingText(0, summary_.readCount);
    progress_.readPosition = 0;
    progress_.readMaximum = summary_.readCount;
    summary_.filesRead = 0;
    phase_ = Phase::Reading;
}

void AccumulatedImport::readStep(int calls) {
    // The loop also stops as soon as finish moves the phase away from Reading.
    for (int call = 0; call < calls && reading(); ++call) {
        // A cancel during reading only sets the flag; it takes effect here, before the next
        // JVRead.
        if (cancelled_) {
            finish(ImportSummary::Outcome::Cancelled);
            return;
        }
        const JvReadResult read = jvLink_.JVRead(kReadBufferSize);
        // At each feed file boundary the counters move on, the record label is cleared, and when
        // the held bytes exceed the limit the batch is written early; a failed write ends the
        // import as Failed.
        if (read.code == jv::kNextFile) {
            ++summary_.filesRead;
            progress_.readPosition = summary_.filesRead;
            progress_.progressLabel = readingText(summary_.filesRead, summary_.readCount);
            progress_.mkDataLabel.clear();
            lastStored_.reset();
            if (batch_.pendingBytes() > heldBytesLimit_ && !commitHeld()) finish(ImportSummary::Outcome::Failed);
        } else if (read.code == jv::kEndOfData) {
            // "JVRead EndOfFile :0" stands here only as long as the window takes to repaint: the
            // label goes straight on to the count.
            progress_.progressLabel = "データ読込み完了" + fraction(summary_.filesRead, summary_.readCount);
            progress_.downloadPosition = 0;
            progress_.readPosition = 0;
            finish(ImportSummary::Outcome::Completed);
        } else if (read.code < jv::kDownloading) {
            fail("JVReadエラー:", "JVRead", read.code);
        } else if (read.code > 0) {
            storeRecord(read);
        }
    }
}

void AccumulatedImport::storeRecord(const JvReadResult& read) {
    ++summary_.recordsRead;
    RoutedRecord routed = routeRecord(read.record, folder_, rules_);
    // A record with a problem is counted as skipped, and its feed file is noted once, in the order
    // files were first met.
    if (!routed.problem.empty()) {
        ++summary_.skipped;
        if (std::find(summary_.skippedFrom.begin(), summary_.skippedFrom.end(), read.fileName) == summary_.skippedFrom.end())
            summary_.skippedFrom.push_back(read.fileName);
        return;
    }
    // The label is taken from the last destination before storing, since storeRoutedRecord gets
    // routed by non-const reference; only its first kLabelBytes are kept.
    std::optional<ImportDestination> label;
    if (!routed.destinations.empty())
        label = ImportDestination{routed.destinations.back().row, routed.destinations.back().file,
                                  routed.destinations.back().line.substr(0, kLabelBytes), {}};
    try {
        // A store that throws ends the import as Failed; finish still writes what is held so far.
        storeRoutedRecord(routed, batch_);
    } catch (const Error& e) {
        port_.beep();
        port_.information(e.what());
        finish(ImportSummary::Outcome::Failed);
        return;
    }
    // No destinations means no problem but nowhere to store it, such as an unknown kind or a race
    // outside the window: counted as ignored.
    if (!label) {
        ++summary_.ignored;
        return;
    }
    // Each destination counts on its own row, so one runner record can count on both the runner
    // and past-run rows.
    for (const auto& destination : routed.destinations) ++summary_.stored[size_t(destination.row)];
    lastStored_ = std::move(label);
}

// A failed write stays recorded in commitFailed_; filesWritten is refreshed whether or not the
// write succeeded.
bool AccumulatedImport::commitHeld() {
    try {
        batch_.commit();
    } catch (const Error& e) {
        commitFailed_ = true;
        port_.beep();
        port_.information(e.what());
    }
    summary_.filesWritten = batch_.filesWritten();
    return !commitFailed_;
}

void AccumulatedImport::fail(std::string_view prefix, std::string_view operation, int code) {
    port_.beep();
    port_.information(std::string(prefix) + jvResultMessage(operation, code));
    finish(ImportSummary::Outcome::Failed);
}

void AccumulatedImport::finish(ImportSummary::Outcome outcome) {
    // This guard makes finish run once per import, for example when cancelClick has already
    // finished a download and a read step follows.
    if (phase_ == Phase::Closed || phase_ == Phase::Idle) return;
    phase_ = Phase::Closed;
    summary_.outcome = outcome;
    // After an earlier failed write the batch is not written again; otherwise this final write is
    // what stores the held data, on cancel and failure too.
    if (commitFailed_ || !commitHeld()) summary_.outcome = ImportSummary::Outcome::Failed;

    // JVClose is called on every path that reaches here, whatever the outcome so far.
    const int closed = jvLink_.JVClose();
    progress_.busy = false;
    port_.beep();
    if (closed != jv::kOk) {
        port_.information("JVCloseエラー:" + jvResultMessage("JVClose", closed));
        summary_.outcome = ImportSummary::Outcome::Failed;
    }
    // Skipped records are reported for every outcome, before the early return below.
    reportSkipped();
    if (summary_.outcome != ImportSummary::Outcome::Completed) return;
    writeLastTime();
    // Checked again because writeLastTime can turn the outcome into Failed.
    if (summary_.outcome == ImportSummary::Outcome::Completed) progress_.progressLabel = kDone;
}

void AccumulatedImport::writeLastTime() {
    const std::string_view stamp = trimmed(summary_.lastFileStamp);
    const auto time = parseDateTime(stamp);
    // Only a fourteen-character stamp that is not all zeros and parses as a date is written.
    if (stamp == kNoStamp || stamp.size() != kFromPattern.size() || !time) return;
    const std::string text = formatDateTime(*time, kLastTimePattern);
    // The journal notes the settings file while it is written and is ended on both the success and
    // the error path.
    SaveJournal journal(saveJournalFile(folder_.root()));
    try {
        journal.begin({lastTime_.file});
        lastTime_.write(text);
    } catch (const Error& e) {
        journal.end();
        port_.beep();
        port_.information(e.what());
        summary_.outcome = ImportSummary::Outcome::Failed;
        return;
    }
    journal.end();
    // The picker moves only after the new value has been written.
    picker_ = *time;
    summary_.lastTime = text;
}

void AccumulatedImport::reportSkipped() {
    if (summary_.skipped == 0) return;
    std::string files;
    // File names are joined with ", ", with no separator before the first.
    for (const auto& file : summary_.skippedFrom) files += (files.empty() ? "" : ", ") + file;
    const std::string text = "取り込めないレコードが" + std::to_string(summary_.skipped) + "件ありました（" + files + "）";
    port_.beep();
    port_.information(text);
    // A failure to log is only shown; it does not change the outcome.
    try {
        SaveJournal journal(saveJournalFile(folder_.root()));
        journal.begin({folder_.errorLog()});
        appendErrorLine(folder_.errorLog(), clock_.now(), text);
        journal.end();
    } catch (const Error& e) {
        port_.information(e.what());
    }
}

bool AccumulatedImport::cancelClick() {
    // When the user answers No, nothing changes and false is returned.
    if (!port_.confirm(kCancelQuestion)) return false;
    const bool wasDownloading = downloading();
    // JVCancel is called in whichever phase the import is in; only a download is finished here.
    jvLink_.JVCancel();
    cancelled_ = true;
    port_.beep();
    port_.information(kCancelled);
    progress_.progressLabel = kCancelled;
    // The polling stops with the download; a read loop ends at its next pass.
    if (wasDownloading) finish(ImportSummary::Outcome::Cancelled);
    return true;
}

} // namespace zefa
