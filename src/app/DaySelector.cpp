/*
 * Handles the day selector and the race list: it rebuilds the list of stored days, puts a chosen
 * race on show and finds today's next race. datListClick is the one path that changes the race on
 * show. nextRaceBtnClick picks an index by comparing post times with the clock, then hands that
 * index to datListClick. Both read the loaded day from the session's store by race slot, so a day
 * must be loaded before either one acts.
 */
#include "app/DaySelector.h"

#include "app/BetCommands.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "jvdata/Clock.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "store/DayBaseName.h"

namespace zefa {
namespace {

constexpr long long kNoRaceYet = 10000; // more than any difference of two "hhnn" clocks

} // namespace

void makeDataListBtnClick(Session& session) {
    session.dayList = storedDays(session.folder.data());
    // Emptying the text marks that no day is loaded, so nextRaceBtnClick returns nullopt until a
    // day is chosen again.
    session.selectedDay.clear();
}

bool datListClick(Session& session, int index) {
    // The index must lie inside both the race list and the store's slots; past either of them,
    // nothing changes.
    if (index < 0 || index >= int(session.raceList.size()) || index >= kRaceSlots) return false;
    const RaceSlotRecords& race = session.store.slot(index);
    // A first runner whose horse number is not above zero marks a race without runner data.
    if (fieldNumber(fieldOf(race.runners[0], SeRecord::HorseNumber)) <= 0) {
        if (!session.batchMode)
            session.port.information(std::to_string(fieldNumber(fieldOf(race.race, RaRecord::RaceNumber))) +
                                     "レースはデータが不十分です。");
        return false;
    }
    session.selectedRaceSlot = index;
    // While this guard lives, the reads made by kaimeMakeBtnClick reuse the settings file as first
    // looked at, so the bet lists come from one reading of it.
    const SettingsFile::SteadyReads steady(session.settings);
    // The amount box changes only when this slot has an amount text that kaimeAmountOf turns into
    // a number; otherwise the previous amount stays.
    if (size_t(index) < session.raceAmountList.size())
        if (const std::optional<int> amount = kaimeAmountOf(session.raceAmountList[size_t(index)]))
            session.kaimeAmount = *amount;
    kaimeMakeBtnClick(session);
    return true;
}

std::optional<int> nextRaceBtnClick(Session& session) {
    if (trimmed(session.selectedDay).empty() || session.raceList.empty()) return std::nullopt;
    const DateTime now = session.clock.now();
    // A next race exists only when the date of slot 0's race record equals today's date.
    if (fieldOf(session.store.slot(0).race, RaRecord::RaceDate) != formatDateTime(now, "yyyymmdd")) return std::nullopt;
    const std::string clock = formatDateTime(now, "hhnn");
    std::optional<int> next;
    long long nearest = kNoRaceYet;
    for (int i = 0; i < int(session.raceList.size()) && i < kRaceSlots; ++i) {
        const std::string_view post = fieldOf(session.store.slot(i).race, RaRecord::PostTime);
        // Fixed-width "hhnn" texts compare in time order, so races posted at or before the clock
        // are skipped.
        if (!(clock < post)) continue;
        // Subtracting hhnn numbers does not give minutes (1500 − 1455 gives 45), but it keeps the
        // order of post times, so the smallest wait is still the earliest race.
        const long long wait = fieldNumber(post) - fieldNumber(clock);
        // The strict comparison lets the lower index win when two races share a post time.
        if (wait < nearest) {
            nearest = wait;
            next = i;
        }
    }
    if (next) datListClick(session, *next);
    return next;
}

} // namespace zefa
