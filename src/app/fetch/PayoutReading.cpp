/*
 * Rereads the day's race, runner and payout files into the store after a results fetch. It then
 * marks finishing positions from the place payouts, recalculates, and shows the race on show again
 * when it has just received its first payouts. Races are read before payouts so payouts can find
 * their slots by race key, and places come after payouts.
 */
#include "app/fetch/PayoutReading.h"

#include "app/DaySelector.h"
#include "app/PayoutCommands.h"
#include "app/Session.h"
#include "jvdata/HrRecord.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "store/RecordFile.h"
#include "store/RunnerGrid.h"

namespace zefa {
namespace {


// Example: venue "06" and race "11" give "0611", which recognises the race on show after the slots
// are refilled.
std::string venueAndRace(std::string_view record) {
    return std::string(fieldOf(record, RaceRecordView::VenueCode)) + std::string(fieldOf(record, RaceRecordView::RaceNumber));
}

// The day's races into slots in file order (a record without a year is overwritten by the next),
// each with its runners from its venue's grid.
void rereadRaces(Session& session) {
    const auto races = readRecordBytes(session.dayFiles->file(DayFile::Races), RecordKind::RA);
    if (!races) return;
    int slot = 0;
    for (size_t i = 0; i < races->size() && slot < kRaceSlots; ++i) {
        RaceSlotRecords& records = session.store.slot(slot);
        records.race = std::string((*races)[i]);
        // A record with a blank year stays in the slot but the slot does not advance, so the next
        // record overwrites it.
        if (trimmed(fieldOf(records.race, RaRecord::Year)).empty()) continue;
        ++slot;
        const auto grid = readRecordBytes(session.dayFiles->runnerFile(fieldOf(records.race, RaRecord::VenueCode)), RecordKind::SE);
        if (!grid) continue;
        const int race = int(fieldNumber(fieldOf(records.race, RaRecord::RaceNumber)));
        // A runner whose grid line is missing or past the file's end keeps its old record.
        const int runners = std::min(records.registeredRunners(), kMaxHorses);
        for (int h = 0; h < runners; ++h) {
            const auto line = runnerGridLine(race, h + 1);
            if (line && size_t(*line) < grid->size()) records.runners[size_t(h)] = std::string((*grid)[size_t(*line)]);
        }
    }
}

// The payouts into the slots of their races; true when the race remembered arrived at its first payouts.
bool rereadPayouts(Session& session, const std::string& remembered) {
    const auto payouts = readRecordBytes(session.dayFiles->file(DayFile::Payouts), RecordKind::HR);
    if (!payouts) return false;
    // Once the file is read, every slot's payout is first blanked to a full-length record of
    // spaces, so a race without a payout line keeps no stale payout.
    for (int k = 0; k < kRaceSlots; ++k) session.store.slot(k).payout = std::string(size_t(recordLength(RecordKind::HR)), ' ');
    bool firstPayouts = false;
    for (size_t i = 0; i < payouts->size() && i < size_t(kRaceSlots); ++i) {
        const std::string_view payout = (*payouts)[i];
        for (int k = 0; k < kRaceSlots; ++k) {
            RaceSlotRecords& records = session.store.slot(k);
            if (!records.holdsARace() || raceKeyText(records.race) != raceKeyText(payout)) continue;
            RaceAnalysis& analysis = session.analyses[size_t(k)];
            // First payouts: the remembered race, whose PayoutPresent was still 0 before being set
            // below.
            if (venueAndRace(payout) == remembered && analysis.PayoutPresent == 0) firstPayouts = true;
            records.payout = std::string(payout);
            analysis.PayoutPresent = 1;
            break;
        }
    }
    return firstPayouts;
}

// The placed runners' finishing positions from the place payout entries.
void markPlaces(Session& session) {
    using Block = HrRecord::PayoutBlock;
    for (int k = 0; k < kRaceSlots; ++k) {
        RaceSlotRecords& records = session.store.slot(k);
        const HrRecord payout(records.payout);
        for (int n = 1; n <= HrRecord::entries(Block::Place); ++n) {
            const long long horse = fieldNumber(payout.combination(Block::Place, n));
            // Example: the second place entry naming horse 7 writes "02" into runner 7's finishing
            // position.
            if (horse <= 0 || horse > kMaxHorses) continue;
            StoredRecord& runner = records.runners[size_t(horse - 1)];
            const std::string place = "0" + std::to_string(n);
            if (runner.size() >= size_t(SeRecord::FinishPosition.position - 1 + SeRecord::FinishPosition.length))
                runner.replace(size_t(SeRecord::FinishPosition.position - 1), place.size(), place);
        }
    }
}

} // namespace

void hrReadBtnClick(Session& session) {
    if (!session.dayFiles) return;
    // With no race on show the remembered text is empty and no redisplay follows.
    const bool raceOnShow = session.selectedRaceSlot >= 0 && session.selectedRaceSlot < kRaceSlots;
    const std::string remembered = raceOnShow ? venueAndRace(session.store.slot(session.selectedRaceSlot).race) : "";
    rereadRaces(session);
    const bool refresh = rereadPayouts(session, remembered);
    markPlaces(session);
    calcBtnClick(session);
    if (raceOnShow && refresh) datListClick(session, session.selectedRaceSlot);
}

} // namespace zefa
