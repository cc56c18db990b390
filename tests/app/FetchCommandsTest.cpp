/*
 * Tests the manual and looped fetch commands against feed snapshots the fixture writes. Each
 * command fetches records for the day, writes them into the day's odds, morning, race, runner,
 * payout or change files, and then reads the changed slots again. The commands report progress and
 * failures in the status label, the error log and beeps. The tests also cover a day loaded, and
 * another fetch asked for, while a read loop runs. Such a fetch is queued and runs once, after the
 * running one.
 */
#include "app/fetch/FetchCommands.h"
#include "app/fetch/FetchState.h"
#include "FetchFixture.h"
#include "jvdata/Cp932.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;
using test::FetchFixture;
using test::LineBuilder;

// The category character goes at column 3, followed by the date. The mark at column 28 tells which
// snapshot a line came from, and is 0 when none is given.
std::string oddsRecord(RecordKind kind, const std::string& raceKey, char category = '1', std::string_view mark = "") {
    return LineBuilder(kind).put(3, std::string(1, category) + "20240106").raceKey(raceKey).put(28, mark.empty() ? "0" : mark).record();
}

// One record of each odds kind O1 to O6, all with the same mark.
std::vector<std::string> allOdds(const std::string& raceKey, std::string_view mark) {
    std::vector<std::string> records;
    for (const RecordKind kind : {RecordKind::O1, RecordKind::O2, RecordKind::O3, RecordKind::O4, RecordKind::O5, RecordKind::O6})
        records.push_back(oddsRecord(kind, raceKey, '1', mark));
    return records;
}

class FetchCommandsTest : public ::testing::Test, protected FetchFixture {
protected:
    FetchCommandsTest() { writeDay(); }
};

