/*
 * Turns the fetch buttons into FetchQueue requests and, when the queue runs one, opens its JV-Link
 * read loop through fetchOnce and then runs the matching reading. Odds fetches analyse each race
 * and show it again when it is on show. The one-day fetches walk the race list in batch mode. The
 * automatic fetches walk a fetch list whose entries carry key and slot. Results and changes fetch
 * by race date, then reread payouts or post-time changes.
 */
#include "app/fetch/FetchCommands.h"

#include "app/AxisCommands.h"
#include "app/DaySelector.h"
#include "app/EliminationCommands.h"
#include "app/OddsCommands.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "app/fetch/ChangeReading.h"
#include "app/fetch/CourseCommands.h"
#include "app/fetch/PayoutReading.h"
#include "app/fetch/RaceCaption.h"
#include "app/fetch/RealTimeFetch.h"
#include "jvdata/RaRecord.h"

namespace zefa {
namespace {

// Automatic fetch list entry: the 16-character RaceKey, then the slot in characters 17–18, so an
// entry shorter than 18 characters is skipped. Venue sits in characters 9–10 and race number in
// 15–16.
constexpr size_t kEntryKeyLength = 16;
constexpr Field kEntryVenue{9, 2};
constexpr Field kEntryRace{15, 2};
constexpr Field kEntrySlot{17, 2};

// A day counts as loaded only when one is picked and its day files are open.
bool dayLoaded(const Session& session) { return !trimmed(session.selectedDay).empty() && session.dayFiles.has_value(); }

bool raceSelected(const Session& session) {
    return dayLoaded(session) && session.selectedRaceSlot >= 0 && session.selectedRaceSlot < int(session.raceList.size()) &&
           session.selectedRaceSlot < kRaceSlots;
}

// Results and changes use the date of the race in slot 0.
std::string raceDate(const Session& session) { return std::string(fieldOf(session.store.slot(0).race, RaRecord::RaceDate)); }

// Odds analysis, elimination, axis and partners of one race.
void analyseRace(Session& session, int slot) {
    // analysisSlot is set before the three commands run and is left at this slot afterwards.
    session.analysisSlot = slot;
    ozReadBtnClick(session);
    keshiBtnClick(session);
    jikuHimoBtnClick(session);
}

// The latest or morning odds of one race, its analysis, and the display when it is on show.
void fetchRaceOdds(Session& session, int slot, ReadLoop loop) {
    const std::string_view race = session.store.slot(slot).race;
    const std::string key(fieldOf(race, RaRecord::RaceKey));
    // A race whose key is blank or zero is not fetched, captioned or analysed.
    if (fieldNumber(key) <= 0) return;
    const std::string caption = raceCaption(race);
    const std::string progress = loop == ReadLoop::MorningOdds ? "朝ｵｯｽﾞ取得中" : "オッズ取得中";
    fetchOnce(session, {loop, key, caption + progress, caption + "R:ｵｯｽﾞ取得エラー："});
    analyseRace(session, slot);
    if (slot == session.selectedRaceSlot) datListClick(session, slot);
}

void fetchSelectedRaceOdds(Session& session, ReadLoop loop) {
    if (raceSelected(session)) fetchRaceOdds(session, session.selectedRaceSlot, loop);
}

// Every race of the race list put on show and fetched in turn, without message boxes.
void fetchDayOdds(Session& session, ReadLoop loop) {
    if (!dayLoaded(session)) return;
    const bool batch = session.batchMode;
    // batchMode is forced on for the whole loop and restored to its earlier value on normal exit
    // and when an error passes through.
    session.batchMode = true;
    try {
        for (int i = 0; i < int(session.raceList.size()) && i < kRaceSlots; ++i) {
            datListClick(session, i);
            fetchRaceOdds(session, i, loop);
        }
    } catch (...) {
        session.batchMode = batch;
        throw;
    }
    session.batchMode = batch;
}

// An automatic loop over its fetch list; a failed race does not stop it.
void fetchListedOdds(Session& session, const std::vector<std::string>& list, ReadLoop loop) {
    if (!dayLoaded(session)) return;
    bool selectedFetched = false;
    // A copy: a timer tick during a read loop may rebuild the list.
    const std::vector<std::string> entries = list;
    for (const std::string& entry : entries) {
        // Example: an entry of the 16-character key plus " 3" gives slot 3.
        const long long slot = fieldNumber(fieldOf(entry, kEntrySlot));
        if (entry.size() < kEntryKeyLength + kEntrySlot.length || slot < 0 || slot >= kRaceSlots) continue;
        const std::string caption = venueRaceCaption(fieldOf(entry, kEntryVenue), fieldOf(entry, kEntryRace)) + "R";
        fetchOnce(session, {loop, entry.substr(0, kEntryKeyLength), caption + " ｵｯｽﾞ取得中", caption + ":"});
        analyseRace(session, int(slot));
        // The race on show is shown again only once, after the loop, if any entry fetched it.
        selectedFetched = selectedFetched || slot == session.selectedRaceSlot;
    }
    if (selectedFetched) datListClick(session, session.selectedRaceSlot);
}

// The status prefix of a results or change failure: the race on show.
std::string selectedRaceCaption(const Session& session) {
    // With no race on show the failure text has no race prefix.
    return raceSelected(session) ? raceCaption(session.store.slot(session.selectedRaceSlot).race) + "R:" : "";
}

void fetchResults(Session& session) {
    // Results need a race on show and a positive race date, though the fetch covers the whole day
    // by date.
    if (!raceSelected(session) || fieldNumber(raceDate(session)) <= 0) return;
    fetchOnce(session, {ReadLoop::Results, raceDate(session), "ﾚｰｽ情報データ取得中",
                        selectedRaceCaption(session) + "ﾚｰｽ情報データ取得エラー："});
    hrReadBtnClick(session);
}

void fetchChanges(Session& session) {
    // Unlike results, changes need only a loaded day.
    if (!dayLoaded(session) || fieldNumber(raceDate(session)) <= 0) return;
    fetchOnce(session, {ReadLoop::Changes, raceDate(session), "開催速報データ取得中",
                        selectedRaceCaption(session) + "開催速報データ取得エラー："});
    kaisaiReadBtnClick(session);
}

void perform(Session& session, FetchKind kind) {
    switch (kind) {
    case FetchKind::LatestOdds: return fetchSelectedRaceOdds(session, ReadLoop::LatestOdds);
    case FetchKind::MorningOdds: return fetchSelectedRaceOdds(session, ReadLoop::MorningOdds);
    case FetchKind::DayLatestOdds: return fetchDayOdds(session, ReadLoop::LatestOdds);
    case FetchKind::DayMorningOdds: return fetchDayOdds(session, ReadLoop::MorningOdds);
    case FetchKind::AutoLatestOdds: return fetchListedOdds(session, session.fetch.oddsFetchList, ReadLoop::LatestOdds);
    case FetchKind::AutoMorningOdds: return fetchListedOdds(session, session.fetch.morningFetchList, ReadLoop::MorningOdds);
    case FetchKind::Results: return fetchResults(session);
    case FetchKind::Changes: return fetchChanges(session);
    case FetchKind::CoursePictures: return fetchCoursePictures(session);
    }
}

// The one-day commands need a day picked in the day selector.
bool daySelectorFilled(Session& session) {
    // Only the picked day is checked here; a day whose files are not open makes the queued fetch
    // do nothing.
    if (!trimmed(session.selectedDay).empty()) return true;
    session.port.beep();
    session.port.information("ﾃﾞｰﾀを読み込んでください。");
    return false;
}

} // namespace

void requestFetch(Session& session, FetchKind kind) {
    // When a fetch is already running this only queues kind and returns at once.
    session.fetch.queue.run(kind, [&session](FetchKind next) { perform(session, next); });
}

void sokuhoOddsBtnClick(Session& session) { requestFetch(session, FetchKind::LatestOdds); }
void asaOddsBtnClick(Session& session) { requestFetch(session, FetchKind::MorningOdds); }

void n1O1Click(Session& session) {
    if (daySelectorFilled(session)) requestFetch(session, FetchKind::DayLatestOdds);
}

void n1A1Click(Session& session) {
    if (daySelectorFilled(session)) requestFetch(session, FetchKind::DayMorningOdds);
}

void ozGetLoopBtnClick(Session& session) { requestFetch(session, FetchKind::AutoLatestOdds); }
void ozGetLoopAsaBtnClick(Session& session) { requestFetch(session, FetchKind::AutoMorningOdds); }
void kekkaGetBtnClick(Session& session) { requestFetch(session, FetchKind::Results); }
void getKaisaiBtnClick(Session& session) { requestFetch(session, FetchKind::Changes); }

} // namespace zefa
