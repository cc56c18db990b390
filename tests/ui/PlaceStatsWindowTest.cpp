/*
 * Tests the place statistics window TFukuKenshoForm. It checks the window's first state, then a
 * calculation over stats days written to the home folder with a chosen rank and field size. It
 * also checks copying the grid, a data file that cannot be read, closing the window
 * mid-calculation, opening it from the main window's menu, and a screenshot over the sample.
 * Messages and clipboard texts are read back from the fixture's scripted port. The window is found
 * only through the object names and captions of its controls.
 */
#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "sample/SampleData.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/CellGridView.h"
#include "ui/TFukuKenshoForm.h"
#include "ui/TMainForm.h"
#include "verify/PlaceStatsFixture.h"
#include "verify/PlaceStatsGrid.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTimer>

namespace zefa {
namespace {

using test::application;

// A string_view need not end in a null, so its size is passed explicitly.
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

class PlaceStatsWindowTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override { application(); }

    template <class Widget>
    static Widget* child(QWidget& window, const char* name) {
        auto* found = window.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // Rank choices are matched by caption among every button of the window.
    static QAbstractButton* rankItem(QWidget& window, const char* name) {
        for (auto* button : window.findChildren<QAbstractButton*>())
            if (button->text() == text(name)) return button;
        ADD_FAILURE() << name;
        return nullptr;
    }
    // Kept beside the test program for a person to look at.
    static void keep(QWidget& window, const char* name) {
        const std::filesystem::path shots = std::filesystem::current_path() / "shots";
        std::filesystem::create_directories(shots);
        QApplication::processEvents(); // the labels take the width of their new texts
        window.grab().save(QString::fromStdString((shots / name).string()));
    }
};

TEST_F(PlaceStatsWindowTest, StartsWithItsChoicesAndAnEmptyGrid) {
    TFukuKenshoForm window(session(), nullptr);
    EXPECT_EQ(window.windowTitle(), text("複勝出現率"));
    EXPECT_TRUE(window.isModal());
    auto* year = child<QSpinBox>(window, "SpinEdit1");
    EXPECT_EQ(year->value(), 2003);
    EXPECT_EQ(year->minimum(), 1985);
    EXPECT_EQ(year->maximum(), 2100);
    auto* sizes = child<QComboBox>(window, "TosuCombo");
    ASSERT_EQ(sizes->count(), 15);
    EXPECT_EQ(sizes->itemText(0), text("全頭数"));
    EXPECT_EQ(sizes->itemText(14), text("18頭"));
    EXPECT_TRUE(rankItem(window, "複勝朝")->isChecked());
    EXPECT_EQ(child<QPushButton>(window, "ClipBtn1")->toolTip(), text("指数表の内容をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰします"));
    EXPECT_EQ(child<QLabel>(window, "Label3Dj21")->text(), text("取込データ数："));
    auto* grid = child<CellGridView>(window, "StringGrid1");
    // The grid starts at 23 rows by 19 columns, with its data cells blank until a calculation
    // runs.
    EXPECT_EQ(grid->model()->rowCount(), 23);
    EXPECT_EQ(grid->model()->columnCount(), 19);
    EXPECT_EQ(grid->text(1, 1), "");
}

TEST_F(PlaceStatsWindowTest, CalculatesWithTheChosenRankAndFieldSizeAndCopiesTheGrid) {
    test::StatsRace six{2, {{2, 1}, {1, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 6}}};
    // Day 20240106 holds one race of five runners and `six`, a race of six, so the data count
    // reads 1 day / 2 races / 5 + 6 = 11 runners.
    test::writeStatsDay(home(), "20240106", {{1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}, six});
    TFukuKenshoForm window(session(), nullptr);
    rankItem(window, "３角")->click();
    child<QComboBox>(window, "TosuCombo")->setCurrentIndex(1); // ５頭
    child<QPushButton>(window, "TKButton1")->click();

    // The data count covers every race read, while the field-size choice only filters what reaches
    // the grid.
    EXPECT_EQ(child<QLabel>(window, "Label3Dj21")->text(), text("取込データ数：1開催日/2レース/11頭"));
    EXPECT_EQ(child<QLabel>(window, "Label8")->text(), "");
    EXPECT_TRUE(child<QPushButton>(window, "TKButton1")->isEnabled());
    auto* grid = child<CellGridView>(window, "StringGrid1");
    EXPECT_EQ(grid->text(0, 1), text(" 1位"));
    EXPECT_EQ(grid->text(1, 1), text("100.00"));
    EXPECT_EQ(grid->text(kFirstPlaceRow, 1), text("     1"));

    child<QPushButton>(window, "ClipBtn1")->click();
    // Exactly one clipboard text is written, and it equals the grid rendered by
    // placeStatsClipboardText.
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Clipboard), std::vector{placeStatsClipboardText(grid->grid())});
}

