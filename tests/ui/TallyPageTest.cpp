/*
 * Tests the tally page "出現状況" of the main window over a one-day sample. The sample is built once
 * per suite into a temporary folder and copied into each test's home. Each test then gets a fresh
 * 1366×768 window over the same data. The tally runs from ShukeiDayBtn. show() brings a page and
 * inner tab of the page's tab widget to the front and hands back its grid, and copy and screenshot
 * helpers read that front grid.
 */
#include "app/Session.h"
#include "sample/SampleData.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/CellGridView.h"
#include "ui/QtText.h"
#include "ui/TMainForm.h"
#include "ui/TallyPageView.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QTabWidget>
#include <QToolButton>

#include <cstdlib>

namespace zefa {
namespace {

using test::application;

// The main window over a one-day sample, its page "出現状況" in front.
class TallyPageTest : public ::testing::Test, protected test::StartupFixture {
protected:
    // Building the sample once saves remaking it in every test, and the static pointers live until
    // TearDownTestSuite.
    static void SetUpTestSuite() {
        sampleFolder = new test::TempFolder;
        sample = new SampleSummary(makeSample({sampleFolder->path() / "home", 1, 1, {2026, 12, 6}, std::nullopt}));
    }
    static void TearDownTestSuite() {
        delete sample;
        delete sampleFolder;
    }

    void SetUp() override {
        application();
        // overwrite_existing lets the copy replace files that the fixture has already put in home.
        std::filesystem::copy(sampleFolder->path() / "home", home(),
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
        window = std::make_unique<TMainForm>(session());
        window->resize(1366, 768);
        window->show();
        page = window->findChild<TallyPageView*>();
        ASSERT_NE(page, nullptr);
    }

    void press(const char* name) { window->findChild<QToolButton*>(name)->click(); }
    // The grid at a place of page and tab, and that place brought to the front.
    CellGridView& show(int pageIndex, int tab) {
        auto* pages = page->findChild<QTabWidget*>("TallyPages");
        pages->setCurrentIndex(pageIndex);
        if (auto* tabs = qobject_cast<QTabWidget*>(pages->currentWidget())) {
            tabs->setCurrentIndex(tab);
            return *qobject_cast<CellGridView*>(tabs->currentWidget());
        }
        return *qobject_cast<CellGridView*>(pages->currentWidget());
    }
    // Screenshots go to $ZEFA_SCREENSHOTS when it is set.
    void screenshot(const char* name) {
        QApplication::processEvents();
        // Without the variable nothing is saved, so tests run the same either way.
        if (const char* folder = std::getenv("ZEFA_SCREENSHOTS")) window->grab().save(QString(folder) + "/" + name);
    }

    static inline test::TempFolder* sampleFolder = nullptr;
    static inline SampleSummary* sample = nullptr;
    std::unique_ptr<TMainForm> window;
    TallyPageView* page = nullptr;
};

TEST_F(TallyPageTest, WithoutADayTheButtonTellsTheUser) {
    press("ShukeiDayBtn");
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Information),
              std::vector<std::string>{"開催日を選択してﾃﾞｰﾀを読み込んでください。"});
    // The button is back on after the message, so the user can try again once a day is loaded.
    EXPECT_TRUE(window->findChild<QToolButton*>("ShukeiDayBtn")->isEnabled());
}

TEST_F(TallyPageTest, TheTallyFillsEveryGridAndLeavesTheLastRaceOnShow) {
    ASSERT_TRUE(window->chooseDay(qtText(sample->days.front())));
    ASSERT_TRUE(window->showPage(qtText("出現状況")));
    const CellGrid before = show(1, 0).grid();
    // Before any tally the grid has two rows, the same count that reloading the day brings back at
    // the end.
    EXPECT_EQ(before.rows.size(), 2u);
    press("ShukeiDayBtn");
    EXPECT_TRUE(window->findChild<QToolButton*>("ShukeiDayBtn")->isEnabled());
    // After the tally the race list's current row follows selectedRaceSlot, which is the last
    // race.
    EXPECT_EQ(window->findChild<QListWidget*>("DatList")->currentRow(), session().selectedRaceSlot);
    EXPECT_EQ(session().selectedRaceSlot, int(session().raceList.size()) - 1);

    const CellGrid& summary = show(0, 0).grid();
    EXPECT_EQ(summary.rows[1][0].text, "単勝 A");
    EXPECT_FALSE(summary.rows[3][1].text.empty());
    screenshot("tally-summary.png");

    CellGridView& quinella = show(1, 3);
    EXPECT_GT(quinella.grid().rows.size(), 2u);
    // On this grid column 19 is hidden while column 18 still shows.
    EXPECT_TRUE(quinella.isColumnHidden(19));
    EXPECT_FALSE(quinella.isColumnHidden(18));
    screenshot("tally-race-grid.png");

    CellGridView& byFinish = show(2, 0);
    EXPECT_EQ(byFinish.grid().rows.size(), quinella.grid().rows.size());
    // Page 2 has 32 columns, and as many rows as the race grid of page 1.
    EXPECT_EQ(byFinish.model()->columnCount(), 32);
    screenshot("tally-cross-grid.png");
    show(5, 0);
    screenshot("tally-results.png");

    // Another day load empties the grids.
    ASSERT_TRUE(window->chooseDay(qtText(sample->days.front())));
    EXPECT_EQ(show(1, 3).grid().rows.size(), 2u);
}

TEST_F(TallyPageTest, TheCopyTakesTheGridOnShowUnderItsPageAndTab) {
    ASSERT_TRUE(window->chooseDay(qtText(sample->days.front())));
    press("ShukeiDayBtn");
    show(4, 1);
    press("ClipBtn2");
    const std::vector<std::string> copies = port.texts(ScriptedUserPort::Kind::Clipboard);
    ASSERT_EQ(copies.size(), 1u);
    // The copy starts with the day, a line of the mode and panel settings, then the page and tab
    // names in brackets, joined by a dash.
    EXPECT_TRUE(copies[0].starts_with(sample->days.front() + "\r\n評価馬優先モード\t投票金額初期値:\t  3000\t配分方法:\t均等\r\n"
                                      "[複勝人順]-[展開値]\r\n開催日\t"))
        << copies[0];
}

} // namespace
} // namespace zefa
