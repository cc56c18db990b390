/*
 * Resets every race analysis and the fetched course files, and runs a command over every race
 * slot.
 */
#include "app/AnalysisCommands.h"

#include "app/Session.h"

namespace zefa {

void iniBtnClick(Session& session) {
    for (auto& analysis : session.analyses) resetRaceAnalysis(analysis);
    session.fetch.courseFiles.fill({});
}

void forEveryRaceSlot(Session& session, void (*command)(Session&)) {
    for (int k = 0; k < kRaceSlots; ++k) {
        // Commands take their race from analysisSlot, which stays at the last slot afterwards.
        session.analysisSlot = k;
        command(session);
    }
}

} // namespace zefa
