#include "app/RaceDisplay.h"

#include "app/Session.h"

namespace zefa {
namespace {

const PayoutSummaryEntry& payoutsOnShow(const Session& session) {
    static const PayoutSummaryEntry kNoPayouts = payoutSummaryOf({});
    const size_t slot = size_t(session.selectedRaceSlot);
    return slot < session.payoutSummary.size() ? session.payoutSummary[slot] : kNoPayouts;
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
