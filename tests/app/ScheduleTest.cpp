/*
 * Checks the timers that drive the automatic fetches on a day at 中山. The fixture writes three
 * races and their runners, and records each fetch reported through onFetched together with the
 * fake clock's time. Tests set the clock, load the day and call the timer handlers for odds,
 * results, changes and the countdown. They then check which races were fetched and when, which
 * timers are enabled, and what the user is told. A load is needed first because it sets the fetch
 * times and arms the timers.
 */
#include "app/fetch/FetchState.h"
#include "app/schedule/LiveDay.h"
#include "app/schedule/ScheduleTicks.h"
#include "app/schedule/TimerReplay.h"
#include "FetchFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;
using test::FetchFixture;
using test::LineBuilder;

// Day 6 is the fixture's day: day 5 is the day before it, day 7 the day after, and day 13 a week
// later.
DateTime at(int hour, int minute, int second = 0, int day = 6) { return {2024, 1, day, hour, minute, second}; }

// Formats a time as four digits, so 15:20 gives "1520".
std::string hhnn(const DateTime& time) { return formatDateTime(time, "hhnn"); }

// A day of 2024-01-06 at 中山: race 1 at 1005 (the first post), race 2 at 1530, race 3 at 1545.
class ScheduleTest : public ::testing::Test, protected FetchFixture {
protected:
    // Runner lines are kept 18 to a race. Horse h of race r goes at (r - 1) * 18 + h - 1, so race
    // 2 horse 1 goes at 18.
    ScheduleTest() {
        saveLines(data(".jvRA"), {raceLine(key("06", "01"), "1005", "02"), raceLine(key("06", "02"), "1530", "02"),
                                  raceLine(key("06", "03"), "1545", "02")});
        auto grid = blankRunnerGrid();
        for (int race = 1; race <= 3; ++race)
            for (int h = 1; h <= 2; ++h) grid[size_t((race - 1) * 18 + h - 1)] = runnerLine(key("06", "0" + std::to_string(race)), h);
        saveLines(data("中山.jvSEr"), grid);
        // Each fetch is stored with the clock time it ran at, so tests can check when each loop
        // fetched.
        session().fetch.onFetched = [this](const FetchReport& report) { fetches.push_back({hhnn(clock.now()), report}); };
    }

    // The latest win odds of a race, announced at hhmm of the day.
    static std::string winOdds(const std::string& raceKey, std::string_view hhmm) {
        // Puts the announcement at column 28 as the day "0106" followed by hhmm.
        return LineBuilder(RecordKind::O1).put(3, "120240106").raceKey(raceKey).put(28, "0106" + std::string(hhmm)).record();
    }
    // The race's latest odds as the feed announces them at hhmm.
    void announceOdds(std::string_view race, std::string_view hhmm) {
        // The snapshot is stored under the feed's 0B30 folder, named by hhmm with "00" seconds.
        writeSnapshot("0B30", key("06", race), std::string(hhmm) + "00", {winOdds(key("06", race), hhmm)});
    }

    // Ticks the odds timer at hh:nn and tells the races it fetched, by race number.
    std::vector<std::string> oddsTick(int hour, int minute) {
        // The list is cleared first so the races returned come from this tick only. Characters 14
        // and 15 of the race key are the race number.
        clock.set(at(hour, minute));
        fetches.clear();
        timer1Timer(session());
        std::vector<std::string> races;
        for (const auto& fetch : fetches) races.push_back(fetch.report.key.substr(14, 2));
        return races;
    }

    // Filters the recorded fetches down to those of one read loop, giving their clock times in
    // order.
    std::vector<std::string> timesOf(ReadLoop loop) const {
        std::vector<std::string> times;
        for (const auto& fetch : fetches)
            if (fetch.report.loop == loop) times.push_back(fetch.time);
        return times;
    }

    struct Fetch {
        std::string time;
        FetchReport report;
    };
    std::vector<Fetch> fetches;
};

// Race 2 has its post at 1530, so its odds times are 1520 and 1522. The morning times are the
// setting 0959 and two minutes later, 1001.
TEST_F(ScheduleTest, FetchTimesFollowThePostAndTheMorningSetting) {
    session().settings.writeString(Setting::TimeFirst, "0959");
    clock.set(at(8, 0));
    load();
    const RaceAnalysis& race2 = session().analyses[1];
    EXPECT_EQ(race2.OddsFetchTime1, "1520");
    EXPECT_EQ(race2.OddsFetchTime2, "1522");
    EXPECT_EQ(race2.AsaFetchTime1, "0959");
    EXPECT_EQ(race2.AsaFetchTime2, "1001");
    EXPECT_EQ(session().analyses[5].OddsFetchTime1, ""); // no race in that slot
}

