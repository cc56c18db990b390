/*
 * Tests the day load: a day's race file, runner grid and settings are read into the session's race
 * list, runner store, fetch times and amounts, and the load decides whether the day is live and
 * starts or stops live acquisition. Each test writes files under the fixture's home with
 * LineBuilder records, sets the fixture clock, then runs load(). The test then checks the session
 * and the events the scripted user port recorded. Damaged files, bytes that are not CP932 and
 * extreme settings must still give a usable day. A bad predicted-odds file must stop the load with
 * an Error.
 */
#include "app/DayLoad.h"
#include "app/RaceDisplay.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "support/RecordBuilder.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <map>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;
using test::LineBuilder;

// Creates every startup folder under the fixture's home, so a load finds the layout the program
// expects. writeDay and load are the two steps most tests combine.
class DayLoadTest : public ::testing::Test, protected test::StartupFixture {
protected:
    DayLoadTest() {
        for (const auto name : ProgramFolder::kStartupFolders) std::filesystem::create_directories(home() / std::string(name));
    }
    std::filesystem::path data(const std::string& name) { return home() / "Data" / name; }

    // Nakayama races 1 and 11 of 2024-01-06, two runners each.
    void writeDay() {
        std::vector<std::string> races;
        // put takes 1-based columns. Each race gets post time 1010 at column 874 and runner count
        // 02 at column 882, and 882 is also where the damaged-files test writes 19 to get its
        // 19-runner race.
        for (const char* number : {"01", "11"})
            races.push_back(normalised(LineBuilder(RecordKind::RA).raceKey(std::string("20240106060101") + number).put(874, "1010").put(882, "02")));
        saveLines(data("2024年01月06日.jvRA"), races);
        auto grid = blankRunnerGrid();
        // The runner ID goes in at 1-based column 31, which is why the tests read it back with
        // substr(30, 10).
        grid[0] = LineBuilder(RecordKind::SE).raceKey("2024010606010101").put(29, "01").put(31, "2019100001");
        grid[1] = LineBuilder(RecordKind::SE).raceKey("2024010606010101").put(29, "02").put(31, "2019100002");
        // Runners go into a blank grid saved under the day plus the course name, not into one line
        // per record.
        saveLines(data("2024年01月06日中山.jvSEr"), grid);
    }
    void load(const std::string& day = "2024年01月06日") {
        session().selectedDay = day;
        // Selecting a day and running the combo's change handler is the whole load path.
        dateComboChange(session());
    }
};

TEST_F(DayLoadTest, ADayWithoutItsRaceFileIsReported) {
    // No race file for the day: a beep comes first, then the information message, and the race
    // list stays empty.
    load();
    EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{{Kind::Beep, ""}, {Kind::Information, "データ作成が未完了のようです。"}}));
    EXPECT_TRUE(session().raceList.empty());
}

TEST_F(DayLoadTest, LoadsTheRaceListRunnersAndTheSchedule) {
    writeDay();
    // The settings use CRLF line ends: AutoOzGet gives the minutes before post for the odds fetch,
    // and DefaultAmount gives the amount per race.
    saveFileWhole(home() / "zefa.ini", "[Time]\r\nAutoOzGet=15\r\n[KaimeSet]\r\nDefaultAmount=5000\r\n");
    load();
    EXPECT_EQ(session().raceList, (std::vector<std::string>{"中山 1R", "中山11R"}));
    EXPECT_EQ(session().store.slot(0).runners[1].substr(30, 10), "2019100002");
    const RaceAnalysis& first = session().analyses[0];
    // With post time 1010 and AutoOzGet 15, 1010 minus 15 minutes gives 0955, and the second time
    // is two minutes later at 0957. The morning times are ten minutes earlier still, at 0945 and
    // 0947.
    EXPECT_EQ(first.OddsFetchTime1, "0955");
    EXPECT_EQ(first.OddsFetchTime2, "0957");
    EXPECT_EQ(first.AsaFetchTime1, "0945");
    EXPECT_EQ(first.AsaFetchTime2, "0947");
    EXPECT_EQ(session().analyses[2].OddsFetchTime1, ""); // no race in that slot
    // The default amount fills every slot, including slots with no race.
    EXPECT_EQ(session().raceAmountList, std::vector<std::string>(kRaceSlots, "5000"));
    EXPECT_FALSE(port.progress()); // the progress window is closed at the end
    EXPECT_FALSE(port.texts(Kind::Progress).empty());
    EXPECT_TRUE(session().liveDay); // the clock of the fixture is 2024-01-06
    EXPECT_TRUE(session().quietAcquisition);
}

