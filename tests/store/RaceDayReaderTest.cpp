/*
 * Tests RaceDayReader against files built in a temporary program folder. The tests cover the day's
 * races and runners, past runs from each horse's SEI file, past races from a day file or the local
 * archive, payouts and predicted odds. They also check that a malformed record file is left out.
 * The fixture creates the startup folders and holds one DayFileSet, one RaceDayStore and a reader
 * over both. Each test calls readRaces before the reads that address a slot.
 */
#include "store/DayBaseName.h"
#include "store/RaceDayReader.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "jvdata/Error.h"
#include "support/RecordBuilder.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::LineBuilder;

class RaceDayReaderTest : public ::testing::Test {
protected:
    RaceDayReaderTest() {
        // Every startup folder exists first, so a test writes only the files it needs.
        for (const auto name : ProgramFolder::kStartupFolders) std::filesystem::create_directories(folder / std::string(name));
    }

    static std::string race(std::string_view key, std::string_view runners, std::string_view name = "") {
        // put takes 1-based positions: the name put at 33 is read back later as substr(32, ...).
        return normalised(LineBuilder(RecordKind::RA).raceKey(key).put(882, runners).put(33, name).line());
    }
    static std::string runner(std::string_view key, std::string_view horse, std::string_view id) {
        return LineBuilder(RecordKind::SE).raceKey(key).put(29, horse).put(31, id);
    }
    // Writes one runner line per race key, all for horse id, sorted as stored lines, into
    // SEI/<first four characters of id>/<id>.jvSEI.
    void writeSei(std::string_view id, const std::vector<std::string>& keys) {
        std::vector<std::string> lines;
        for (const auto& key : keys) lines.push_back(normalised(runner(key, "01", id)));
        sortStoredLines(lines);
        const auto file = folder / "SEI" / std::string(id.substr(0, 4)) / (std::string(id) + ".jvSEI");
        std::filesystem::create_directories(file.parent_path());
        saveLines(file, lines);
    }

    test::TempFolder folder;
    ProgramFolder home{folder.path()};
    DayFileSet day{home, "2024年01月06日"};
    RaceDayStore store;
    RaceDayReader reader{home, day, store};
};

TEST_F(RaceDayReaderTest, ReadsRacesRunnersAndFiveRunsBeforeTheDayNewestFirst) {
    saveLines(day.file(DayFile::Races), {race("2024010606010101", "02"), race("2024010606010102", "01")});
    auto grid = blankRunnerGrid();
    grid[0] = runner("2024010606010101", "01", "2019100001");
    grid[1] = runner("2024010606010101", "02", "2019100002");
    // Grid index 18 is row 0 of the second race, so each race takes 18 rows of the grid.
    grid[18] = runner("2024010606010102", "01", "2019100003");
    saveLines(day.runnerFile("06"), grid);
    // Seven runs, one of them after the day: the five before it are kept.
    writeSei("2019100001", {"2023060305010101", "2023070305010101", "2023080305010101", "2023090305010101",
                            "2023100305010101", "2023110305010101", "2024020305010101"});

    ASSERT_EQ(reader.readRaces(), 2);
    EXPECT_TRUE(reader.readRunners(0));
    EXPECT_TRUE(reader.readRunners(1));
    reader.readPastRuns(0, 0);
    reader.readPastRuns(0, 1); // no past-run file

    const auto& slot = store.slot(0);
    // The horse id sits at offset 30 for ten characters, matching put(31, id).
    EXPECT_EQ(slot.runners[1].substr(30, 10), "2019100002");
    // The race has two runners, so row 2 is blank: 555 spaces.
    EXPECT_EQ(slot.runners[2], std::string(555, ' '));
    EXPECT_EQ(store.slot(1).runners[0].substr(30, 10), "2019100003");
    // Newest first: the February 2024 run is after the day and dropped, and the June 2023 run is
    // the sixth before the day, so it falls outside the five.
    const char* expected[] = {"20231103", "20231003", "20230903", "20230803", "20230703"};
    for (int j = 0; j < kPastRuns; ++j) {
        EXPECT_EQ(slot.pastRuns[0][size_t(j)].substr(11, 8), expected[j]) << j;
        // Each past race carries the same 16-character race key as its past run.
        EXPECT_EQ(slot.pastRaces[0][size_t(j)].substr(11, 16), slot.pastRuns[0][size_t(j)].substr(11, 16));
    }
    // With no SEI file for the horse, its past-run row stays blank.
    EXPECT_EQ(slot.pastRuns[1][0], std::string(555, ' '));
}

