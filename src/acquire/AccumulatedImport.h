#pragma once

#include "acquire/ImportRouting.h"
#include "acquire/JvLink.h"
#include "jvdata/DateTime.h"
#include "store/ProgramFolder.h"
#include "store/StoredFileBatch.h"

#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zefa {

class Clock;
class UserPort;

// What the import window shows; texts are UTF-8.
struct ImportProgress {
    int downloadMaximum = 0; // ProgressBar1 "ダウンロード"
    int downloadPosition = 0;
    int readMaximum = 0;     // ProgressBar2 "読込み"
    int readPosition = 0;
    std::string progressLabel; // ProgressLabel
    std::string mkDataLabel;   // MkDataLabel "作成データ"
    bool busy = false;         // the hourglass cursor
};

// What one import did.
struct ImportSummary {
    enum class Outcome { NotStarted, Completed, NoData, Failed, Cancelled };
    Outcome outcome = Outcome::NotStarted;
    int readCount = 0;       // ImportReadCount
    int downloadCount = 0;   // ImportDownloadCount
    std::string lastFileStamp; // ImportLastFileStamp
    int filesRead = 0;
    int recordsRead = 0;
    std::array<int, kImportRowCount> stored{}; // record updates by routing row
    int ignored = 0;         // records the routing table has no row for
    int skipped = 0;         // records that cannot be stored
    std::vector<std::string> skippedFrom; // the feed files they came from, in order met
    int filesWritten = 0;
    std::optional<std::string> lastTime; // the "LastTime" written, "yyyy/mm/dd hh:nn:ss"
};

// The "JvDataGet"/"LastTime" setting as the import sees it.
struct LastTimeSetting {
    std::optional<std::string> stored;                 // as read when the window opens
    std::filesystem::path file;                        // the settings file, noted while it is written
    std::function<void(const std::string&)> write;     // writes a new value
};

// The accumulated data import ("ＪＶデータ取込"), driven step by step by the import window or by
// `zefa-cli import`: start, then poll the download while `downloading()`, then read while
// `reading()`. What is read is held in a StoredFileBatch and written when the import ends, also
// when it is cancelled or fails; "LastTime" moves only after a complete import is in place.
class AccumulatedImport {
public:
    enum class Phase { Idle, Downloading, Reading, Closed };

    AccumulatedImport(ProgramFolder folder, JvLink& jvLink, UserPort& port, const Clock& clock, LastTimeSetting lastTime);

    // The window opening: the picker's date (the stored "LastTime", else now minus 365 days), and
    // whether "セットアップデータ" is preselected (no "LastTime" stored).
    DateTime openingFrom() const;
    bool setupPreselected() const;

    // ButtonStartClick: confirms the period, opens the data and starts the download or the reading.
    void start(const DateTime& from, bool setup, bool withOdds);
    // TimerJVStatusTimer: one poll of the download.
    void pollStatus();
    // The read loop: up to `calls` JVRead calls, fewer when the import ends.
    void readStep(int calls);
    // ButtonCancelClick: asks, then cancels the download or the reading. False when the user said No.
    bool cancelClick();

    Phase phase() const { return phase_; }
    bool downloading() const { return phase_ == Phase::Downloading; }
    bool reading() const { return phase_ == Phase::Reading; }
    bool running() const { return downloading() || reading(); }
    // The picker's value after the import: the new "LastTime" when one was written.
    const DateTime& pickerValue() const { return picker_; }
    const ImportProgress& progress() const;
    const ImportSummary& summary() const { return summary_; }

    // Bytes held in memory after which the batch is written at the end of a feed file.
    void setHeldBytesLimit(size_t bytes) { heldBytesLimit_ = bytes; }

private:
    void beginReading();
    void storeRecord(const JvReadResult& read);
    // Writes what is held; false (after telling the user) when the files cannot be written.
    bool commitHeld();
    void finish(ImportSummary::Outcome outcome);
    // "LastTime" from the last file's stamp, unless it is fourteen zeros; noted while it is written.
    void writeLastTime();
    void reportSkipped();
    void fail(std::string_view prefix, std::string_view operation, int code);

    ProgramFolder folder_;
    JvLink& jvLink_;
    UserPort& port_;
    const Clock& clock_;
    LastTimeSetting lastTime_;

    Phase phase_ = Phase::Idle;
    bool cancelled_ = false; // ImportCancelled
    ImportRules rules_;
    DateTime picker_;
    StoredFileBatch batch_;
    size_t heldBytesLimit_;
    bool commitFailed_ = false;
    ImportSummary summary_;
    mutable ImportProgress progress_;
    // What MkDataLabel shows, made into text only when it is looked at.
    mutable std::optional<ImportDestination> lastStored_;
};

// "yyyy/mm/dd hh:nn:ss" as written to "LastTime"; nullopt for anything else.
std::optional<DateTime> parseLastTime(std::string_view text);

} // namespace zefa