TEST_F(DayLoadTest, OnlyTodayAndTomorrowEveningAreLive) {
    writeDay();
    // The evening before counts as live at 19:00 but not at 17:59. The race day itself is live
    // until late evening, and the evening after is not live.
    const struct { DateTime now; bool live; } cases[] = {
        {{2024, 1, 7, 19, 0, 0}, false}, // the day before yesterday's evening
        {{2024, 1, 5, 19, 0, 0}, true},  // the evening before
        {{2024, 1, 5, 17, 59, 0}, false},
        {{2024, 1, 6, 23, 0, 0}, true},
    };
    for (const auto& c : cases) {
        clock.set(c.now);
        load();
        // The time is streamed so a failure names its case.
        EXPECT_EQ(session().liveDay, c.live) << formatDateTime(c.now, "yyyy/mm/dd hh:nn");
    }
}

TEST_F(DayLoadTest, LiveAcquisitionStartsOnlyForALiveDayAndStopsAtTheNextLoad) {
    writeDay();
    clock.set({2024, 1, 5, 19, 0, 0}); // the evening before: live
    load();
    const AcquisitionState& live = session().acquisition;
    // A live day turns on all four acquisition switches checked here together.
    EXPECT_TRUE(live.timer4.enabled && live.henkoJohoTimer.enabled && live.autoOzCheck && live.timer1.enabled);
    EXPECT_TRUE(session().quietAcquisition);

    // A load of a day that is not live turns the timers off again and clears quiet acquisition and
    // the live flag.
    clock.set({2024, 1, 7, 19, 0, 0}); // the evening after: nothing runs
    load();
    EXPECT_FALSE(session().acquisition.timer4.enabled || session().acquisition.henkoJohoTimer.enabled);
    EXPECT_FALSE(session().quietAcquisition);
    EXPECT_FALSE(session().liveDay);
}

TEST_F(DayLoadTest, TheFirstRaceIsShownAfterTheLoad) {
    writeDay();
    load();
    EXPECT_EQ(session().selectedRaceSlot, 0);
}

// Every file under a folder with its bytes.
std::map<std::filesystem::path, std::string> snapshot(const std::filesystem::path& folder) {
    std::map<std::filesystem::path, std::string> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) files[entry.path()] = *readFileIfExists(entry.path());
    return files;
}