TEST_F(FetchCommandsTest, LatestOddsGoIntoEveryOddsFileAndASecondFetchReplacesTheRacesLine) {
    writeSnapshot("0B30", key("06", "11"), "093000", allOdds(key("06", "11"), "1"));
    writeSnapshot("0B30", key("06", "11"), "094500", allOdds(key("06", "11"), "2"));
    // Snapshots were written for 09:30 and 09:45. The clock picks which one each fetch gets, so
    // the fetch at 09:50 brings mark 2.
    clock.set({2024, 1, 6, 9, 40, 0});
    load();
    sokuhoOddsBtnClick(session());
    clock.set({2024, 1, 6, 9, 50, 0});
    sokuhoOddsBtnClick(session());
    for (const char* extension : {".jvO1", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6"}) {
        const auto lines = loadLines(data(extension));
        ASSERT_EQ(lines.size(), 1u) << extension;
        // Bytes 3 to 11 of the stored line are zeroed, while the fetched record keeps its category
        // and date there.
        EXPECT_EQ(lines[0].substr(2, 9), "000000000") << extension; // the header blanked
        EXPECT_EQ(lines[0].substr(27, 1), "2") << extension;        // the later snapshot
    }
    EXPECT_FALSE(std::filesystem::exists(data(".jvO1a")));
    EXPECT_EQ(port.texts(Kind::Status), (std::vector<std::string>{"中山11オッズ取得中", "", "中山11オッズ取得中", ""}));
    EXPECT_TRUE(port.texts(Kind::Beep).empty());
    // Slot 2 is race 11, and its odds are read from the file again after the fetch.
    EXPECT_EQ(session().store.slot(2).oddsRecord(DayFile::WinOdds).substr(27, 1), "2"); // analysed afresh
}

TEST_F(FetchCommandsTest, WithdrawnAndCancelledOddsLeaveTheFilesUntouched) {
    writeSnapshot("0B30", key("06", "11"), "093000",
                  {oddsRecord(RecordKind::O1, key("06", "11"), '0'), oddsRecord(RecordKind::O2, key("06", "11"), '9')});
    load();
    sokuhoOddsBtnClick(session());
    asaOddsBtnClick(session());
    for (const char* extension : {".jvO1", ".jvO2", ".jvO1a"}) EXPECT_FALSE(std::filesystem::exists(data(extension))) << extension;
}

TEST_F(FetchCommandsTest, MorningOddsWriteOnlyTheMorningFile) {
    writeSnapshot("0B30", key("06", "11"), "093000", allOdds(key("06", "11"), "1"));
    load();
    asaOddsBtnClick(session());
    EXPECT_EQ(loadLines(data(".jvO1a")).size(), 1u);
    for (const char* extension : {".jvO1", ".jvO2", ".jvO6"}) EXPECT_FALSE(std::filesystem::exists(data(extension))) << extension;
    EXPECT_EQ(port.texts(Kind::Status).front(), "中山11朝ｵｯｽﾞ取得中");
}

TEST_F(FetchCommandsTest, ResultsReplaceRacesCreateThePayoutFileAndDropRunnersWithoutAGrid) {
    // Category 7 records for a race result. The RA record carries a 1 at column 888 for the check
    // below.
    const std::string raceResult = LineBuilder(RecordKind::RA).put(3, "720240106").raceKey(key("06", "11")).put(874, "1545").put(882, "02").put(888, "1").record();
    const std::string runner = LineBuilder(RecordKind::SE).put(3, "7").raceKey(key("06", "11")).put(29, "02").put(335, "01").record();
    const std::string gridless = LineBuilder(RecordKind::SE).put(3, "7").raceKey(key("10", "01")).put(29, "01").record();
    const std::string payout = LineBuilder(RecordKind::HR).put(3, "220240106").raceKey(key("06", "11")).put(103, "02").record();
    writeSnapshot("0B12", "20240106", "160000", {raceResult, runner, gridless, payout});
    clock.set({2024, 1, 6, 16, 5, 0});
    load();
    kekkaGetBtnClick(session());

    const auto races = loadLines(data(".jvRA"));
    ASSERT_EQ(races.size(), 4u);
    EXPECT_EQ(races[2].substr(887, 1), "1");
    EXPECT_EQ(races[2].substr(2, 9), "000000000");
    EXPECT_EQ(loadLines(data("中山.jvSEr"))[10 * 18 + 1].substr(334, 2), "01");
    // The gridless runner's course has no runner file, and the fetch does not create one.
    EXPECT_FALSE(std::filesystem::exists(data("小倉.jvSEr")));
    const auto payouts = loadLines(data(".jvHR"));
    ASSERT_EQ(payouts.size(), 1u);
    EXPECT_EQ(payouts[0].substr(2, 9), "220240106"); // kept as received
    EXPECT_EQ(session().analyses[2].PayoutPresent, 1);
    EXPECT_EQ(port.texts(Kind::Status), (std::vector<std::string>{"ﾚｰｽ情報データ取得中", ""}));
    EXPECT_EQ(port.texts(Kind::Beep).size(), 1u); // the end of the results fetch
}

TEST_F(FetchCommandsTest, ChangesGoIntoTheChangeFileInRaceOrder) {
    const std::string later = LineBuilder(RecordKind::TC).put(3, "120240106").raceKey(key("06", "11")).put(28, "01061000").put(36, "15501545").record();
    const std::string earlier = LineBuilder(RecordKind::TC).put(3, "120240106").raceKey(key("06", "01")).put(28, "01061000").put(36, "10201010").record();
    // The change for race 11 is fed before the change for race 1, but the file must hold them in
    // race order.
    writeSnapshot("0B14", "20240106", "100000", {later, earlier});
    clock.set({2024, 1, 6, 10, 5, 0});
    load();
    // Quiet acquisition is cleared before the fetch, and the one beep below is checked with it
    // off.
    session().quietAcquisition = false;
    getKaisaiBtnClick(session());
    const auto lines = loadLines(changeFile());
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].substr(11, 16), key("06", "01"));
    EXPECT_EQ(lines[1].substr(35, 4), "1550");
    // The new post time 1550 moves the first odds time to 1540.
    EXPECT_EQ(session().analyses[2].OddsFetchTime1, "1540"); // the change reading ran
    EXPECT_EQ(port.texts(Kind::Beep).size(), 1u);
}