TEST_F(PlaceStatsWindowTest, AFileThatCannotBeReadEndsTheCalculationWithItsMessage) {
    test::writeStatsDay(home(), "20240106", {{1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}});
    // A second day file that is cut short stops the calculation after the good day has been read.
    saveFileWhole(home() / "Data" / "2024年01月07日.jvRA", "RA cut short\r\n");
    TFukuKenshoForm window(session(), nullptr);
    child<QPushButton>(window, "TKButton1")->click();
    const auto messages = port.texts(ScriptedUserPort::Kind::Information);
    ASSERT_EQ(messages.size(), 1u);
    // The single information message names the file that failed.
    EXPECT_NE(messages[0].find("2024年01月07日.jvRA"), std::string::npos) << messages[0];
    // A failed calculation leaves the grid blank and turns the calculate button back on.
    EXPECT_EQ(child<CellGridView>(window, "StringGrid1")->text(1, 1), "");
    EXPECT_EQ(child<QLabel>(window, "Label8")->text(), "");
    EXPECT_TRUE(child<QPushButton>(window, "TKButton1")->isEnabled());
}

// A user whose window messages close the window: the close comes with the first day's counters.
class ClosingUser : public ScriptedUserPort {
public:
    void processEvents() override {
        // Until the test sets window, processEvents does nothing.
        if (window) window->close();
    }
    QWidget* window = nullptr;
};

TEST_F(PlaceStatsWindowTest, ClosingTheWindowStopsTheCalculationAndLeavesTheGrid) {
    for (const char* date : {"20240106", "20240107"}) test::writeStatsDay(home(), date, {{1, {{1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}}});
    ClosingUser user;
    FeedJvLink jvLink(feed(), clock);
    FileRegistry registry(folder / "registry.ini");
    // The session is built with ClosingUser instead of the fixture's port, so the calculation's
    // calls to processEvents reach it.
    Session closing(ProgramFolder(home()), jvLink, user, clock, registry);
    TFukuKenshoForm window(closing, nullptr);
    window.show();
    user.window = &window;
    child<QPushButton>(window, "TKButton1")->click();
    EXPECT_FALSE(window.isVisible());
    // Two days are written, but the label counts only the first, so the calculation stopped at the
    // first close.
    EXPECT_EQ(child<QLabel>(window, "Label3Dj21")->text(), text("取込データ数：1開催日/1レース/5頭"));
    // A stopped calculation leaves the grid blank rather than showing partial figures.
    EXPECT_EQ(child<CellGridView>(window, "StringGrid1")->text(1, 1), "");
    EXPECT_TRUE(child<QPushButton>(window, "TKButton1")->isEnabled());
}

TEST_F(PlaceStatsWindowTest, TheAdministratorsMenuOpensTheWindow) {
    TMainForm main(session());
    QAction* item = nullptr;
    // Every QAction under the menu bar is searched by text, whatever submenu holds it.
    for (QAction* action : main.menuBar()->findChildren<QAction*>())
        if (action->text() == text("複勝馬出現状況")) item = action;
    ASSERT_NE(item, nullptr);
    QString opened;
    // The menu item opens a modal window, so this timer runs inside its loop, records the window's
    // object name and closes it.
    QTimer::singleShot(0, &main, [&] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            opened = modal->objectName();
            modal->close();
        }
    });
    item->trigger();
    EXPECT_EQ(opened, "TFukuKenshoForm");
}

TEST_F(PlaceStatsWindowTest, ScreenshotAfterACalculationOverTheSample) {
    makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
    TFukuKenshoForm window(session(), nullptr);
    window.show();
    child<QPushButton>(window, "TKButton1")->click();
    // The one-day sample gives 36 races, and only the runner count after them is left open.
    EXPECT_TRUE(child<QLabel>(window, "Label3Dj21")->text().startsWith(text("取込データ数：1開催日/36レース/")));
    EXPECT_NE(child<CellGridView>(window, "StringGrid1")->text(1, 1), "");
    keep(window, "place-stats.png");
}

} // namespace
} // namespace zefa
