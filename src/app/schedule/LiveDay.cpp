/*
 * Schedules the live day's acquisition. It decides whether the loaded day is today, or tomorrow
 * once it is 18:00 or later, and sets each race slot's odds fetch times from its post time and the
 * morning time from the settings. armAcquisition sets those times and timer4's interval; on a live
 * day it enables timer4, henkoJohoTimer and, through autoOzCheckClick, timer1, then calls
 * kaisaiReadBtnClick. stopAcquisitionForLoad turns these off and clears the fetch marks.
 * autoOzCheckClick refuses when no day is loaded, the day is not live or a race card is not final;
 * a refusal beeps, shows a message and turns the checkbox and timer1 off.
 */
#include "app/schedule/LiveDay.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "app/fetch/ChangeReading.h"
#include "app/options/OptionsForm.h"
#include "jvdata/Clock.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "store/DayBaseName.h"

#include <cstdio>

namespace zefa {
namespace {

constexpr std::string_view kLiveEveningFrom = "1800";
// The second fetch time of both the odds pair and the morning pair is this many minutes after the
// first.
constexpr int kFetchGapMinutes = 2;
constexpr char kEntriesNotFinal = '1'; // data category of a race card before the entries close

void setFetchTimes(Session& session) {
    const int beforePost = session.settings.readInt(Setting::AutoOzGet);
    const std::string morning = morningOddsTime(session.settings);
    for (int k = 0; k < kRaceSlots; ++k) {
        const RaceSlotRecords& slot = session.store.slot(k);
        // Slots without a race keep whatever fetch times they had.
        if (!slot.holdsARace()) continue;
        RaceAnalysis& analysis = session.analyses[size_t(k)];
        setOddsFetchTimes(analysis, fieldOf(slot.race, RaRecord::PostTime), beforePost);
        analysis.AsaFetchTime1 = morning;
        analysis.AsaFetchTime2 = addMinutes(morning, kFetchGapMinutes);
    }
}

void clearFetchMarks(AcquisitionState& acquisition) {
    acquisition.morningFetched.fill(false);
    for (auto& minutes : acquisition.oddsFetchedAt) minutes.clear();
}

// A race or runner record of the day still carries the category of entries not yet final.
bool cardNotFinal(const Session& session) {
    const auto notFinal = [](std::string_view record) {
        // Records of two bytes or fewer count as empty and are skipped.
        return record.size() > 2 && fieldOf(record, RaceRecordView::DataCategory).front() == kEntriesNotFinal;
    };
    for (int k = 0; k < kRaceSlots; ++k) {
        const RaceSlotRecords& slot = session.store.slot(k);
        if (notFinal(slot.race)) return true;
        if (std::any_of(slot.runners.begin(), slot.runners.end(), [&](const auto& runner) { return notFinal(runner); })) return true;
    }
    return false;
}

void refuse(Session& session, std::string_view message) {
    session.port.beep();
    session.port.information(message);
    session.acquisition.autoOzCheck = false;
    session.acquisition.timer1.enabled = false;
}

} // namespace

// The first time is beforePost minutes before the post time, and the second is two minutes after
// the first.
void setOddsFetchTimes(RaceAnalysis& analysis, std::string_view postTime, int beforePost) {
    analysis.OddsFetchTime1 = addMinutes(postTime, -beforePost);
    analysis.OddsFetchTime2 = addMinutes(analysis.OddsFetchTime1, kFetchGapMinutes);
}

bool isLiveDay(const Session& session) {
    const DateTime now = session.clock.now();
    // "hhnn" compares as text, which orders like the time at this fixed width, so "1759" sorts
    // before "1800".
    return session.selectedDay == dayBaseName(now) ||
           (session.selectedDay == dayBaseName(addDays(now, 1)) && formatDateTime(now, "hhnn") >= kLiveEveningFrom);
}

std::string morningOddsTime(const SettingsFile& settings) {
    char text[8];
    // "%04d" pads 945 to "0945", the four-digit hhmm form of the other fetch times.
    std::snprintf(text, sizeof text, "%04d", readMorningTime(settings));
    return text;
}

void stopAcquisitionForLoad(Session& session) {
    AcquisitionState& acquisition = session.acquisition;
    acquisition.timer4.enabled = false;
    acquisition.henkoJohoTimer.enabled = false;
    acquisition.autoOzBusy = false;
    session.quietAcquisition = false;
    session.liveDay = false;
    clearFetchMarks(acquisition);
}

void armAcquisition(Session& session) {
    setFetchTimes(session);
    session.resultIntervalMinutes = session.settings.readInt(Setting::AutoRdataGet);
    AcquisitionState& acquisition = session.acquisition;
    // The results interval in minutes is turned into milliseconds.
    acquisition.timer4.intervalMs = session.resultIntervalMinutes * kMsPerMinute;
    session.liveDay = isLiveDay(session);
    // Off a live day the fetch times and interval are still set, but no timer is enabled.
    if (!session.liveDay) return;
    acquisition.timer4.enabled = true;
    // autoOzCheckClick runs only when the box was off. It may still refuse, which turns the box
    // back off.
    if (!acquisition.autoOzCheck) {
        acquisition.autoOzCheck = true;
        autoOzCheckClick(session);
    }
    acquisition.henkoJohoTimer.enabled = true;
    session.quietAcquisition = true;
    kaisaiReadBtnClick(session);
}

void autoOzCheckClick(Session& session) {
    // `return refuse(...)` is valid because both functions return void.
    if (trimmed(session.selectedDay).empty()) return refuse(session, "ﾃﾞｰﾀを読み込んでください。");
    if (!isLiveDay(session)) return refuse(session, "本日のﾃﾞｰﾀを読み込んでください。");
    if (cardNotFinal(session))
        return refuse(session, "出走表データが最新でありません。JVデータ取得ボタンよりデータを取得してからオッズを取得してください。");
    AcquisitionState& acquisition = session.acquisition;
    // Turning the check on clears earlier fetch marks, so every race's odds are fetched again.
    // timer1 follows the checkbox either way.
    if (acquisition.autoOzCheck) clearFetchMarks(acquisition);
    acquisition.timer1.enabled = acquisition.autoOzCheck;
}

} // namespace zefa
