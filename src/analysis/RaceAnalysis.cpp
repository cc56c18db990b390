#include "analysis/RaceAnalysis.h"

namespace zefa {

void resetRaceAnalysis(RaceAnalysis& analysis) {
    // Copied from one reset record: building a fresh one each time fills its arrays element by
    // element before they are copied.
    static const RaceAnalysisFields reset{};
    static_cast<RaceAnalysisFields&>(analysis) = reset;
    analysis.CombinationOdds = CombinationOddsState::Reset;
}

} // namespace zefa
