#include "app/schedule/ScheduleTicks.h"

#include "app/Session.h"
#include "app/fetch/FetchCommands.h"
#include "app/schedule/LiveDay.h"
#include "jvdata/Clock.h"
#include "jvdata/FixedText.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RaRecord.h"
#include "store/DayBaseName.h"

#include <algorithm>
#include <cstdio>

namespace zefa {
namespace {

constexpr std::string_view kOddsWindowFrom = "0700";
constexpr std::string_view kOddsWindowUntil = "1800";
constexpr std::string_view kResultsUntil = "1800";
constexpr int kFreshMinutes = 5;          // latest odds announced this close to the first fetch time need no second
constexpr int kResultsLeadMinutes = 30;   // results are fetched from R + this before the first post
constexpr int kChangesLeadMinutes = 60;   // changes from R + this before the first post

std::string clockText(const Session& session) { return formatDateTime(session.clock.now(), "hhnn"); }

// RaceKey and the race slot as "%2d": an entry of the automatic fetch lists.
std::string fetchEntry(const Session& session, int slot) {
    char number[8];
    std::snprintf(number, sizeof number, "%2d", slot);
    return std::string(fieldOf(session.store.slot(slot).race, RaRecord::RaceKey)) + number;
}

// The latest win odds held for the race were announced close enough to its first fetch time.
bool oddsFresh(const Session& session, int slot) {
    const std::string_view odds = session.store.slot(slot).oddsRecord(DayFile::WinOdds);
    if (fieldNumber(fieldOf(odds, RaceRecordView::RaceNumber)) <= 0) return false;
    return addMinutes(fieldOf(odds, OddsRecordView::AnnouncedHourMinute), kFreshMinutes) >= session.analyses[size_t(slot)].OddsFetchTime1;
}

// Runs one of the automatic odds loops with the busy flag set.
void runOddsLoop(Session& session, void (*loop)(Session&)) {
    session.acquisition.autoOzBusy = true;
    try {
        loop(session);
    } catch (...) {
        session.acquisition.autoOzBusy = false;
        throw;
    }
    session.acquisition.autoOzBusy = false;
}

bool fetchMorningOdds(Session& session, const std::string& now) {
    auto& list = session.fetch.morningFetchList;
    list.clear();
    for (int k = 0; k < kRaceSlots; ++k) {
        const RaceAnalysis& analysis = session.analyses[size_t(k)];
        bool& fetched = session.acquisition.morningFetched[size_t(k)];
        if (fetched || (now != trimmed(analysis.AsaFetchTime1) && now != trimmed(analysis.AsaFetchTime2))) continue;
        fetched = true;
        list.push_back(fetchEntry(session, k));
    }
    if (list.empty()) return false;
    runOddsLoop(session, ozGetLoopAsaBtnClick);
    return true;
}

bool fetchLatestOdds(Session& session, const std::string& now) {
    auto& list = session.fetch.oddsFetchList;
    list.clear();
    for (int k = 0; k < kRaceSlots; ++k) {
        const RaceAnalysis& analysis = session.analyses[size_t(k)];
        if (now != trimmed(analysis.OddsFetchTime1) && now != trimmed(analysis.OddsFetchTime2)) continue;
        auto& fetchedAt = session.acquisition.oddsFetchedAt[size_t(k)];
        if (oddsFresh(session, k) || std::find(fetchedAt.begin(), fetchedAt.end(), now) != fetchedAt.end()) continue;
        fetchedAt.push_back(now);
        list.push_back(fetchEntry(session, k));
    }
    if (list.empty()) return false;
    runOddsLoop(session, ozGetLoopBtnClick);
    return true;
}

std::string firstPostTime(const Session& session) { return std::string(fieldOf(session.store.slot(0).race, RaRecord::PostTime)); }

std::string twoDigits(long long value) {
    char text[24];
    std::snprintf(text, sizeof text, "%02lld", value);
    return text;
}

} // namespace

bool timer1Timer(Session& session) {
    if (trimmed(session.selectedDay).empty()) return false;
    const std::string now = clockText(session);
    if (now < kOddsWindowFrom || now > kOddsWindowUntil || session.acquisition.autoOzBusy || session.menu.notGetOz) return false;
    // The timer keeps running while another day is loaded; the odds of a day that is not live are
    // left as stored (a morning fetch would write today's odds over a past day's morning odds).
    if (!session.dayFiles || !isLiveDay(session)) return false;
    const bool morning = fetchMorningOdds(session, now);
    const bool latest = fetchLatestOdds(session, now);
    return morning || latest;
}

bool timer4Timer(Session& session) {
    if (!session.dayFiles) return false;
    const std::string now = clockText(session);
    if (now > kResultsUntil || now <= addMinutes(firstPostTime(session), -(session.resultIntervalMinutes + kResultsLeadMinutes)))
        return false;
    session.fetch.quietResultFetch = true;
    try {
        kekkaGetBtnClick(session);
    } catch (...) {
        session.fetch.quietResultFetch = false;
        throw;
    }
    session.fetch.quietResultFetch = false;
    return true;
}

bool henkoJohoTimerTimer(Session& session) {
    if (!session.dayFiles) return false;
    const std::string now = clockText(session);
    if (now <= addMinutes(firstPostTime(session), -(session.resultIntervalMinutes + kChangesLeadMinutes))) return false;
    session.quietAcquisition = true;
    try {
        getKaisaiBtnClick(session);
    } catch (...) {
        session.quietAcquisition = false;
        throw;
    }
    session.quietAcquisition = false;
    return true;
}

std::string timer3Timer(const Session& session) {
    const DateTime now = session.clock.now();
    if (session.selectedDay == dayBaseName(addDays(now, 1))) return "";
    if (session.selectedRaceSlot < 0 || session.selectedRaceSlot >= kRaceSlots || trimmed(session.selectedDay).empty()) return "";
    const std::string_view race = session.store.slot(session.selectedRaceSlot).race;
    const std::string digits = std::string(fieldOf(race, RaRecord::RaceDate)) + std::string(fieldOf(race, RaRecord::PostTime)) + "00";
    const auto post = parseDateTime(digits);
    if (!post) return "";
    const long long left = secondsBetween(now, *post);
    if (left <= 0) return "発走済み";
    return "発走までの残り時間：" + twoDigits(left / 3600) + ":" + twoDigits(left / 60 % 60) + ":" + twoDigits(left % 60);
}

} // namespace zefa
