#pragma once

#include "acquire/AccumulatedImport.h"

#include <chrono>
#include <functional>
#include <memory>

namespace zefa {

struct Session;

// The accumulated import of the session's program folder, JV-Link, user and clock, with the
// settings' "JvDataGet"/"LastTime" as it is when the import window opens.
std::unique_ptr<AccumulatedImport> openAccumulatedImport(Session& session);

// How an import runs without its window.
struct ImportDriving {
    std::chrono::milliseconds pollInterval{10}; // TimerJVStatus
    int readCallsPerStep = 256;                 // JVRead calls between two looks at the progress
    std::function<void(const AccumulatedImport&)> onProgress; // after every step
    std::function<bool()> cancelRequested;      // asked after every step; true cancels once
};

// Starts the import and runs it to its end as the window's timer and read loop would.
void runAccumulatedImport(AccumulatedImport& import, const DateTime& from, bool setup, bool withOdds,
                          const ImportDriving& driving);

// The import window closes: the race list is emptied and the day selector rebuilt ("リスト作成").
void getDataFormClose(Session& session);

// "JV-Link設定" (SpeedButton1Click): JV-Link's settings dialog; a failure is told with its code.
void jvLinkSettingsClick(Session& session);

} // namespace zefa
