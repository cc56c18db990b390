/*
 * Checks TMainForm over the StartupFixture session. The tests cover its place and size kept in
 * zefa.ini, the day list taken from files under Data, the race list from a day's RA and SEr files,
 * the header, grids and bet pages of a chosen race, the menu bar, and race text with bytes that
 * are not CP932. Each test writes its files before building the window, because the day list is
 * already filled at construction. Races are then reached through chooseDay and chooseRace, which
 * return false for a day or race they cannot show.
 */
#include "app/Session.h"
#include "sample/SampleData.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/RecordBuilder.h"
#include "support/StartupFixture.h"
#include "support/QtApplication.h"
#include "ui/BetGridView.h"
#include "ui/QtText.h"
#include "ui/TMainForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableWidget>
#include <QListWidget>
#include <QMenuBar>
#include <QTabWidget>

namespace zefa {
namespace {

using test::application;

class MainFormTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override { application(); }
};

TEST_F(MainFormTest, OpensAtTheStoredPlaceAndKeepsItsPlaceWhenClosed) {
    // top=20 and left=30 give pos (30, 20). Without width and height the window takes 1200 by 800.
    saveFileWhole(home() / "zefa.ini", "[locate]\r\ntop=20\r\nleft=30\r\n");
    TMainForm window(session());
    window.show();
    QApplication::processEvents();
    EXPECT_EQ(window.pos(), QPoint(30, 20));
    EXPECT_EQ(window.size(), QSize(1200, 800));
    // The title keeps its trailing space.
    EXPECT_EQ(window.windowTitle(), QString::fromUtf8("ゼファ式オッズ投資法[展開編] "));

    window.move(50, 60);
    window.resize(1000, 700);
    window.close();
    // Closing writes all four keys with CRLF line ends, replacing the old file.
    EXPECT_EQ(readFileIfExists(home() / "zefa.ini"), "[locate]\r\ntop=60\r\nleft=50\r\nwidth=1000\r\nheight=700\r\n");
}

TEST_F(MainFormTest, ShowsTheStoredDaysNewestFirstWithNoneSelected) {
    std::filesystem::create_directories(home() / "Data");
    // Empty .jvRA files are enough for a day to be listed.
    for (const char* name : {"2023年12月30日.jvRA", "2024年01月06日.jvRA"}) saveFileWhole(home() / "Data" / name, "");
    TMainForm window(session());
    const auto* days = window.findChild<QComboBox*>("DateCombo");
    ASSERT_NE(days, nullptr);
    ASSERT_EQ(days->count(), 2);
    EXPECT_EQ(days->itemText(0), QString::fromUtf8("2024年01月06日"));
    // The newest day comes first, nothing is selected, and the page tabs stay hidden.
    EXPECT_EQ(days->currentIndex(), -1);
    EXPECT_TRUE(window.findChild<QTabWidget*>("PageControl1")->isHidden()); // until a race is shown
}

TEST_F(MainFormTest, PickingADayListsItsRaces) {
    std::filesystem::create_directories(home() / "Data");
    std::vector<std::string> races;
    for (const char* key : {"2024010606010101", "2024010606010102", "2024010608010101"})
        races.push_back(normalised(test::LineBuilder(RecordKind::RA).raceKey(key).put(882, "01")));
    saveLines(home() / "Data" / "2024年01月06日.jvRA", races);
    for (const auto& [venue, key] : {std::pair{"中山", "2024010606010101"}, std::pair{"京都", "2024010608010101"}}) {
        auto grid = blankRunnerGrid();
        // One SEr file per venue, whose first grid line is an SE record for that venue's race.
        grid[0] = test::LineBuilder(RecordKind::SE).raceKey(key).put(29, "01");
        saveLines(home() / "Data" / (std::string("2024年01月06日") + venue + ".jvSEr"), grid);
    }
    TMainForm window(session());
    ASSERT_TRUE(window.chooseDay(QString::fromUtf8("2024年01月06日")));
    const auto* list = window.findChild<QListWidget*>("DatList");
    ASSERT_EQ(list->count(), 3);
    EXPECT_EQ(list->item(2)->text(), QString::fromUtf8("京都 1R"));
    // Choosing a day selects its first race.
    EXPECT_EQ(list->currentRow(), 0);
    EXPECT_TRUE(window.chooseRace(2));
    EXPECT_EQ(session().selectedRaceSlot, 2);
    // A day with no stored files is refused.
    EXPECT_FALSE(window.chooseDay(QString::fromUtf8("2024年01月07日")));
}

TEST_F(MainFormTest, ShowsTheChosenRaceInTheHeaderTheGridsAndTheBetPage) {
    const SampleSummary made = makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
    // The clock is set after the sample day.
    clock.set({2026, 12, 20, 12, 0, 0});
    TMainForm window(session());
    ASSERT_TRUE(window.chooseDay(qtText(made.days.front())));
    ASSERT_TRUE(window.chooseRace(2));
    const RaceSlotRecords& race = session().store.slot(2);
    EXPECT_FALSE(window.findChild<QTabWidget*>("PageControl1")->isHidden());
    // Slot 2 is race 3, and the label shows only the trimmed number.
    EXPECT_EQ(window.findChild<QLabel*>("RaceLabel")->text(), QString("3")); // trimmed
    EXPECT_TRUE(window.findChild<QLabel*>("Label1")->text().startsWith(QString::fromUtf8("2026年12月")));
    // Each runner grid has a heading row plus one row per registered runner.
    EXPECT_EQ(window.findChild<QTableWidget*>("StringGrid26")->rowCount(), race.registeredRunners() + 1);
    EXPECT_EQ(window.findChild<QTableWidget*>("StringGrid2")->rowCount(), race.registeredRunners() + 1);
    const auto* trifecta = window.findChild<BetGridView*>("StringGrid34");
    // The trifecta grid's model has as many rows as the session's trifecta bet list has data rows.
    EXPECT_EQ(trifecta->model()->rowCount(), session().betLists[size_t(BetType::Trifecta)].dataRows());
    // Pages are chosen by tab caption; an unknown caption returns false.
    EXPECT_TRUE(window.showPage(QString::fromUtf8("三連単")));
    EXPECT_TRUE(trifecta->isVisibleTo(&window));
    EXPECT_FALSE(window.showPage(QString::fromUtf8("ない頁")));
}

TEST_F(MainFormTest, HasTheMenusOfTheMainWindow) {
    TMainForm window(session());
    QStringList visible;
    // Only visible top-level menus are counted.
    for (QAction* menu : window.menuBar()->actions())
        if (menu->isVisible()) visible << menu->text();
    EXPECT_EQ(visible, (QStringList{QString::fromUtf8("ﾌｧｲﾙ(&F)"), QString::fromUtf8("ｵﾌﾟｼｮﾝ(&O)"), QString::fromUtf8("資料"),
                                    QString::fromUtf8("ﾌｫﾙﾀﾞ指定(&F)"), QString::fromUtf8("ﾍﾙﾌﾟ(&H)")}));
}

TEST_F(MainFormTest, ARaceWhoseTextIsNotCp932IsShownWithMarks) {
    const SampleSummary made = makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
    const auto races = home() / "Data" / (made.days.front() + ".jvRA");
    auto lines = loadLines(races);
    // Overwrites two bytes at offset 32 of the third race line.
    lines[2].replace(32, 2, "\x85\x40"); // a lead and a trail byte that name no character
    saveLines(races, lines);
    clock.set({2026, 12, 20, 12, 0, 0});
    TMainForm window(session());
    ASSERT_TRUE(window.chooseDay(qtText(made.days.front())));
    ASSERT_TRUE(window.chooseRace(2));
    EXPECT_TRUE(window.findChild<QLabel*>("Label2")->text().contains(QString::fromUtf8("〓")));
    EXPECT_FALSE(window.findChild<QTabWidget*>("PageControl1")->isHidden());
    // The race is still shown, its label carries 〓 marks, and no information message is raised.
    EXPECT_TRUE(port.texts(ScriptedUserPort::Kind::Information).empty());
}

} // namespace
} // namespace zefa
