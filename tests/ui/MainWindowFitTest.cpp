/*
 * Checks that the main window fits small screens, keeps its size while the chosen race changes,
 * and brings a stored place that lies off the screen back onto it. The fixture builds a one-day
 * sample in the home folder and sets the clock to a later date. Each test then builds a TMainForm
 * over session() and shows it. It runs QApplication::processEvents before reading any size, so
 * layout and geometry have settled. Each place the window starts from comes from the [locate]
 * section of zefa.ini.
 */
#include "app/Session.h"
#include "sample/SampleData.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/TMainForm.h"
#include "ui/QtText.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QListWidget>
#include <QScreen>

namespace zefa {
namespace {

using test::application;

// The window's title bar and a desktop panel take about this much of a screen's height.
constexpr int kTitleAndPanel = 64;

class MainWindowFitTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override {
        application();
        // made.days holds the day texts that chooseDay takes, once converted by qtText.
        made = makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
        clock.set({2026, 12, 20, 12, 0, 0});
    }
    SampleSummary made;
};

// 1366×768 laptops, and 1920×1080 at 150 % (1280×720 in the window's pixels).
TEST_F(MainWindowFitTest, TheMinimumSizeFitsSmallScreens) {
    TMainForm window(session());
    ASSERT_TRUE(window.chooseDay(qtText(made.days.front())));
    ASSERT_TRUE(window.chooseRace(10));
    window.show();
    QApplication::processEvents();
    // A window can shrink past neither its size hint nor a set minimum, so expandedTo keeps the
    // larger of the two in each dimension.
    const QSize minimum = window.minimumSizeHint().expandedTo(window.minimumSize());
    for (const QSize screen : {QSize(1366, 768), QSize(1280, 720)}) {
        EXPECT_LE(minimum.width(), screen.width()) << screen.width();
        // Room is left for the title bar and panel, so on the 720-high screen the window's minimum
        // height must be at most 720 - 64 = 656.
        EXPECT_LE(minimum.height(), screen.height() - kTitleAndPanel) << screen.height();
    }
}

TEST_F(MainWindowFitTest, ItsSizeStaysAsRacesChange) {
    // 1280×656 is the smallest screen's width and its height less kTitleAndPanel, so the window
    // starts exactly at the size that must fit.
    saveFileWhole(home() / "zefa.ini", "[locate]\r\ntop=0\r\nleft=0\r\nwidth=1280\r\nheight=656\r\n");
    TMainForm window(session());
    window.show();
    ASSERT_TRUE(window.chooseDay(qtText(made.days.front())));
    QApplication::processEvents();
    const QSize size = window.size();
    EXPECT_EQ(size, QSize(1280, 656));
    // DatList holds one row per race of the chosen day, and the loop picks each of them in turn.
    const int races = window.findChild<QListWidget*>("DatList")->count();
    ASSERT_GT(races, 0);
    for (int race = 0; race < races; ++race) {
        ASSERT_TRUE(window.chooseRace(race));
        QApplication::processEvents();
        EXPECT_EQ(window.size(), size) << race;
    }
}

// Places and sizes from a settings file that a person, a crash or another screen left behind.
TEST_F(MainWindowFitTest, AStoredPlaceOffTheScreenComesBackOnIt) {
    // These cover a height too large for any screen, places far above-left and far below-right, a
    // size that is not positive, and the int extremes.
    const char* stored[] = {
        "top=10\r\nleft=10\r\nwidth=1200\r\nheight=16777215\r\n",
        "top=-5000\r\nleft=-3000\r\nwidth=1100\r\nheight=700\r\n",
        "top=4000\r\nleft=9000\r\nwidth=1100\r\nheight=700\r\n",
        "top=0\r\nleft=0\r\nwidth=-1\r\nheight=0\r\n",
        "top=2147483647\r\nleft=-2147483648\r\nwidth=2147483647\r\nheight=-2147483648\r\n",
    };
    for (const char* place : stored) {
        SCOPED_TRACE(place);
        // The file is rewritten on each pass, so every window starts from that one entry alone.
        saveFileWhole(home() / "zefa.ini", std::string("[locate]\r\n") + place);
        QRect onScreen;
        {
            // The inner block destroys the window before the file is read, so whatever closing or
            // destruction writes is already on disk.
            TMainForm window(session());
            window.show();
            QApplication::processEvents();
            const QRect area = window.screen()->availableGeometry();
            onScreen = window.geometry();
            // contains holds only when the whole rectangle, not just its corner, lies inside the
            // screen's available area.
            EXPECT_TRUE(area.contains(onScreen)) << onScreen.x() << "," << onScreen.y() << " " << onScreen.width() << "x" << onScreen.height();
            window.close();
        }
        // What closing kept is the place on the screen, so the next start is sound too.
        const std::string kept = readFileIfExists(home() / "zefa.ini").value_or("");
        // The height that was written must equal the height the window really had on the screen,
        // followed by CRLF.
        EXPECT_NE(kept.find("height=" + std::to_string(onScreen.height()) + "\r\n"), std::string::npos) << kept;
        EXPECT_EQ(kept.find("16777215"), std::string::npos);
    }
}

} // namespace
} // namespace zefa
