#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

struct Session;

// How far a running export is.
struct ExportProgress {
    int daysDone = 0;
    int days = 0;
    int lines = 0;
    std::string lastDay; // the day done last
};

// What a caller gives a running export: progress reports and a way to stop it. Both are called on
// the calling thread only.
struct ExportDriving {
    std::function<void(const ExportProgress&)> onProgress;
    std::function<bool()> cancelRequested;
    int threads = 0; // days exported side by side; 0: one per processor core
};

// The lines of the exported days (CP932, each ended by CR LF) in day order, or none when the export
// stopped because it was asked to.
struct ExportedLines {
    std::vector<std::string> lines;
    bool cancelled = false;
};

// The stored days (the day selector's items, newest first) from the month `startCsv` ("yyyymm") on,
// oldest first.
std::vector<std::string> exportedDays(const std::vector<std::string>& dayList, std::string_view startCsv);

// The line of the race on show when it has a win payout, from the store and the labels the race
// display shows for it.
std::optional<std::string> exportedRaceLine(const Session& session);

// Opens every race of the loaded day in race-list order, as a user selecting it does, and gives
// the lines of those with a win payout.
std::vector<std::string> exportLoadedDay(Session& session);

// The days loaded one after the other into the session itself, each of its races opened: the
// export as the main window would make it. Leaves the last day loaded.
ExportedLines exportDaysOneByOne(Session& session, const std::vector<std::string>& days,
                                 const ExportDriving& driving = {});

// The same lines with the days exported side by side, each day on a session of its own that takes
// the main session's rules, menu checks and distribution mode. The main session stays as it was;
// what the day loads tell the user reaches its port afterwards, in day order. A day that fails
// stops the export and its error is thrown.
ExportedLines exportDaysInParallel(const Session& session, const std::vector<std::string>& days,
                                   const ExportDriving& driving = {});

} // namespace zefa
