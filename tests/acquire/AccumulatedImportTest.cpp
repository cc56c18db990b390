/*
 * Exercises the accumulated import end to end, using feeds written by the fixture or scripted
 * links that supply open results and files. Each test checks the import summary, the messages told
 * through the port, the stored last time and the files under the home folder. Several tests import
 * cleanly into another folder first, then require that a faulted, cancelled or differently written
 * import, once run again, leaves the same tree.
 */
#include "acquire/AccumulatedImport.h"
#include "acquire/ErrorLog.h"
#include "store/RunnerGrid.h"
#include "store/TextLines.h"
#include "support/ImportRecords.h"
#include "acquire/ImportFixture.h"
#include "acquire/ScriptedJvLink.h"
#include "jvdata/Cp932.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using namespace test;
using Kind = ScriptedUserPort::Kind;

// The start time of every import here; the opening message quotes it.
constexpr DateTime kFrom{2024, 3, 1, 0, 0, 0};

// Two race days of one venue: three races of four runners with results and payouts, the runners'
// earlier runs, and final odds.
std::vector<std::string> dayRecords(std::string_view date) {
    // Each race gives 1 RA, 4 SE, 1 HR and 1 odds record, so a day has 21 records. Horse ids
    // differ only by race and horse digits, for example "2019120103" for race 2, horse 3, so the
    // same twelve horses run on both days.
    std::vector<std::string> records;
    for (int race = 1; race <= 3; ++race) {
        const std::string key = raceKeyOf(date, "06", race);
        records.push_back(raRecord(key, '7', 4));
        for (int horse = 1; horse <= 4; ++horse)
            records.push_back(seRecord(key, horse, "20191" + std::to_string(race) + "010" + std::to_string(horse), '7', twoDigits(horse)));
        records.push_back(hrRecord(key));
        records.push_back(oddsRecord(RecordKind::O1, key));
    }
    return records;
}

class AccumulatedImportTest : public ImportFixture {
protected:
    // Two feed files stamped 18:00 on consecutive days; the later stamp becomes the last time.
    void writeTwoDays() {
        writeFeed({2024, 3, 9, 18, 0, 0}, dayRecords("20240309"));
        writeFeed({2024, 3, 10, 18, 0, 0}, dayRecords("20240310"));
    }
};

// Two days of 3 races give 6 races, with 24 runners and 24 past runs. The 6 odds records are
// counted as ignored rather than stored.
TEST_F(AccumulatedImportTest, ACompleteImportStoresTheRecordsAndMovesLastTime) {
    writeTwoDays();
    const ImportSummary summary = importFeed(kFrom, false, home());

    EXPECT_EQ(summary.outcome, ImportSummary::Outcome::Completed);
    EXPECT_EQ(lastTime, "2024/03/10 18:00:00");
    ASSERT_FALSE(informations().empty());
    EXPECT_EQ(informations().front(),
              "2024年03月01日00時00分00秒以降のデータ取込を開始します。データ作成が終了するまで本ソフトを操作したり"
              "他のアプリケーションを操作することは極力避けてください。");
    // The opening notice is the only information message, and completion just beeps.
    EXPECT_EQ(informations().size(), 1u) << informations().back();
    EXPECT_EQ(port.events().back(), (ScriptedUserPort::Event{Kind::Beep, ""}));
    EXPECT_EQ(summary.filesRead, 2);
    EXPECT_EQ(summary.stored[size_t(ImportRow::Race)], 6);
    EXPECT_EQ(summary.stored[size_t(ImportRow::Runner)], 24);
    EXPECT_EQ(summary.stored[size_t(ImportRow::PastRun)], 24);
    EXPECT_EQ(summary.stored[size_t(ImportRow::Odds)], 0);
    EXPECT_EQ(summary.ignored, 6); // the odds, without CheckBox1
    EXPECT_EQ(loadLines(home() / "Data/2024年03月09日.jvRA").size(), 3u);
    // A runner grid file always has kRunnerGridLines lines, however few runners it holds.
    EXPECT_EQ(loadLines(home() / "Data/2024年03月10日中山.jvSEr").size(), size_t(kRunnerGridLines));
    EXPECT_FALSE(std::filesystem::exists(home() / "Data/2024年03月10日.jvO1"));
    expectEveryFileWhole(folderTree(home()));
}