TEST_F(DayLoadTest, DamagedFilesAreReportedByNameAndTheRestOfTheDayLoads) {
    writeDay();
    // A third race of 19 runners, a payout file with a truncated record, and a past-run file
    // holding race records instead of runner records.
    auto races = loadLines(data("2024年01月06日.jvRA"));
    // Race 12 has 19 runners and is added to the two races writeDay made. The message must mention
    // 19頭 while the race still appears in the list.
    races.push_back(normalised(LineBuilder(RecordKind::RA).raceKey("2024010606010112").put(882, "19")));
    saveLines(data("2024年01月06日.jvRA"), races);
    // The payout record is cut to its first 300 bytes.
    saveFileWhole(data("2024年01月06日.jvHR"), LineBuilder(RecordKind::HR).raceKey("2024010606010101").record().substr(0, 300));
    const auto sei = home() / "SEI" / "2019" / "2019100001.jvSEI";
    std::filesystem::create_directories(sei.parent_path());
    // The past-run file holds a race record where runner records belong.
    saveLines(sei, {normalised(LineBuilder(RecordKind::RA).raceKey("2023120306010101"))});
    const auto before = snapshot(home());

    load();
    const auto shown = port.texts(Kind::Information);
    // All three damaged files are reported in one information message, not one message each.
    ASSERT_EQ(shown.size(), 1u);
    for (const char* named : {"2024年01月06日.jvHR", "2019100001.jvSEI", "2024年01月06日.jvRA"})
        EXPECT_NE(shown[0].find(named), std::string::npos) << named;
    EXPECT_NE(shown[0].find("19頭"), std::string::npos);
    EXPECT_EQ(session().raceList, (std::vector<std::string>{"中山 1R", "中山11R", "中山12R"}));
    EXPECT_EQ(session().store.slot(0).runners[1].substr(30, 10), "2019100002");
    // The snapshot taken before the load must match the one after, byte for byte.
    EXPECT_EQ(snapshot(home()), before); // a load writes nothing
}

TEST_F(DayLoadTest, TextThatIsNotCp932LoadsAndItsFirstRecordIsLogged) {
    writeDay();
    auto races = loadLines(data("2024年01月06日.jvRA"));
    // Replaces three bytes at 0-based offset 32, which are 1-based bytes 33 to 35. The log below
    // reports byte 35, the last of the three.
    races[1].replace(32, 3, "\x83\x5b\xff"); // the race name of the second race
    saveLines(data("2024年01月06日.jvRA"), races);
    // A later file of the load with such bytes too: only the first record of a load is logged.
    saveLines(data("2024年01月06日.jvO1"), {normalised(LineBuilder(RecordKind::O1).raceKey("2024010606010101").put(28, "0106\x81\xff\xb1\xb2"))});
    const auto log = ProgramFolder(home()).errorLog();
    // The error log is emptied, so the exact log contents can be compared after the load.
    saveFileWhole(log, "");

    load();
    EXPECT_TRUE(port.texts(Kind::Information).empty());
    EXPECT_EQ(session().raceList, (std::vector<std::string>{"中山 1R", "中山11R"}));
    // The time in the log line comes from the fixture clock, and the path is the race file's full
    // path.
    EXPECT_EQ(loadLines(log), std::vector<std::string>{toCp932("【エラー】09:30:05：ファイル[" + data("2024年01月06日.jvRA").string() +
                                                               "]の2番目のレコードの35バイト目にCP932の文字ではないバイトがあります。")});
    session().selectedRaceSlot = 1;
    // Bytes that cannot be read as CP932 are shown as 〓 in the race header.
    EXPECT_TRUE(raceDisplay(session()).header.Label2.starts_with("ゼ〓")) << raceDisplay(session()).header.Label2;
    session().selectedRaceSlot = 0;
    EXPECT_EQ(raceDisplay(session()).header.TFWtimeLabel, "〓〓:ｱｲ");
    load();
    // The second load logs one more line, so the first-record-only rule applies to each load
    // separately.
    EXPECT_EQ(loadLines(log).size(), 2u); // once per load
}

TEST_F(DayLoadTest, TheSmallestIntegerAsMinutesBeforePostIsTheShortestTimeAllowed) {
    writeDay();
    // Both settings are the smallest int, a value whose negation overflows an int.
    saveFileWhole(home() / "zefa.ini", "[Time]\r\nAutoOzGet=-2147483648\r\nAutoRdataGet=-2147483648\r\n");
    load();
    // Post time 1010 less 3 minutes gives 1007, so the value ends up as a three-minute lead, not
    // as a huge or negative one.
    EXPECT_EQ(session().analyses[0].OddsFetchTime1, "1007"); // post time 10:10
    EXPECT_EQ(session().resultIntervalMinutes, 5);
}