TEST_F(RaceDayReaderTest, PastRacesComeFromTheirDayFileOrTheLocalArchive) {
    saveLines(day.file(DayFile::Races), {race("2024010606010101", "01")});
    auto grid = blankRunnerGrid();
    grid[0] = runner("2024010606010101", "01", "2019100001");
    saveLines(day.runnerFile("06"), grid);
    // The keys give venue 44 on 2023-11-05, which has an archive file, venue 05 on 2023-12-09,
    // which has a day file, and venue 44 on 2023-12-16, which has neither.
    writeSei("2019100001", {"2023110544010203", "2023120905040407", "2023121644010101"});
    const DayFileSet pastDay(home, "2023年12月09日");
    // The day file also holds a race at venue 06 with the same later digits, so only a match on
    // the whole key picks Tokyo.
    saveLines(pastDay.file(DayFile::Races), {race("2023120906040407", "16", "other venue"), race("2023120905040407", "16", "Tokyo")});
    std::filesystem::create_directories(folder / "SEIR" / "2023");
    saveLines(folder / "SEIR" / "2023" / "2023110544.jvSERA", {race("2023110544010203", "12", "Oi")});

    reader.readRaces();
    reader.readRunners(0);
    reader.readPastRuns(0, 0);
    reader.readPastRaces(0, 0);
    const auto& races = store.slot(0).pastRaces[0];
    EXPECT_EQ(races[0].substr(11, 16), "2023121644010101"); // archive missing: only the key
    EXPECT_EQ(races[0].substr(32, 5), "     ");
    // The race found in its day file brings its name, and the archived race brings Oi.
    EXPECT_EQ(races[1].substr(32, 5), "Tokyo");
    EXPECT_EQ(races[2].substr(32, 2), "Oi");
}

// Files the store holds and sees its records in are checked as any file read as records: one of
// the wrong size, or with a record of another length in it, is left out with the same message.
TEST_F(RaceDayReaderTest, AFileOfRecordsOfTheWrongLengthIsLeftOutWithTheMessageOfAnyRecordRead) {
    const std::string good = race("2024010606010101", "01");
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"one byte too many", good + "\r\n" + "x"},
        // Three records' worth of bytes, but lines of mixed lengths: the second record ends inside a line.
        {"lines of mixed lengths", good + "\r\n" + good.substr(0, 100) + "\r\n" + good + good.substr(0, 1170) + "\r\n"},
        {"records of another kind", std::string(LineBuilder(RecordKind::SE).raceKey("2024010606010101").line()) + "\r\n"},
    };
    // The expected message is whatever readRecordBytes throws for the same text, so the reader
    // must report exactly that message.
    for (const auto& c : cases) {
        saveFileWhole(day.file(DayFile::Races), c.text);
        std::string expected;
        try {
            readRecordBytes(day.file(DayFile::Races), RecordKind::RA);
        } catch (const Error& e) {
            expected = e.what();
        }
        ASSERT_FALSE(expected.empty()) << c.what;
        RaceDayStore held;
        RaceDayReader fresh(home, day, held);
        // The reader reports no races, lists that one message among its problems, and leaves slot
        // 0 as 1272 spaces.
        EXPECT_EQ(fresh.readRaces(), 0) << c.what;
        EXPECT_EQ(fresh.problems(), std::vector<std::string>{expected}) << c.what;
        EXPECT_EQ(held.slot(0).race, std::string(1272, ' ')) << c.what;
    }
}

TEST_F(RaceDayReaderTest, PayoutsAndPredictedOddsFindTheirRace) {
    // The races fill slots 0 to 2; the payout keyed to venue 05 matches none of them and is
    // dropped.
    saveLines(day.file(DayFile::Races), {race("2024010606010101", "10"), race("2024010606010102", "10"), race("2024010608010102", "10")});
    saveLines(day.file(DayFile::Payouts), {LineBuilder(RecordKind::HR).raceKey("2024010608010102").put(103, "07"),
                                           LineBuilder(RecordKind::HR).raceKey("2024010605010102").put(103, "09")});
    // Kyoto race 2 in the 0..9 venue coding ("0"), Nakayama race 1 in JV-Data coding.
    saveLines(day.file(DayFile::PredictedOdds), {LineBuilder(RecordKind::Yoz).put(1, "20240106 0    02K10").put(20, "   3.4"),
                                                 LineBuilder(RecordKind::Yoz).put(1, "2024010606    01J10").put(20, "  12.5")});
    reader.readRaces();
    reader.readPayouts();
    reader.readPredictedOdds();
    // The venue 08 race 2 payout lands in slot 2, and slot 0 gets none, staying 719 spaces.
    EXPECT_EQ(store.slot(2).payout.substr(102, 2), "07");
    EXPECT_EQ(store.slot(0).payout, std::string(719, ' '));
    EXPECT_EQ(store.slot(2).predictedOdds.substr(19, 6), "   3.4");
    // Both codings find their race: the first line reaches slot 2 (venue 08, race 2) and the
    // second reaches slot 0. Slot 1 gets no line and stays 1461 spaces.
    EXPECT_EQ(store.slot(0).predictedOdds.substr(19, 6), "  12.5");
    EXPECT_EQ(store.slot(1).predictedOdds, std::string(1461, ' '));
}

} // namespace
} // namespace zefa
