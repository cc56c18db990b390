/*
 * Tests the simulation commands on a session from StartupFixture. It covers listing the CSV files
 * in the session's csv folder, reading one by name with the messages sent through the scripted
 * port, and the verification-period helpers whose dates feed the date filters of simulate. Each
 * test writes its files into the fixture's folder and checks the returned values together with the
 * beep and information events.
 */
#include "app/verify/SimulationCommands.h"
#include "support/SimulationCsvLines.h"
#include "support/StartupFixture.h"
#include "verify/Simulation.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;

class SimulationCommandsTest : public ::testing::Test {
protected:
    // The folder is made here and not by the fixture, so the first test can still see a session
    // with no CSV folder at all.
    void writeCsv(const std::string& name, const std::string& bytes) {
        std::filesystem::create_directories(csvFolder());
        saveFileWhole(csvFolder() / name, bytes);
    }
    std::filesystem::path csvFolder() { return fixture.session().folder.csv(); }

    test::StartupFixture fixture;
};

TEST_F(SimulationCommandsTest, TheListHoldsTheCsvFilesWithoutExtension) {
    EXPECT_TRUE(makeDataListBtnClick(fixture.session()).empty()) << "no CSV folder yet";
    // The upper-case ".CSV" name must be listed, while ".txt" and a name that only contains ".csv"
    // before another extension must not.
    for (const char* name : {"KenshoAll.csv", "検証２.CSV", "notes.txt", "b.csv.bak"}) writeCsv(name, "");
    // A directory whose name ends in ".csv" must stay out of the list.
    std::filesystem::create_directories(csvFolder() / "folder.csv");
    EXPECT_EQ(makeDataListBtnClick(fixture.session()), (std::vector<std::string>{"KenshoAll", "検証２"}));
}

TEST_F(SimulationCommandsTest, AMissingFileOrANameOutsideTheFolderIsNotFound) {
    writeCsv("KenshoAll.csv", test::csvFileText({test::CsvRace{}}));
    saveFileWhole(fixture.session().folder.root() / "outside.csv", test::csvFileText({}));
    // The names tried are a missing file, a relative path leading up to the root folder, an empty
    // name and a path into a subfolder; each must give exactly one beep and the not-found message.
    for (const char* name : {"Missing", "../outside", "", "sub/KenshoAll"}) {
        fixture.port.clear();
        EXPECT_FALSE(csvReadBtnClick(fixture.session(), name).has_value()) << name;
        EXPECT_EQ(fixture.port.texts(Kind::Beep).size(), 1u) << name;
        EXPECT_EQ(fixture.port.texts(Kind::Information), std::vector<std::string>{"指定のCSVファイルが見つかりません。"}) << name;
    }
    fixture.port.clear();
    const auto file = csvReadBtnClick(fixture.session(), "KenshoAll");
    ASSERT_TRUE(file.has_value());
    // The one-race file reads as two lines, and a read that succeeds must raise no event at all.
    EXPECT_EQ(file->lineCount(), 2);
    EXPECT_TRUE(fixture.port.events().empty());
}

TEST_F(SimulationCommandsTest, UnreadableLinesAndAnEmptyFileAreTold) {
    // Two lines the reader cannot take are appended: one with a quote inside a field and one that
    // is too short. Both are counted, and one message gives the total.
    writeCsv("broken.csv", test::csvFileText({test::CsvRace{}}) + "\"a\"b\"\r\nx\r\n");
    writeCsv("empty.csv", "");
    const auto broken = csvReadBtnClick(fixture.session(), "broken");
    ASSERT_TRUE(broken.has_value());
    EXPECT_EQ(broken->unreadableLines, 2);
    EXPECT_EQ(fixture.port.texts(Kind::Information),
              std::vector<std::string>{"読み込めない行が2行ありました。これらの行は集計に含めません。"});
    fixture.port.clear();
    const auto empty = csvReadBtnClick(fixture.session(), "empty");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->lineCount(), 0);
    EXPECT_EQ(fixture.port.texts(Kind::Information), std::vector<std::string>{"CSVファイルにデータがありません。"});
}

TEST_F(SimulationCommandsTest, AThreeYearPeriodStartsTodayMinus1095DaysAndTheSimulationUsesIt) {
    // With today at 2024-01-06, one year back is 365 days (2023-01-06) and three years back is
    // 1095 days (2021-01-06), since no leap day lies in 2021–2023.
    Session& session = fixture.session(); // today is 2024-01-06
    EXPECT_EQ(kenshoPeriod(session), 1);
    EXPECT_EQ(periodFirstDate(session, 1), "20230106");
    spinEdit1Change(session, 3);
    EXPECT_EQ(kenshoPeriod(session), 3);
    EXPECT_EQ(periodFirstDate(session, kenshoPeriod(session)), "20210106");
    EXPECT_EQ(periodLastDate(session), "20240106");

    std::vector<test::CsvRace> races(3);
    races[0].date = "2021年01月05日", races[1].date = "2021年01月06日", races[2].date = "2023年01月05日";
    SimulationFilters filters;
    filters.firstDate = periodFirstDate(session, kenshoPeriod(session));
    filters.lastDate = periodLastDate(session);
    // The race on 2021-01-05 falls one day before the first date and is dropped; the race on the
    // first date is kept, so the one-based targets are 2 and 3.
    EXPECT_EQ(simulate(readSimulationFile(test::csvFileText(races)), filters).targets, (std::vector<int>{2, 3}));

    // A stored "0" or a stored non-number falls back to one year, and "25" is capped at 20.
    for (const auto& [stored, years] : {std::pair{"0", 1}, {"25", 20}, {"x", 1}}) {
        session.settings.writeString(Setting::KenshoPeriod, stored);
        EXPECT_EQ(kenshoPeriod(session), years) << stored;
    }
}

} // namespace
} // namespace zefa
