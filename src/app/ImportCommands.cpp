/*
 * Connects the session to the accumulated JV-Data import and runs the commands around the import
 * window. openAccumulatedImport builds an import from the session's folder, JV-Link, user port,
 * clock and LastTime setting. runAccumulatedImport drives that import without a window: it starts
 * the import, polls while downloading, then reads in batches, and calls the progress and cancel
 * hooks after each step.
 */
#include "app/ImportCommands.h"

#include "acquire/JvResultMessage.h"
#include "app/DaySelector.h"
#include "app/Session.h"
#include "app/UserPort.h"

#include <thread>

namespace zefa {

std::unique_ptr<AccumulatedImport> openAccumulatedImport(Session& session) {
    // The lambda lets the import write a new LastTime value back into the session's settings under
    // the same setting.
    LastTimeSetting lastTime{session.settings.storedString(Setting::LastTime), session.settings.file(),
                             [&session](const std::string& text) { session.settings.writeString(Setting::LastTime, text); }};
    return std::make_unique<AccumulatedImport>(session.folder, session.jvLink, session.port, session.clock, std::move(lastTime));
}

void runAccumulatedImport(AccumulatedImport& import, const DateTime& from, bool setup, bool withOdds,
                          const ImportDriving& driving) {
    // Keeps cancelClick to a single call, however long cancelRequested keeps returning true.
    bool cancelAsked = false;
    const auto afterStep = [&] {
        if (driving.onProgress) driving.onProgress(import);
        if (!cancelAsked && driving.cancelRequested && driving.cancelRequested()) {
            cancelAsked = true;
            import.cancelClick();
        }
    };
    import.start(from, setup, withOdds);
    // A step right after start lets progress and cancel be seen even when no download follows.
    afterStep();
    while (import.downloading()) {
        std::this_thread::sleep_for(driving.pollInterval);
        import.pollStatus();
        afterStep();
    }
    // Reading begins only once downloading has ended; readCallsPerStep sets how many reads happen
    // between two hooks.
    while (import.reading()) {
        import.readStep(driving.readCallsPerStep);
        afterStep();
    }
}

void getDataFormClose(Session& session) {
    session.raceList.clear();
    session.selectedRaceSlot = -1;
    // This also clears selectedDay, so after the window closes no day is loaded.
    makeDataListBtnClick(session);
}

void jvLinkSettingsClick(Session& session) {
    const int code = session.jvLink.JVSetUIProperties();
    // A zero code is success and shows nothing.
    if (code == 0) return;
    session.port.beep();
    session.port.information("JVSetUIPropertiesエラー：" + jvResultMessage("JVSetUIProperties", code));
}

} // namespace zefa