// Worked from race 2's post at 1530: AutoOzGet 0 is raised to 3, giving 1527; text reads as the
// default 10, giving 1520; 99 is lowered to 59, giving 1431. AutoRdataGet 0 becomes 5 minutes and
// 99 becomes 59.
TEST_F(ScheduleTest, SettingsOutOfRangeReadAsDefaultsOrTheNearestAllowed) {
    const struct {
        std::string_view first, autoOzGet, autoRdataGet;
        std::string_view morning, fetchTime1;
        int resultIntervalMs;
    } cases[] = {
        {"2599", "0", "0", "0945", "1527", 5 * 60'000},        // 3 minutes at least, 5 for results
        {"abc", "abc", "abc", "0945", "1520", 10 * 60'000},    // text where a number belongs: the defaults
        {"0660", "99", "99", "0945", "1431", 59 * 60'000},     // 59 minutes at most
        {"1100", "10", "10", "0945", "1520", 10 * 60'000},     // hour 7 … 10
        {"0700", "10", "10", "0700", "1520", 10 * 60'000},
        {" 1059 ", "10", "10", "1059", "1520", 10 * 60'000},
        {"945", "10", "10", "0945", "1520", 10 * 60'000},
    };
    for (const auto& c : cases) {
        session().settings.writeString(Setting::TimeFirst, c.first);
        session().settings.writeString(Setting::AutoOzGet, c.autoOzGet);
        session().settings.writeString(Setting::AutoRdataGet, c.autoRdataGet);
        clock.set(at(8, 0));
        load();
        EXPECT_EQ(session().analyses[1].AsaFetchTime1, c.morning) << c.first;
        EXPECT_EQ(session().analyses[1].OddsFetchTime1, c.fetchTime1) << c.autoOzGet;
        EXPECT_EQ(session().acquisition.timer4.intervalMs, c.resultIntervalMs) << c.autoRdataGet;
    }
}

// Clearing the fetched-at record for race 2 and setting its first fetch time to the tick's minute
// lets each case fetch anew. Only the clock's hour and minute decide the outcome.
TEST_F(ScheduleTest, TheOddsTimerWorksFromSevenToSixOnly) {
    clock.set(at(6, 30));
    load();
    const struct { int hour, minute; bool acts; } cases[] = {{6, 59, false}, {7, 0, true}, {18, 0, true}, {18, 1, false}};
    for (const auto& c : cases) {
        session().acquisition.oddsFetchedAt[1].clear();
        session().analyses[1].OddsFetchTime1 = hhnn(at(c.hour, c.minute));
        EXPECT_EQ(oddsTick(c.hour, c.minute), c.acts ? std::vector<std::string>{"02"} : std::vector<std::string>{})
            << c.hour << ":" << c.minute;
    }
}

// Each case clears the feed and the odds file, and writes held odds only when given. It loads at
// 15:00, then ticks at 1520, 1521 and 1522. The held record is stored without its last two
// characters.
TEST_F(ScheduleTest, LatestOddsAnnouncedCloseToTheFetchTimeAreNotFetchedAgain) {
    const struct {
        std::string_view held;      // announcement of the odds held at load; empty: none
        std::string_view announced; // announcement of the feed's odds at 15:20; empty: none
        std::vector<std::string> at1520, at1522;
    } cases[] = {
        {"1516", "1518", {}, {}},         // fresh: 1521 ≥ 1520
        {"1514", "1518", {"02"}, {}},     // 1519 < 1520: fetched; then 1518 is fresh
        {"", "1500", {"02"}, {"02"}},     // the fetched odds are still old: fetched again two minutes later
        {"", "1518", {"02"}, {}},
    };
    for (const auto& c : cases) {
        std::filesystem::remove_all(feed());
        std::filesystem::remove(data(".jvO1"));
        if (!c.held.empty()) {
            const std::string record = winOdds(key("06", "02"), c.held);
            saveLines(data(".jvO1"), {normalised(record.substr(0, record.size() - 2))});
        }
        if (!c.announced.empty()) announceOdds("02", c.announced);
        clock.set(at(15, 0));
        load();
        EXPECT_EQ(oddsTick(15, 20), c.at1520) << c.held << " " << c.announced;
        EXPECT_EQ(oddsTick(15, 21), std::vector<std::string>{});
        EXPECT_EQ(oddsTick(15, 22), c.at1522) << c.held << " " << c.announced;
    }
}

// All three races are fetched once at 09:45. A later tick in the same minute fetches nothing, and
// so does 09:47. Every one of these fetches reports the MorningOdds loop.
TEST_F(ScheduleTest, MorningOddsAreFetchedOnceForEveryRace) {
    clock.set(at(9, 0));
    load();
    EXPECT_EQ(oddsTick(9, 44), std::vector<std::string>{});
    EXPECT_EQ(oddsTick(9, 45), (std::vector<std::string>{"01", "02", "03"}));
    EXPECT_EQ(oddsTick(9, 45), std::vector<std::string>{}); // the same minute seen twice
    EXPECT_EQ(oddsTick(9, 47), std::vector<std::string>{});
    for (const auto& fetch : fetches) EXPECT_EQ(fetch.report.loop, ReadLoop::MorningOdds);
}

// Odds announced at 1500 are old, so race 2 is due again at 1522 after its fetch at 1520. Ticks at
// earlier or repeated minutes fetch nothing again. Race 3 (post 1545) stays due at 1535.
TEST_F(ScheduleTest, AClockSetBackFetchesNothingTwiceAndSkipsNothingAhead) {
    announceOdds("02", "1500"); // old odds: the second fetch time is due too
    clock.set(at(9, 0));
    load();
    const struct { int hour, minute; std::vector<std::string> races; } ticks[] = {
        {9, 45, {"01", "02", "03"}},
        {9, 40, {}},   // set back
        {9, 45, {}},   // the morning odds are not fetched again
        {15, 20, {"02"}},
        {15, 19, {}},  // set back a minute
        {15, 20, {}},
        {15, 22, {"02"}}, // still ahead: the retry of the old odds
        {15, 10, {}},  // set back ten minutes
        {15, 20, {}},
        {15, 22, {}},
        {15, 35, {"03"}}, // race 3's fetch was still ahead
    };
    for (const auto& t : ticks) EXPECT_EQ(oddsTick(t.hour, t.minute), t.races) << t.hour << ":" << t.minute;
}

// Results run from 09:26 to 18:00 and changes from 08:56 onward. Going back to 08:50 stops the
// changes, because each tick is judged by its own time. The quiet result flag is checked clear
// after every tick.
TEST_F(ScheduleTest, ResultsAndChangesRunInTheirWindows) {
    clock.set(at(8, 0));
    load();
    const struct { int hour, minute; bool results, changes; } cases[] = {
        {8, 55, false, false}, {8, 56, false, true}, {9, 25, false, true}, {9, 26, true, true},
        {18, 0, true, true},   {18, 1, false, true}, {23, 59, false, true},
        {9, 0, false, true},   {8, 50, false, false}, // a clock set back acts as its time says
    };
    for (const auto& c : cases) {
        clock.set(at(c.hour, c.minute));
        EXPECT_EQ(timer4Timer(session()), c.results) << c.hour << ":" << c.minute;
        EXPECT_EQ(henkoJohoTimerTimer(session()), c.changes) << c.hour << ":" << c.minute;
        EXPECT_FALSE(session().fetch.quietResultFetch);
        if (c.changes) {
            EXPECT_FALSE(session().quietAcquisition); // set only while the change fetch runs
        }
    }
}

// Results run every 600 seconds from 09:26, ending at 1756 within the 18:00 window. Changes run
// every 300 seconds from 08:56, ending at 1826 before the replay's end at 18:30.
TEST_F(ScheduleTest, AReplayedDayFetchesResultsAndChangesEveryIntervalOfTheirWindows) {
    clock.set(at(8, 46));
    load();
    fetches.clear();
    replayTimers(session(), clock, at(18, 30));
    std::vector<std::string> results, changes;
    for (DateTime t = at(9, 26); t <= at(18, 0); t = addSeconds(t, 600)) results.push_back(hhnn(t));
    for (DateTime t = at(8, 56); t <= at(18, 30); t = addSeconds(t, 300)) changes.push_back(hhnn(t));
    EXPECT_EQ(timesOf(ReadLoop::Results), results);
    EXPECT_EQ(timesOf(ReadLoop::Changes), changes);
    EXPECT_EQ(results.back(), "1756");
    EXPECT_EQ(changes.back(), "1826");
}

// The day loads on the day before it. Both flags are cleared before each load, so the armed state
// comes from that load alone: armed at 18:00, not at 17:59.
TEST_F(ScheduleTest, TomorrowsDayIsArmedFromSixInTheEvening) {
    const struct { int hour, minute; bool armed; } cases[] = {{17, 59, false}, {18, 0, true}};
    for (const auto& c : cases) {
        session().acquisition.autoOzCheck = false;
        session().acquisition.timer1.enabled = false;
        clock.set(at(c.hour, c.minute, 0, 5));
        load();
        const AcquisitionState& acquisition = session().acquisition;
        EXPECT_EQ(acquisition.autoOzCheck, c.armed);
        EXPECT_EQ(acquisition.timer1.enabled, c.armed);
        EXPECT_EQ(acquisition.timer4.enabled, c.armed);
        EXPECT_EQ(acquisition.henkoJohoTimer.enabled, c.armed);
        EXPECT_EQ(session().quietAcquisition, c.armed);
    }
}

// The first load, on day 7, arms nothing. Each case sets runner byte 2 to the card's category,
// selects a day and sets the clock, then turns the switch on. A refusal turns the switch and the
// odds timer off, and gives one information message and one beep. Category '1' on today's day is
// refused; '2' is accepted. Turning the switch off at the end disables the timer.
TEST_F(ScheduleTest, TheAutomaticOddsSwitchRefusesWithoutATodaysFinalCard) {
    const struct {
        std::string_view day;
        DateTime now;
        char category;
        std::string_view message;
    } cases[] = {
        {"", at(9, 0), '2', "ﾃﾞｰﾀを読み込んでください。"},
        {kDay, at(9, 0, 0, 7), '2', "本日のﾃﾞｰﾀを読み込んでください。"},
        {kDay, at(9, 0), '1', "出走表データが最新でありません。JVデータ取得ボタンよりデータを取得してからオッズを取得してください。"},
        {kDay, at(9, 0), '2', ""},
    };
    clock.set(at(9, 0, 0, 7));
    load(); // not live: nothing armed
    for (const auto& c : cases) {
        auto& runner = session().store.slot(0).runners[0];
        runner.replace(2, 1, std::string(1, c.category));
        session().selectedDay = std::string(c.day);
        clock.set(c.now);
        port.clear();
        session().acquisition.autoOzCheck = true;
        autoOzCheckClick(session());
        const bool refused = !c.message.empty();
        EXPECT_EQ(session().acquisition.autoOzCheck, !refused) << c.message;
        EXPECT_EQ(session().acquisition.timer1.enabled, !refused) << c.message;
        EXPECT_EQ(port.texts(Kind::Information), refused ? std::vector<std::string>{std::string(c.message)} : std::vector<std::string>{});
        EXPECT_EQ(port.texts(Kind::Beep).size(), refused ? 1u : 0u);
    }
    session().acquisition.autoOzCheck = false;
    autoOzCheckClick(session());
    EXPECT_FALSE(session().acquisition.timer1.enabled);
}

// Reloading the same day a week later keeps the odds switch and timer on but disables results and
// changes. A 09:45 tick then fetches nothing and writes no morning odds file.
TEST_F(ScheduleTest, AnotherDayLoadedKeepsTheOddsTimerButFetchesNothingForIt) {
    clock.set(at(9, 0));
    load();
    ASSERT_TRUE(session().acquisition.timer1.enabled);
    clock.set(at(9, 0, 0, 13)); // a week later, the same day loaded again: not live
    load();
    EXPECT_TRUE(session().acquisition.timer1.enabled);
    EXPECT_TRUE(session().acquisition.autoOzCheck);
    EXPECT_FALSE(session().acquisition.timer4.enabled || session().acquisition.henkoJohoTimer.enabled);
    clock.set(at(9, 45, 0, 13));
    EXPECT_FALSE(timer1Timer(session()));
    EXPECT_TRUE(fetches.empty());
    EXPECT_FALSE(std::filesystem::exists(data(".jvO1a")));
}

// While autoOzBusy or notGetOz is set, the 09:45 tick fetches nothing. Once both are clear, the
// same minute fetches all three races.
TEST_F(ScheduleTest, TheOddsTimerRestsWhileBusyOrStopped) {
    clock.set(at(9, 0));
    load();
    session().acquisition.autoOzBusy = true;
    EXPECT_EQ(oddsTick(9, 45), std::vector<std::string>{});
    session().acquisition.autoOzBusy = false;
    session().menu.notGetOz = true;
    EXPECT_EQ(oddsTick(9, 45), std::vector<std::string>{});
    session().menu.notGetOz = false;
    EXPECT_EQ(oddsTick(9, 45), (std::vector<std::string>{"01", "02", "03"}));
}

// The post of race 2 is at 15:30. From 15:29:59 the countdown shows one second left, and from
// 15:30:00 it shows 発走済み. On another day, or with no race selected (slot -1), it shows nothing.
TEST_F(ScheduleTest, TheCountdownRunsToThePostOfTheRaceOnShow) {
    clock.set(at(9, 0));
    load(1); // race 2, post 15:30
    const struct { DateTime now; std::string_view text; } cases[] = {
        {at(13, 0, 0), "発走までの残り時間：02:30:00"},
        {at(15, 29, 59), "発走までの残り時間：00:00:01"},
        {at(15, 30, 0), "発走済み"},
        {at(16, 0, 0), "発走済み"},
        {at(19, 0, 0, 5), ""}, // tomorrow's day
    };
    for (const auto& c : cases) {
        clock.set(c.now);
        EXPECT_EQ(timer3Timer(session()), c.text) << formatDateTime(c.now, "dd hh:nn:ss");
    }
    clock.set(at(15, 0));
    session().selectedRaceSlot = -1;
    EXPECT_EQ(timer3Timer(session()), "");
}

} // namespace
} // namespace zefa