TEST_F(DayLoadTest, PredictedOddsAreReadAndABadOneStopsTheLoad) {
    writeDay();
    // One predicted-odds line with the race key text at column 1, win odds at 20 and place odds at
    // 128. It lands in analyses slot 1, race 11.
    saveLines(data("2024年01月06日.yoz"), {LineBuilder(RecordKind::Yoz).put(1, "2024010606    11J02").put(20, "  12.5").put(128, "   1.8")});
    load();
    EXPECT_DOUBLE_EQ(session().analyses[1].YozTanOdds[1], 12.5);
    EXPECT_DOUBLE_EQ(session().analyses[1].YozFukOdds[1], 1.8);
    // Runner 2 has no value in the line and reads as zero.
    EXPECT_DOUBLE_EQ(session().analyses[1].YozTanOdds[2], 0.0);

    saveLines(data("2024年01月06日.yoz"), {LineBuilder(RecordKind::Yoz).put(1, "2024010606    11J02").put(20, "  12x5")});
    // 12x5 is not a number, so the load throws an Error, and the progress window is closed all the
    // same.
    EXPECT_THROW(load(), Error);
    EXPECT_FALSE(port.progress());
}

} // namespace
} // namespace zefa

#include "app/DaySelector.h"

namespace zefa {
namespace {

TEST_F(DayLoadTest, TheNextRaceIsTheNearestPostTimeStillToCome) {
    std::vector<std::string> races;
    const struct { const char* key; const char* post; } card[] = {
        {"2024010606010101", "1525"}, {"2024010606010102", "1540"}, {"2024010608010101", "1540"}};
    // Two races at one course post at 1525 and 1540, and a race at another course also posts at
    // 1540. Each race has a runner count of 01.
    for (const auto& race : card) races.push_back(normalised(LineBuilder(RecordKind::RA).raceKey(race.key).put(874, race.post).put(882, "01")));
    saveLines(data("2024年01月06日.jvRA"), races);
    auto grid = blankRunnerGrid(); // Nakayama 2R alone has a runner
    // runnerGridLine maps race 2, runner 1 to its line in the grid. That is the only runner line
    // filled.
    grid[size_t(*runnerGridLine(2, 1))] = LineBuilder(RecordKind::SE).raceKey("2024010606010102").put(29, "01");
    saveLines(data("2024年01月06日中山.jvSEr"), grid);
    load();
    ASSERT_EQ(session().raceList.size(), 3u);
    // The load shows the first race, which has no runners: refused, nothing on show.
    EXPECT_EQ(port.texts(Kind::Information), std::vector<std::string>{"1レースはデータが不十分です。"});
    // A race with no runners is refused when shown, so no slot is selected after the load.
    EXPECT_EQ(session().selectedRaceSlot, -1);

    clock.set({2024, 1, 6, 15, 30, 0});
    // At 15:30 the 1525 race has gone, so slot 1 at 1540 is expected, although slot 2 also posts
    // at 1540.
    EXPECT_EQ(nextRaceBtnClick(session()), 1);
    EXPECT_EQ(session().selectedRaceSlot, 1);
    clock.set({2024, 1, 6, 15, 40, 0});
    EXPECT_EQ(nextRaceBtnClick(session()), std::nullopt); // 1540 is not later than 1540
    clock.set({2024, 1, 7, 9, 0, 0});
    EXPECT_EQ(nextRaceBtnClick(session()), std::nullopt); // not today

    // In batch mode a click on a race with no runners is refused without adding an information
    // message, and the selection stays where it was.
    session().batchMode = true; // refused without a message
    EXPECT_FALSE(datListClick(session(), 2));
    EXPECT_EQ(session().selectedRaceSlot, 1);
    EXPECT_EQ(port.texts(Kind::Information).size(), 1u);
}

} // namespace
} // namespace zefa
