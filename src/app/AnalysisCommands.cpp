#include "app/AnalysisCommands.h"

#include "app/Session.h"

#include <memory>

namespace zefa {

void iniBtnClick(Session& session) {
    // Made anew in place: assigning a fresh record would build its large arrays twice.
    for (auto& analysis : session.analyses) {
        std::destroy_at(&analysis);
        std::construct_at(&analysis);
    }
}

void forEveryRaceSlot(Session& session, void (*command)(Session&)) {
    for (int k = 0; k < kRaceSlots; ++k) {
        session.analysisSlot = k;
        command(session);
    }
}

} // namespace zefa