// Walks the phases one call at a time. Each pollStatus moves the download on by one file, and the
// second poll switches the import to reading.
TEST_F(AccumulatedImportTest, TheWindowShowsEachPhase) {
    writeTwoDays();
    FeedJvLink link(feed(), clock);
    link.JVInit(kSid);
    const auto import = importOver(link, home());
    EXPECT_TRUE(import->setupPreselected());
    EXPECT_EQ(import->openingFrom(), (DateTime{2023, 3, 21, 12, 0, 0}));

    import->start(kFrom, false, true);
    EXPECT_TRUE(import->downloading());
    EXPECT_EQ(import->progress().progressLabel, "ダウンロード中・・・");
    EXPECT_EQ(import->progress().downloadMaximum, 2);
    EXPECT_TRUE(import->progress().busy);
    import->pollStatus();
    EXPECT_EQ(import->progress().progressLabel, "ダウンロード中．．．(1/2)");
    EXPECT_EQ(import->progress().downloadPosition, 1);
    import->pollStatus();
    EXPECT_TRUE(import->reading());
    EXPECT_EQ(import->progress().progressLabel, "データ読込み中．．．(0/2)");
    EXPECT_EQ(import->progress().readMaximum, 2);
    import->readStep(1);
    // The first read step reads the first race's RA record.
    EXPECT_EQ(import->progress().mkDataLabel, "開催:2024年03月09日中山01R");
    import->readStep(2);
    EXPECT_EQ(import->progress().mkDataLabel, "過去走:2024/03/09中山01R/②テスト" + std::string(30, ' '));
    import->readStep(int(dayRecords("20240309").size()) - 3 + 1);
    EXPECT_EQ(import->progress().progressLabel, "データ読込み中．．．(1/2)");
    EXPECT_EQ(import->progress().readPosition, 1);
    EXPECT_EQ(import->progress().mkDataLabel, "");
    import->readStep(1000);
    EXPECT_EQ(import->phase(), AccumulatedImport::Phase::Closed);
    EXPECT_EQ(import->progress().progressLabel, "データ作成が完了しました。");
    EXPECT_FALSE(import->progress().busy);
    EXPECT_EQ(import->pickerValue(), (DateTime{2024, 3, 10, 18, 0, 0}));
    // Started with its third argument true, this import stores the 6 odds records.
    EXPECT_EQ(import->summary().stored[size_t(ImportRow::Odds)], 6);
}

// A -1 open and an open reporting no files both end as NoData, with one close and no last time
// written.
TEST_F(AccumulatedImportTest, NothingNewIsToldTheSameWayForMinusOneAndForNoFiles) {
    for (const JvOpenResult& opened : {JvOpenResult{-1, 0, 0, ""}, JvOpenResult{0, 0, 0, "20240310180000"}}) {
        ScriptedJvLink link;
        link.opened = opened;
        port.clear();
        const auto import = importOver(link, home());
        import->start(kFrom, false, false);
        EXPECT_EQ(import->phase(), AccumulatedImport::Phase::Closed);
        EXPECT_EQ(import->summary().outcome, ImportSummary::Outcome::NoData);
        EXPECT_EQ(informations().back(), "最新のデータがありません。");
        EXPECT_EQ(link.closes, 1);
        EXPECT_FALSE(lastTime);
    }
}

// An all-zero stamp is not taken as a new last time. With a last time already set, the opening
// date is that last time and nothing is preselected.
TEST_F(AccumulatedImportTest, ALastFileStampOfZerosLeavesLastTimeAlone) {
    ScriptedJvLink link;
    link.opened = {0, 1, 0, "00000000000000"};
    link.files = {dayRecords("20240309")};
    lastTime = "2024/02/01 00:00:00";
    const auto import = importOver(link, home());
    EXPECT_FALSE(import->setupPreselected());
    EXPECT_EQ(import->openingFrom(), (DateTime{2024, 2, 1, 0, 0, 0}));
    import->start(kFrom, false, false);
    EXPECT_TRUE(import->reading());
    EXPECT_EQ(import->progress().downloadPosition, 100);
    import->readStep(1000);
    EXPECT_EQ(import->summary().outcome, ImportSummary::Outcome::Completed);
    EXPECT_EQ(lastTime, "2024/02/01 00:00:00");
    EXPECT_TRUE(std::filesystem::exists(home() / "Data/2024年03月09日.jvRA"));
}

// A file of only odds writes nothing and does not even create the Data folder.
TEST_F(AccumulatedImportTest, OddsAloneAreSkippedWithoutCheckBox1) {
    ScriptedJvLink link;
    link.opened = {0, 1, 0, "20240310180000"};
    link.files = {{oddsRecord(RecordKind::O1, raceKeyOf("20240309", "06", 1)), oddsRecord(RecordKind::O6, raceKeyOf("20240309", "06", 1))}};
    const auto import = importOver(link, home());
    import->start(kFrom, false, false);
    import->readStep(1000);
    EXPECT_EQ(import->summary().ignored, 2);
    EXPECT_EQ(import->summary().filesWritten, 0);
    EXPECT_FALSE(std::filesystem::exists(home() / "Data"));
}

