#include "app/AnalysisCommands.h"

#include "app/Session.h"

namespace zefa {

void iniBtnClick(Session& session) {
    // Copied from one reset record: building a fresh one each time fills its large arrays element
    // by element before they are copied.
    static const RaceAnalysis reset{};
    for (auto& analysis : session.analyses) analysis = reset;
    session.fetch.courseFiles.fill({});
}

void forEveryRaceSlot(Session& session, void (*command)(Session&)) {
    for (int k = 0; k < kRaceSlots; ++k) {
        session.analysisSlot = k;
        command(session);
    }
}

} // namespace zefa