TEST_F(FetchCommandsTest, AnAutomaticLoopAnalysesEachEntryAndRefreshesOnlyWhenTheRaceOnShowWasFetched) {
    for (const char* race : {"01", "02", "11"}) writeSnapshot("0B30", key("06", race), "093000", allOdds(key("06", race), "3"));
    const struct {
        int selected;
        bool refreshed;
    } cases[] = {{1, true}, {3, false}};
    for (const auto& c : cases) {
        load(c.selected);
        // Each fetch-list entry is a race key followed by a slot number.
        session().fetch.oddsFetchList = {key("06", "01") + " 0", key("06", "02") + " 1", key("06", "11") + " 2"};
        session().raceAmountList[size_t(c.selected)] = "7000";
        session().kaimeAmount = 100;
        ozGetLoopBtnClick(session());
        for (int slot = 0; slot < 3; ++slot) EXPECT_EQ(session().store.slot(slot).oddsRecord(DayFile::WinOdds).substr(27, 1), "3");
        // The amount is refreshed only when the selected slot is in the list. Slot 1 is in the
        // list, so the amount becomes 7000. Slot 3 is not, so it stays 100.
        EXPECT_EQ(session().kaimeAmount, c.refreshed ? 7000 : 100) << c.selected;
        EXPECT_EQ(port.texts(Kind::Status),
                  (std::vector<std::string>{"中山 1R ｵｯｽﾞ取得中", "", "中山 2R ｵｯｽﾞ取得中", "", "中山11R ｵｯｽﾞ取得中", ""}));
    }
}

TEST_F(FetchCommandsTest, AFailedRaceDoesNotStopTheLoopAndIsStillAnalysed) {
    // The first link open fails. The loop goes on to race 2, and race 1 is still analysed.
    writeFeedSettings("[Faults]\nJVRTOpen#1=-504\n");
    for (const char* race : {"01", "02"}) writeSnapshot("0B30", key("06", race), "093000", allOdds(key("06", race), "4"));
    load();
    session().fetch.morningFetchList = {key("06", "01") + " 0", key("06", "02") + " 1"};
    ozGetLoopAsaBtnClick(session());
    EXPECT_FALSE(loadLines(data(".jvO1a")).empty());
    EXPECT_EQ(loadLines(data(".jvO1a"))[0].substr(11, 16), key("06", "02"));
    const std::string failure = "中山 1R:サーバーがメンテナンス中です。(-504)";
    EXPECT_EQ(port.texts(Kind::Status), (std::vector<std::string>{"中山 1R ｵｯｽﾞ取得中", failure, "中山 2R ｵｯｽﾞ取得中", ""}));
    ASSERT_FALSE(errorLog().empty());
    // The error log ends with the same text as the status label, in CP932.
    EXPECT_TRUE(errorLog().back().ends_with(toCp932(failure)));
}

TEST_F(FetchCommandsTest, TheOneDayCommandFetchesEveryRaceWithoutMessages) {
    for (const char* race : {"01", "02", "11"}) writeSnapshot("0B30", key("06", race), "093000", allOdds(key("06", race), "5"));
    load();
    n1O1Click(session());
    EXPECT_EQ(loadLines(data(".jvO1")).size(), 3u);
    EXPECT_TRUE(port.texts(Kind::Information).empty()); // 小倉1R has no runners: passed over silently
    EXPECT_FALSE(session().batchMode);
    // Races without runners are passed over, and the last race that could be shown stays selected.
    EXPECT_EQ(session().selectedRaceSlot, 2); // the last race that could be shown
}

TEST_F(FetchCommandsTest, TheOneDayCommandsNeedADay) {
    session();
    n1A1Click(session());
    // Without a loaded day the command beeps and asks for data, and nothing is fetched.
    EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{{Kind::Beep, ""}, {Kind::Information, "ﾃﾞｰﾀを読み込んでください。"}}));
}

