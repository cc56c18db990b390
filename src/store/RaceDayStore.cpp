/*
 * Sets race slots back to blank records of each kind and hands the store's held files over as
 * spare buffers for the next load.
 */
#include "store/RaceDayStore.h"

#include "jvdata/Error.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RecordKind.h"

#include <algorithm>

namespace zefa {

RaceSlotRecords::RaceSlotRecords() { clear(); }

void RaceSlotRecords::clear() {
    race.blank(RecordKind::RA);
    for (auto& runner : runners) runner.blank(RecordKind::SE);
    for (auto& runs : pastRuns)
        for (auto& run : runs) run.blank(RecordKind::SE);
    for (auto& races : pastRaces)
        for (auto& pastRace : races) pastRace.blank(RecordKind::RA);
    payout.blank(RecordKind::HR);
    predictedOdds.blank(RecordKind::Yoz);
    // Each odds record is blanked as the record kind of its file in the day file table.
    for (const DayFile file : kOddsFiles) oddsRecord(file).blank(dayFileRow(file).kind);
}

bool RaceSlotRecords::holdsARace() const {
    const std::string_view year = fieldOf(race, RaRecord::Year);
    // Example: a year of "    " or "0000" means the slot is empty.
    return !trimmed(year).empty() && year != "0000";
}

int RaceSlotRecords::registeredRunners() const {
    // Negative counts become 0 and large ones become kMaxHorses; for example, a count of 20 gives
    // at most 18.
    return std::clamp(int(fieldNumber(fieldOf(race, RaRecord::RegisteredRunners))), 0, kMaxHorses);
}

size_t RaceSlotRecords::oddsIndex(DayFile file) {
    const auto* found = std::find(std::begin(kOddsFiles), std::end(kOddsFiles), file);
    if (found == std::end(kOddsFiles)) throw Error("オッズのファイルではありません。");
    return size_t(found - std::begin(kOddsFiles));
}

RaceDayStore::RaceDayStore() : slots_(kRaceSlots) {}

void RaceDayStore::clear() {
    for (auto& slot : slots_) slot.clear();
    // The old spares are cleared first, so only the buffers of the load just ended become spares.
    spares_.clear();
    for (auto& file : held_) spares_.keep(file.release());
    held_.clear();
}

} // namespace zefa
