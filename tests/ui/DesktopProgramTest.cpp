/*
 * Runs the built desktop program as a child process over one sample day and checks its exit code,
 * its standard error and the screenshot file it writes. It also checks in-process that an
 * unattended QtUserPort writes its questions to standard error, and that Qt's standard buttons
 * carry Japanese captions. Every program run goes through the fixture's zefa helper, which puts
 * the home folder and the screenshot path in front of the test's own arguments and forces Qt's
 * offscreen platform.
 */
#include "sample/SampleData.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/ProgramRun.h"
#include "support/SampleDaySuite.h"
#include "support/TempFolder.h"
#include "ui/QtTranslations.h"
#include "ui/QtUserPort.h"

#include <gtest/gtest.h>

#include <QMessageBox>
#include <QPushButton>

namespace zefa {
namespace {

// The desktop program as a script runs it, over one sample day (2026年12月06日).
class DesktopProgramTest : public test::SampleDaySuite {
protected:
    // The fixed arguments go first, so even a run given only {"--bogus"} still gets the fixture's
    // home and screenshot path. QT_QPA_PLATFORM=offscreen lets the window open without a display,
    // ZEFA_HOME is overridden with an empty value, and the 90 second limit bounds a run that
    // hangs.
    test::ProgramResult zefa(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), {"--home", home().string(), "--screenshot", (scratch.path() / "shot.png").string()});
        return test::runProgram(ZEFA_UI_PROGRAM, arguments, {{"QT_QPA_PLATFORM", "offscreen"}, {"ZEFA_HOME", ""}}, std::chrono::seconds(90));
    }

    // A scratch folder for each test; shot.png is written here.
    test::TempFolder scratch;
};

TEST_F(DesktopProgramTest, AScreenshotOfTheNamedRaceIsWritten) {
    // The race is named by venue and race number, and the page by its tab caption.
    const test::ProgramResult run = zefa({"--day", "20261206", "--race", "中山11R", "--page", "買い目"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_TRUE(std::filesystem::is_regular_file(scratch.path() / "shot.png"));
}

TEST_F(DesktopProgramTest, EveryRefusalOfTheCommandLineEndsWithExitCode2) {
    struct Case {
        std::vector<std::string> arguments;
        std::string says;
    };
    // Each case pairs the arguments with a fragment its standard error must contain. The match is
    // by find, not equality, so the "/abs/x" case only checks that the stored days are listed.
    const Case cases[] = {
        {{"--day", "../../elsewhere/x"}, "--day は newest、開催日名（2024年01月06日）か yyyymmdd で指定してください：../../elsewhere/x"},
        {{"--day", "/abs/x"}, "保存されている開催日：2026年12月06日"},
        {{"--day", "20261207"}, "開催日[2026年12月07日]のデータはありません。保存されている開催日：2026年12月06日"},
        {{"--day", "newest", "--race", "中山99R"}, "この開催日のレース：0:中山 1R"},
        {{"--day", "newest", "--race", "all"}, "で指定してください：all"},
        {{"--race", "3"}, "--race は --day と一緒に指定してください。"},
        {{"--day", "newest", "--page", "ない頁"}, "--page の頁がありません：ない頁"},
        {{"--bogus"}, "bogus"},
        {{"--now", "20261306070000"}, "--now は yyyymmddhhnnss の日時で指定してください：20261306070000"},
        {{"--speed", "0"}, "--speed は 1 から 3600 までの整数で指定してください：0"},
        {{"--speed", "fast"}, "--speed は 1 から 3600 までの整数で指定してください：fast"},
    };
    for (const Case& c : cases) {
        // The last argument tells which case failed, e.g. "fast" for the second --speed case.
        SCOPED_TRACE(c.arguments.back());
        const test::ProgramResult run = zefa(c.arguments);
        EXPECT_EQ(run.exitCode, 2) << run.err;
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

// A message box in a run without a person used to wait for ever for its OK.
TEST_F(DesktopProgramTest, AMessageDuringAScreenshotGoesToStandardErrorAndTheRunEnds) {
    const auto feed = scratch.path() / "feed";
    std::filesystem::create_directories(feed);
    // The feed's fault table makes the feed's JVInit return -101; the message box that follows
    // must go to standard error and still let the run end with exit code 0.
    saveFileWhole(feed / "feed.ini", "[Faults]\nJVInit=-101\n");
    const test::ProgramResult run = zefa({"--feed", feed.string(), "--day", "newest"});
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("JVInitエラー："), std::string::npos) << run.err;
}

TEST(UnattendedUserTest, QuestionsAreAnsweredAsTheScriptedUserAnswersThem) {
    test::application();
    QtUserPort port;
    port.setUnattended(true);
    // Capture starts before the first call, so both written lines are caught.
    testing::internal::CaptureStderr();
    port.information("お知らせ");
    EXPECT_TRUE(port.confirm("よろしいですか?"));
    EXPECT_EQ(port.chooseFolder("フォルダ", "/tmp"), std::nullopt);
    // Information and confirm each write their text and a newline; chooseFolder writes nothing and
    // returns no folder.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "お知らせ\nよろしいですか?\n");
}

TEST(QtTranslationsTest, StandardButtonsSpeakJapanese) {
    ASSERT_TRUE(installJapaneseQtTexts(test::application()));
    QMessageBox box(QMessageBox::Question, "", "", QMessageBox::Yes | QMessageBox::No);
    // startsWith leaves room for anything Qt adds after the word.
    EXPECT_TRUE(box.button(QMessageBox::Yes)->text().startsWith(QString::fromUtf8("はい"))) << box.button(QMessageBox::Yes)->text().toStdString();
    EXPECT_TRUE(box.button(QMessageBox::No)->text().startsWith(QString::fromUtf8("いいえ")));
}

} // namespace
} // namespace zefa