TEST_F(FetchCommandsTest, BadRecordsAreSkippedAndLoggedAndUnknownOnesIgnored) {
    std::string shortRecord = oddsRecord(RecordKind::O1, key("06", "11"));
    // Removing 10 bytes gives the 952-byte length reported below.
    shortRecord.erase(100, 10);
    const std::string otherRace = oddsRecord(RecordKind::O1, key("06", "05"));
    // A record kind the program does not know is ignored, with no status text and no log line.
    const std::string unknown = "ZZ" + std::string(50, ' ') + "\r\n";
    writeSnapshot("0B30", key("06", "11"), "093000", {shortRecord, otherRace, unknown, oddsRecord(RecordKind::O2, key("06", "11"))});
    load();
    sokuhoOddsBtnClick(session());
    EXPECT_FALSE(std::filesystem::exists(data(".jvO1")));
    EXPECT_EQ(loadLines(data(".jvO2")).size(), 1u);
    const std::vector<std::string> expected{"中山11オッズ取得中", "長さの不正なO1レコード(952バイト)を読み飛ばしました。",
                                            "開催日にないレース(" + key("06", "05") + ")のO1レコードを読み飛ばしました。"};
    EXPECT_EQ(port.texts(Kind::Status), expected);
    // Each skipped record adds one log line; the unknown record adds none.
    EXPECT_EQ(errorLog().size(), 2u);
}

TEST_F(FetchCommandsTest, AChangeOfARaceNotInTheRaceFileIsSkippedAndLogged) {
    const std::string stranger = LineBuilder(RecordKind::TC).raceKey(key("07", "01")).put(28, "01061000").put(36, "11001050").record();
    writeSnapshot("0B14", "20240106", "093000", {stranger});
    load();
    getKaisaiBtnClick(session());
    EXPECT_FALSE(std::filesystem::exists(changeFile()));
    EXPECT_EQ(port.texts(Kind::Status).back(), "開催日にないレース(" + key("07", "01") + ")のTCレコードを読み飛ばしました。");
    EXPECT_EQ(errorLog().size(), 1u); // logged although the change fetch logs no JV-Link failure
}

TEST_F(FetchCommandsTest, ADayLoadedDuringAReadLoopGetsNoneOfItsRecords) {
    writeSnapshot("0B30", key("06", "11"), "093000", allOdds(key("06", "11"), "1"));
    const std::string nextDay = "2024年01月07日";
    saveLines(home() / "Data" / (nextDay + ".jvRA"), {raceLine("2024010706010211", "1545", "02")});
    load();
    bool loaded = false;
    // The port runs this hook while a read loop handles messages. Here it loads the next day once,
    // in the middle of the odds fetch.
    port.onMessages = [&] {
        if (loaded) return;
        loaded = true;
        session().selectedDay = nextDay;
        dateComboChange(session());
    };
    sokuhoOddsBtnClick(session());
    port.onMessages = nullptr;
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loadLines(data(".jvO6")).size(), 1u);
    // The records of the running fetch still go to the first day's files, and none go to the next
    // day's.
    EXPECT_FALSE(std::filesystem::exists(home() / "Data" / (nextDay + ".jvO6")));
}

TEST_F(FetchCommandsTest, AFetchAskedDuringAnothersReadLoopRunsAfterItOnce) {
    writeSnapshot("0B30", key("06", "11"), "093000", allOdds(key("06", "11"), "1"));
    writeSnapshot("0B12", "20240106", "093000", {LineBuilder(RecordKind::HR).raceKey(key("06", "11")).record()});
    load();
    int asked = 0;
    port.onMessages = [&] {
        // On the third message call, during the odds fetch's read loop, two results fetches are
        // asked for. Neither may run yet.
        if (asked++ == 2) { // in the odds fetch's read loop
            kekkaGetBtnClick(session());
            kekkaGetBtnClick(session());
            EXPECT_FALSE(std::filesystem::exists(data(".jvHR")));
        }
    };
    sokuhoOddsBtnClick(session());
    port.onMessages = nullptr;
    EXPECT_TRUE(std::filesystem::exists(data(".jvHR")));
    // The two requests run as one results fetch, after the odds fetch.
    EXPECT_EQ(port.texts(Kind::Status), (std::vector<std::string>{"中山11オッズ取得中", "", "ﾚｰｽ情報データ取得中", ""}));
    EXPECT_FALSE(session().fetch.queue.running());
}

} // namespace
} // namespace zefa