// Of two RA records for one race, the later one is stored; the offset-873 field tells them apart.
TEST_F(AccumulatedImportTest, StoresByTheFileRules) {
    const std::string race1 = raceKeyOf("20240309", "06", 1);
    ScriptedJvLink link;
    link.opened = {0, 1, 0, "20240310180000"};
    link.files = {{
        raRecord(race1, '7', 4, "1000"),
        raRecord(race1, '2', 4, "1010"), // the same race again, from another delivery
        seRecord(race1, 7, "2019100100"),
        // The horse's runs arrive newest first.
        seRecord(raceKeyOf("20240210", "05", 3), 2, "2019100100", '7'),
        seRecord(raceKeyOf("20231224", "44", 5), 9, "2019100100", 'A'),
    }};
    const auto import = importOver(link, home());
    import->start(kFrom, false, false);
    import->readStep(1000);

    // Horse 7 fills grid line index 6, and every other line stays 553 spaces.
    const auto races = loadLines(home() / "Data/2024年03月09日.jvRA");
    ASSERT_EQ(races.size(), 1u);
    EXPECT_EQ(races[0].substr(873, 4), "1010");
    EXPECT_EQ(races[0].substr(0, 11), "RA000000000");
    const auto grid = loadLines(home() / "Data/2024年03月09日中山.jvSEr");
    ASSERT_EQ(grid.size(), size_t(kRunnerGridLines));
    for (size_t i = 0; i < grid.size(); ++i) EXPECT_EQ(grid[i] == std::string(553, ' '), i != 6) << i;
    EXPECT_EQ(grid[6].substr(0, 11), "SE720240101");
    // Past runs are stored under the horse id's first four digits and sorted oldest first,
    // whatever order they arrive in.
    const auto runs = loadLines(home() / "SEI/2019/2019100100.jvSEI");
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].substr(11, 8), "20231224");
    EXPECT_EQ(runs[1].substr(11, 8), "20240210");
    EXPECT_EQ(runs[2].substr(11, 8), "20240309");
}

// Breaks two runner records of the first file. Both are counted, the file is named in the message,
// and the message is logged once in CP932.
TEST_F(AccumulatedImportTest, RecordsThatCannotBeStoredAreCountedAndReportedWithTheirFiles) {
    std::vector<std::string> records = dayRecords("20240309");
    records[1].erase(50, 1);                 // a runner one byte short
    records[2][13] = 'X';                    // a date that is not digits
    writeFeed({2024, 3, 9, 18, 0, 0}, records, "bad");
    writeFeed({2024, 3, 10, 18, 0, 0}, dayRecords("20240310"));
    std::filesystem::create_directories(home());
    saveFileWhole(home() / "ErrorLog.txt", "");

    const ImportSummary summary = importFeed(kFrom, false, home());
    EXPECT_EQ(summary.skipped, 2);
    EXPECT_EQ(summary.skippedFrom, std::vector<std::string>{"20240309180000-bad.jvd"});
    EXPECT_EQ(summary.outcome, ImportSummary::Outcome::Completed);
    const std::string told = "取り込めないレコードが2件ありました（20240309180000-bad.jvd）";
    EXPECT_EQ(informations().back(), told);
    const auto log = loadLines(home() / "ErrorLog.txt");
    ASSERT_EQ(log.size(), 1u);
    EXPECT_NE(log[0].find(toCp932(told)), std::string::npos);
    expectEveryFileWhole(folderTree(home()));
}

// A `settings` line under [Faults] in the feed settings, and the message the import must tell for
// it.
struct FaultCase {
    const char* settings;
    const char* message;
};

// For each fault, the import must fail, tell its message, leave no last time and leave every file
// whole. Rerunning without the fault must then give the same Data tree as the clean import.
TEST_F(AccumulatedImportTest, AFaultOfJvLinkIsToldLeavesLastTimeAndEveryFileWholeAndTheNextImportCompletes) {
    writeTwoDays();
    const auto clean = root.path() / "clean";
    importFeed(kFrom, true, clean);
    const auto expected = folderTree(clean, "Data");
    const FaultCase cases[] = {
        {"JVOpen=-504", "JVOpenエラー:サーバーがメンテナンス中です。(-504)"},
        {"JVStatus#2=-502", "JVStatusエラー:ダウンロードに失敗しました。（通信エラーやディスクエラーなど）(-502)"},
        {"JVRead#25=-502", "JVReadエラー:ダウンロードに失敗しました。(通信エラーやディスクエラー)(-502)"},
        {"JVRead#30=-403", "JVReadエラー:ダウンロードしたファイル内容が異常です。(-403)"},
        {"JVClose=-201", "JVCloseエラー:(-201)"},
    };
    for (const auto& c : cases) {
        // Each case imports into its own folder, numbered by its index in `cases`.
        const auto into = root.path() / ("faulted" + std::to_string(&c - cases));
        writeFeedSettings(std::string("[Faults]\n") + c.settings + "\n");
        // Clearing the last time makes any value a faulted import wrote visible.
        lastTime.reset();
        port.clear();
        const ImportSummary faulted = importFeed(kFrom, true, into);
        EXPECT_EQ(faulted.outcome, ImportSummary::Outcome::Failed) << c.settings;
        EXPECT_EQ(informations().back(), c.message) << c.settings;
        EXPECT_FALSE(lastTime) << c.settings;
        expectEveryFileWhole(folderTree(into));

        writeFeedSettings("");
        const ImportSummary again = importFeed(kFrom, true, into);
        EXPECT_EQ(again.outcome, ImportSummary::Outcome::Completed) << c.settings;
        EXPECT_EQ(lastTime, "2024/03/10 18:00:00");
        const auto got = folderTree(into, "Data");
        EXPECT_EQ(got, expected) << c.settings << "\n" << treeDifferences(expected, got);
    }
}

