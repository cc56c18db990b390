#include "app/RaceDisplay.h"

#include "app/Session.h"

namespace zefa {
namespace {

// The payout summary is built by the day load; until then the race's record is read directly.
PayoutSummaryEntry payoutsOnShow(const Session& session) {
    const int slot = session.selectedRaceSlot;
    return size_t(slot) < session.payoutSummary.size() ? session.payoutSummary[size_t(slot)]
                                                       : payoutSummaryOf(session.store.slot(slot).payout);
}

} // namespace

RaceDisplay raceDisplay(const Session& session) {
    const int slot = session.selectedRaceSlot;
    const RaceSlotRecords& race = session.store.slot(slot);
    const RaceAnalysis& analysis = session.analyses[size_t(slot)];
    return {raceHeader(race, analysis, session.userRules, session.menu.kaimeMode), indexTable(race, analysis),
            resultsPage(payoutsOnShow(session))};
}

EntryGrid raceEntryGrid(const Session& session, EntryFilters filters) {
    const int slot = session.selectedRaceSlot;
    return entryGrid(session.store.slot(slot), session.analyses[size_t(slot)], filters);
}

} // namespace zefa
