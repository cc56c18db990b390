/*
 * Drives TMainForm in-process over one sample day, with a FeedJvLink reading a feed folder written
 * by hand, a fixed clock, a file registry and an unattended QtUserPort. The tests cover a failed
 * odds fetch leaving its text in the status label and the error log, the course window following
 * the race list, and Qt decoding the sample course GIF. Each test writes feed.ini or the real-time
 * feed first and then calls start(), which builds the link, the session over it and the window
 * over the session in that order. Only after that does it attach the port, so status text reaches
 * the window's label.
 */
#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "sample/CourseGif.h"
#include "sample/RealTimeFeed.h"
#include "sample/SampleData.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/TempFolder.h"
#include "ui/QtText.h"
#include "ui/QtUserPort.h"
#include "ui/TCourseForm.h"
#include "ui/TMainForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QToolButton>

#include <cstdlib>

namespace zefa {
namespace {

using test::application;

// The desktop program over one sample day (2026年12月06日), its feed made by hand.
class FetchWindowsTest : public ::testing::Test {
protected:
    // Makes the sample day in home() and an empty pictures folder in the feed, where the course
    // test later looks for .gif files.
    FetchWindowsTest() {
        application();
        makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
        std::filesystem::create_directories(feed() / "pictures");
    }
    std::filesystem::path home() const { return folder.path() / "home"; }
    std::filesystem::path feed() const { return folder.path() / "feed"; }

    TMainForm& start() {
        // Unattended, so a message box writes its text instead of waiting for a click.
        port.setUnattended(true);
        jvLink = std::make_unique<FeedJvLink>(feed(), clock);
        session = std::make_unique<Session>(ProgramFolder(home()), *jvLink, port, clock, registry);
        window = std::make_unique<TMainForm>(*session);
        port.attach(window.get(), [this](const std::string& text) { window->showStatus(text); });
        window->show();
        // Lets the shown window settle before the day is loaded; race 0 is 中山 1R in this sample.
        QApplication::processEvents();
        window->chooseDay(qtText("2026年12月06日"));
        window->chooseRace(0);
        return *window;
    }
    QAction* menuItem(const char* caption) {
        // findChildren also reaches actions inside submenus; the caption must match exactly, and
        // nullptr means none was found.
        for (QAction* action : window->menuBar()->findChildren<QAction*>())
            if (action->text() == QString::fromUtf8(caption)) return action;
        return nullptr;
    }
    // Kept beside the test binary for a person to look at.
    static void keep(QWidget& widget, const char* name) {
        // Relative to the working directory, which is usually where the test binary runs.
        const std::filesystem::path shots = std::filesystem::current_path() / "shots";
        std::filesystem::create_directories(shots);
        widget.grab().save(QString::fromStdString((shots / name).string()));
    }

    test::TempFolder folder;
    // 09:50:00 on the sample day.
    FixedClock clock{{2026, 12, 6, 9, 50, 0}};
    FileRegistry registry{folder.path() / "registry.ini"};
    QtUserPort port;
    std::unique_ptr<FeedJvLink> jvLink;
    std::unique_ptr<Session> session;
    std::unique_ptr<TMainForm> window;
};

TEST_F(FetchWindowsTest, AFailedFetchLeavesItsTextInTheStatusLabelAndTheProgramGoesOn) {
    // JVRTOpen fails with -504. The status label must show the race, the message and the code, and
    // the last line of ErrorLog.txt must end with that code.
    saveFileWhole(feed() / "feed.ini", "[Faults]\nJVRTOpen=-504\n");
    TMainForm& main = start();
    QToolButton* latestOdds = nullptr;
    // Keeps the last button whose caption matches.
    for (QToolButton* button : main.findChildren<QToolButton*>())
        if (button->text() == QString::fromUtf8("速報ｵｯｽﾞ")) latestOdds = button;
    ASSERT_NE(latestOdds, nullptr);
    latestOdds->click();
    QApplication::processEvents();
    EXPECT_EQ(main.findChild<QLabel*>("DLlabel")->text(), QString::fromUtf8("中山 1R:ｵｯｽﾞ取得エラー：サーバーがメンテナンス中です。(-504)"));
    EXPECT_TRUE(loadLines(home() / "ErrorLog.txt").back().ends_with("(-504)"));
    keep(main, "main-window-fetch-failed.png");
    // The menu is still there after the failure, so the window was not torn down.
    ASSERT_NE(menuItem("1日分の全オッズを一括取得(&O)"), nullptr);
}

TEST(SampleCourseGifTest, QtReadsTheSamplesCoursePictures) {
    application();
    // The decoded picture must be 160 by 100. Point (80, 23) lies 27 pixels above the vertical
    // middle and must have the dirt track colour, while the corner has the field colour.
    const std::string bytes = gifBytes(courseDiagram(2000, true));
    const QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), int(bytes.size()), "GIF");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(160, 100));
    EXPECT_EQ(QColor(image.pixel(0, 0)), QColor(0x3a, 0x7d, 0x2c));       // the field
    EXPECT_EQ(QColor(image.pixel(80, 50 - 27)), QColor(0xc8, 0xa0, 0x64)); // the dirt track
}

TEST_F(FetchWindowsTest, TheCourseWindowShowsTheRaceOnShowAndFollowsTheRaceList) {
    // Writes the day's real-time feed, course pictures included, from the stored day files.
    writeRealTimeFeed(DayFileSet(ProgramFolder(home()), "2026年12月06日"), feed());
    TMainForm& main = start();
    QAction* course = menuItem("コース図を表示");
    ASSERT_NE(course, nullptr);
    course->trigger();
    QApplication::processEvents();
    auto* form = main.findChild<TCourseForm*>("TCourseForm");
    ASSERT_NE(form, nullptr);
    ASSERT_TRUE(form->isVisible());
    EXPECT_TRUE(form->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(form->windowTitle(), QString::fromUtf8("コース図＆解説"));
    EXPECT_TRUE(form->findChild<QLabel*>("CourseLabel")->text().startsWith(QString::fromUtf8("中山 1R ")));
    EXPECT_TRUE(form->findChild<QPlainTextEdit*>("Memo1")->toPlainText().startsWith(QString::fromUtf8("中山競馬場 ")));
    EXPECT_FALSE(form->findChild<QLabel*>("Image1")->pixmap().isNull());
    keep(*form, "course-window.png");

    // Choosing another race redraws the open course window for 中山 2R.
    main.chooseRace(1);
    QApplication::processEvents();
    EXPECT_TRUE(form->findChild<QLabel*>("CourseLabel")->text().startsWith(QString::fromUtf8("中山 2R ")));

    // A picture that cannot be decoded leaves the one on show and says so.
    for (const auto& file : std::filesystem::directory_iterator(feed() / "pictures"))
        if (file.path().extension() == ".gif") saveFileWhole(file.path(), "not a picture");
    // After every .gif is overwritten with text, choosing race 0 keeps the picture already shown
    // and puts a message in the status label.
    main.chooseRace(0);
    QApplication::processEvents();
    EXPECT_FALSE(form->findChild<QLabel*>("Image1")->pixmap().isNull());
    EXPECT_TRUE(main.findChild<QLabel*>("DLlabel")->text().startsWith(QString::fromUtf8("コース図を表示できません")));

    // Loading a day again hides the course window.
    main.chooseDay(qtText("2026年12月06日")); // a day load closes it
    EXPECT_FALSE(form->isVisible());
}

} // namespace
} // namespace zefa