// Cancels after two read steps. What was read stays whole, the last time is not written, and the
// next import repeats the whole period to match the clean tree.
TEST_F(AccumulatedImportTest, ACancelledImportKeepsWhatWasReadAndTheNextOneRepeatsThePeriod) {
    writeTwoDays();
    const auto clean = root.path() / "clean";
    importFeed(kFrom, true, clean);
    lastTime.reset();
    port.clear();

    const ImportSummary cancelled = importFeed(kFrom, true, home(), 2);
    EXPECT_EQ(cancelled.outcome, ImportSummary::Outcome::Cancelled);
    const auto confirms = port.texts(Kind::Confirm);
    EXPECT_EQ(confirms, std::vector<std::string>{"データ取込を中止します。実行しますか？"});
    EXPECT_EQ(informations().back(), "JVCancel:キャンセルされました");
    EXPECT_FALSE(lastTime);
    // Only the first day's race file exists, because the cancel came inside the first feed file.
    EXPECT_EQ(cancelled.recordsRead, 20); // two read steps of ten records, within the first file
    EXPECT_TRUE(std::filesystem::exists(home() / "Data/2024年03月09日.jvRA"));
    EXPECT_FALSE(std::filesystem::exists(home() / "Data/2024年03月10日.jvRA"));
    expectEveryFileWhole(folderTree(home()));

    const ImportSummary again = importFeed(kFrom, true, home());
    EXPECT_EQ(again.outcome, ImportSummary::Outcome::Completed);
    const auto expected = folderTree(clean), got = folderTree(home());
    EXPECT_EQ(got, expected) << treeDifferences(expected, got);
}

// A held-bytes limit of 0 makes the import write at the end of each feed file, and the result must
// still match the clean import.
TEST_F(AccumulatedImportTest, WritingAtTheEndOfEveryFeedFileGivesTheSameFiles) {
    writeTwoDays();
    const auto clean = root.path() / "clean";
    importFeed(kFrom, true, clean);

    FeedJvLink link(feed(), clock);
    link.JVInit(kSid);
    const auto import = importOver(link, home());
    import->setHeldBytesLimit(0);
    import->start(kFrom, false, true);
    while (import->downloading()) import->pollStatus();
    import->readStep(22); // the first file and its end
    EXPECT_TRUE(std::filesystem::exists(home() / "Data/2024年03月09日.jvRA")) << "written at the end of its file";
    import->readStep(1000);
    const auto expected = folderTree(clean), got = folderTree(home());
    EXPECT_EQ(got, expected) << treeDifferences(expected, got);
}

// A file named SEI blocks the past-run folder. The import fails, and the second message names that
// path.
TEST_F(AccumulatedImportTest, AFileThatCannotBeStoredEndsTheImportNamingItAndKeepsTheRestWhole) {
    writeTwoDays();
    std::filesystem::create_directories(home());
    saveFileWhole(home() / "SEI", "a file where the past-run folder should be");
    const ImportSummary summary = importFeed(kFrom, false, home());
    EXPECT_EQ(summary.outcome, ImportSummary::Outcome::Failed);
    EXPECT_NE(informations().at(1).find((home() / "SEI").string()), std::string::npos) << informations().at(1);
    EXPECT_FALSE(lastTime);
    // What was read before the failure is stored whole.
    EXPECT_EQ(loadLines(home() / "Data/2024年03月09日.jvRA").size(), 1u);
    expectEveryFileWhole(folderTree(home()));
}

// Answering no to the cancel question lets the import run to completion and store the last time.
TEST_F(AccumulatedImportTest, ACancelAnsweredNoGoesOn) {
    writeTwoDays();
    port.answer(false);
    const ImportSummary summary = importFeed(kFrom, false, home(), 1);
    EXPECT_EQ(summary.outcome, ImportSummary::Outcome::Completed);
    EXPECT_EQ(lastTime, "2024/03/10 18:00:00");
}

} // namespace
} // namespace zefa
