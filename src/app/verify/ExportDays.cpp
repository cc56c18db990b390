/*
 * Turns stored race days into verification CSV lines by replaying them as the main window would.
 * Each day is loaded through dateComboChange, each race is opened through datListClick, and the
 * labels the race display then shows go into its line. exportDaysOneByOne does this on the given
 * session. exportDaysInParallel gives each day a fresh Session built from the main one; worker
 * threads claim days by an atomic index, keep lines, messages and any failure per day, and the
 * results are merged in day order after every thread ends.
 */
#include "app/verify/ExportDays.h"

#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/RaceDisplay.h"
#include "app/Session.h"
#include "app/verify/MessageCollector.h"
#include "verify/ExportLine.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <thread>

namespace zefa {
namespace {

// "2024年01月06日": the year and the month of a day's name (UTF-8, 年 three bytes long).
constexpr size_t kYearAt = 0, kYearLength = 4, kMonthAt = 7, kMonthLength = 2;
constexpr auto kProgressInterval = std::chrono::milliseconds(100);

// For "2024年01月06日" this gives "202401". A name shorter than nine bytes gives "", which compares
// below any "yyyymm", so that day is never exported.
std::string monthOf(std::string_view day) {
    if (day.size() < kMonthAt + kMonthLength) return {};
    return std::string(day.substr(kYearAt, kYearLength)) + std::string(day.substr(kMonthAt, kMonthLength));
}

// Reads the labels as the race display and each bet list show them for the race on show, so the
// line carries what the user would see.
ExportPanel panelOnShow(const Session& session) {
    const RaceHeader header = raceDisplay(session).header;
    ExportPanel panel{header.PositionLabel, header.MiokuriLabel, {}};
    // Each bet type gets its stake, expected return, returned and level labels.
    for (size_t type = 0; type < panel.bets.size(); ++type) {
        const BetList& list = session.betLists[type];
        panel.bets[type] = {list.label(SummaryLabel::Stake).text, list.label(SummaryLabel::ExpectedReturn).text,
                            list.label(SummaryLabel::Returned).text, list.label(SummaryLabel::Level).text};
    }
    return panel;
}

// One day's lines and what its load told the user.
struct DayExport {
    std::vector<std::string> lines;
    std::vector<std::string> messages;
    std::exception_ptr failure;
};

// The day session is built from the model's folder, JV link, clock and registry, with a
// MessageCollector as its port, so what the load tells the user is kept, not shown. It copies the
// rules, menu, distribution mode and day list before loading the day.
DayExport exportDayOnItsOwn(const Session& model, const std::string& day) {
    MessageCollector port;
    Session session(model.folder, model.jvLink, port, model.clock, model.registry);
    session.userRules = model.userRules;
    session.menu = model.menu;
    session.haibunSet = model.haibunSet;
    session.dayList = model.dayList;
    session.batchMode = true;
    session.selectedDay = day;
    dateComboChange(session);
    // No failure is recorded here; an exception escapes to the worker, which stores it in the
    // day's result.
    return {exportLoadedDay(session), port.messages(), nullptr};
}

class BatchModeOn {
public:
    // Restores the earlier batchMode on scope exit, also when a day's export throws.
    explicit BatchModeOn(Session& session) : session_(session), before_(session.batchMode) { session.batchMode = true; }
    ~BatchModeOn() { session_.batchMode = before_; }
    BatchModeOn(const BatchModeOn&) = delete;
    BatchModeOn& operator=(const BatchModeOn&) = delete;

private:
    Session& session_;
    bool before_;
};

} // namespace

std::vector<std::string> exportedDays(const std::vector<std::string>& dayList, std::string_view startCsv) {
    std::vector<std::string> days;
    // Walks from the back because the list is newest first, so the result runs oldest first.
    for (auto day = dayList.rbegin(); day != dayList.rend(); ++day)
        if (monthOf(*day) >= startCsv) days.push_back(*day);
    return days;
}

std::optional<std::string> exportedRaceLine(const Session& session) {
    const int slot = session.selectedRaceSlot;
    // With no race selected, for example a slot of -1, there is no line.
    if (slot < 0 || slot >= kRaceSlots) return std::nullopt;
    const RaceSlotRecords& race = session.store.slot(slot);
    if (!hasWinPayout(race)) return std::nullopt;
    return csvLine(exportLineFields(race, session.analyses[size_t(slot)], panelOnShow(session)));
}

std::vector<std::string> exportLoadedDay(Session& session) {
    std::vector<std::string> lines;
    for (int index = 0; index < int(session.raceList.size()); ++index) {
        // A race without runner data cannot be opened: its line would carry another race's labels.
        if (!datListClick(session, index)) continue;
        if (auto line = exportedRaceLine(session)) lines.push_back(std::move(*line));
    }
    return lines;
}

ExportedLines exportDaysOneByOne(Session& session, const std::vector<std::string>& days, const ExportDriving& driving) {
    const BatchModeOn batch(session);
    ExportedLines out;
    ExportProgress progress{0, int(days.size()), 0, {}};
    for (const std::string& day : days) {
        // Cancellation is checked before each day, so a day already started is finished. A cancel
        // then clears every collected line, so nothing partial is returned.
        if (driving.cancelRequested && driving.cancelRequested()) {
            out.cancelled = true;
            break;
        }
        session.selectedDay = day;
        dateComboChange(session);
        for (std::string& line : exportLoadedDay(session)) out.lines.push_back(std::move(line));
        ++progress.daysDone;
        progress.lines = int(out.lines.size());
        progress.lastDay = day;
        if (driving.onProgress) driving.onProgress(progress);
    }
    if (out.cancelled) out.lines.clear();
    return out;
}

ExportedLines exportDaysInParallel(const Session& session, const std::vector<std::string>& days, const ExportDriving& driving) {
    std::vector<DayExport> results(days.size());
    // Each increment hands one day's index to one thread, so no day is exported twice.
    std::atomic<size_t> next{0};
    std::atomic<bool> stop{false};
    std::mutex mutex;
    std::condition_variable changed;
    ExportProgress progress{0, int(days.size()), 0, {}};
    size_t running = 0;

    const auto work = [&] {
        // A thread stops claiming days once stop is set by a failure or a cancel; days other
        // threads already claimed still finish.
        for (size_t i = next++; i < days.size() && !stop; i = next++) {
            try {
                results[i] = exportDayOnItsOwn(session, days[i]);
            } catch (...) {
                results[i].failure = std::current_exception();
                stop = true;
            }
            // progress is shared with the reporting loop below, so it changes only under the
            // mutex; the notify wakes that loop to report at once.
            const std::lock_guard lock(mutex);
            ++progress.daysDone;
            progress.lines += int(results[i].lines.size());
            progress.lastDay = days[i];
            changed.notify_one();
        }
        const std::lock_guard lock(mutex);
        --running;
        changed.notify_one();
    };
    // hardware_concurrency may return 0, so at least one thread is used. With no days, threads is
    // 0 and the wait loop is skipped.
    const size_t cores = std::max(1u, std::thread::hardware_concurrency());
    const size_t threads = std::min(days.size(), driving.threads > 0 ? size_t(driving.threads) : cores);
    std::vector<std::jthread> pool;
    // Set before any thread starts, so the wait loop cannot see zero before the work has begun.
    running = threads;
    for (size_t t = 0; t < threads; ++t) pool.emplace_back(work);

    ExportedLines out;
    for (std::unique_lock lock(mutex); running > 0;) {
        // Wakes on each change or after 100 ms, so progress and cancellation are checked even
        // while no day finishes. The snapshot is taken under the lock, and the callbacks run
        // without it so a slow callback does not hold up the workers.
        changed.wait_for(lock, kProgressInterval);
        const ExportProgress now = progress;
        lock.unlock();
        if (driving.onProgress) driving.onProgress(now);
        if (driving.cancelRequested && !stop && driving.cancelRequested()) {
            out.cancelled = true;
            stop = true;
        }
        lock.lock();
    }
    // Clearing the jthread pool joins every worker before the results are read.
    pool.clear();
    if (out.cancelled) return out;
    // The failure rethrown is the first in day order, not in time, and then no day's messages
    // reach the port.
    for (const DayExport& day : results)
        if (day.failure) std::rethrow_exception(day.failure);
    for (DayExport& day : results) {
        // Messages reach the main port only here, in day order and on the calling thread.
        for (const std::string& message : day.messages) session.port.information(message);
        for (std::string& line : day.lines) out.lines.push_back(std::move(line));
    }
    return out;
}

} // namespace zefa
