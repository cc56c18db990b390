/*
 * Checks TGetDataForm, the JV data import window. The tests cover its captions, the defaults it
 * takes from the LastTime setting, a whole import driven by the event loop with its progress
 * shown, a cancel that asks first, and the JV-Link settings dialog. The fixture builds a sample
 * home and feed with two race days ending 2024-03-10, sets the clock to 2024-03-20 12:00 and runs
 * the main window's create and show steps. The import advances only while events are processed, so
 * the tests wait on it with runUntil.
 */
#include "acquire/AccumulatedImport.h"
#include "app/ImportCommands.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "sample/SampleData.h"
#include "store/IniText.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/TGetDataForm.h"
#include "ui/TMainForm.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>

#include <cstdlib>

namespace zefa {
namespace {

using test::application;

// Screenshots go to $ZEFA_SCREENSHOTS when it is set.
void saveScreenshot(QWidget& window, const char* name) {
    // Nothing is saved when the variable is unset.
    if (const char* folder = std::getenv("ZEFA_SCREENSHOTS")) window.grab().save(QString(folder) + "/" + name);
}

// Passes the length explicitly, so a string_view that is not null-terminated converts correctly.
QString text(std::string_view utf8) { return QString::fromUtf8(utf8.data(), qsizetype(utf8.size())); }

class GetDataFormTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override {
        // The Qt application must exist before any widget. The sample and the clock are set before
        // the startup steps read them.
        application();
        SampleOptions options;
        options.home = folder / "sample";
        options.days = 2;
        options.end = {2024, 3, 10};
        options.feed = feed();
        makeSample(options);
        clock.set({2024, 3, 20, 12, 0, 0});
        mainFormCreate(session());
        mainFormShow(session());
    }

    // Runs the window's timers until the condition holds (or a long while has passed).
    static void runUntil(const std::function<bool()>& done) {
        // The 60 second cap ends a stalled wait, so the assertions after it report the failure
        // instead of hanging.
        QElapsedTimer waited;
        waited.start();
        while (!done() && waited.elapsed() < 60000) QApplication::processEvents(QEventLoop::AllEvents, 5);
    }
};

TEST_F(GetDataFormTest, TheWindowOpensWithItsControlsAndTheSetupDataChosenWithoutLastTime) {
    TGetDataForm form(session(), nullptr);
    EXPECT_EQ(form.windowTitle(), text("ＪＶデータ取込"));
    EXPECT_EQ(form.findChild<QToolButton*>("ButtonStart")->text(), text("データ取込"));
    EXPECT_EQ(form.findChild<QToolButton*>("ButtonCancel")->text(), text("データ取込中止"));
    EXPECT_EQ(form.findChild<QToolButton*>("SpeedButton1")->text(), text("JV-Link設定"));
    EXPECT_EQ(form.findChild<QCheckBox*>("CheckBox1")->text(), text("確定オッズも合わせて取得する"));
    EXPECT_FALSE(form.findChild<QCheckBox*>("CheckBox1")->isChecked());
    EXPECT_TRUE(form.findChild<QRadioButton*>("rbtSetup")->isChecked());
    // With no LastTime the picker starts 365 days before the clock: from 2024-03-20 12:00, across
    // 2024-02-29, it lands on 2023-03-21 12:00.
    EXPECT_EQ(form.findChild<QDateTimeEdit*>("DateTimePicker1")->dateTime(), QDateTime(QDate(2023, 3, 21), QTime(12, 0, 0)));

    // Once LastTime is stored, normal data is chosen and the picker shows that time.
    session().settings.writeString(Setting::LastTime, "2024/02/01 09:30:00");
    TGetDataForm again(session(), nullptr);
    EXPECT_TRUE(again.findChild<QRadioButton*>("rbtNormal")->isChecked());
    EXPECT_EQ(again.findChild<QDateTimeEdit*>("DateTimePicker1")->dateTime(), QDateTime(QDate(2024, 2, 1), QTime(9, 30, 0)));
}

TEST_F(GetDataFormTest, AnImportRunsInTheWindowAndTheMainWindowListsTheNewDays) {
    TMainForm main(session());
    // No days are listed before the import.
    EXPECT_EQ(main.findChild<QComboBox*>("DateCombo")->count(), 0);

    TGetDataForm form(session(), &main);
    form.findChild<QDateTimeEdit*>("DateTimePicker1")->setDateTime(QDateTime(QDate(2024, 2, 1), QTime(0, 0, 0)));
    form.findChild<QRadioButton*>("rbtNormal")->setChecked(true);
    form.findChild<QCheckBox*>("CheckBox1")->setChecked(true);
    form.show();
    form.findChild<QToolButton*>("ButtonStart")->click();
    // Start is disabled at once, while the import runs.
    EXPECT_FALSE(form.findChild<QToolButton*>("ButtonStart")->isEnabled());

    // Waits until reading has begun, at least one file is read and the data label has text, so the
    // progress assertions see a mid-run state.
    runUntil([&] { return form.import().reading() && form.import().summary().filesRead >= 1 && !form.import().progress().mkDataLabel.empty(); });
    ASSERT_TRUE(form.import().reading());
    const int files = form.import().summary().filesRead, all = form.import().summary().readCount;
    EXPECT_EQ(all, 4); // the earlier runs, the masters and the two race days
    EXPECT_EQ(form.findChild<QLabel*>("ProgressLabel")->text(),
              text("データ読込み中．．．(" + std::to_string(files) + "/" + std::to_string(all) + ")"));
    // The progress bar counts files read, the same number shown in the label.
    EXPECT_EQ(form.findChild<QProgressBar*>("ProgressBar2")->value(), files);
    EXPECT_FALSE(form.findChild<QLabel*>("MkDataLabel")->text().isEmpty());
    saveScreenshot(form, "import-reading.png");

    runUntil([&] { return !form.import().running(); });
    EXPECT_EQ(form.findChild<QLabel*>("ProgressLabel")->text(), text("データ作成が完了しました。"));
    // When the run ends, the picker moves to the newest data, 2024-03-10 18:00, and LastTime is
    // stored as "yyyy/mm/dd hh:nn:ss".
    EXPECT_EQ(form.findChild<QDateTimeEdit*>("DateTimePicker1")->dateTime(), QDateTime(QDate(2024, 3, 10), QTime(18, 0, 0)));
    EXPECT_TRUE(form.findChild<QToolButton*>("ButtonStart")->isEnabled());
    EXPECT_EQ(session().settings.storedString(Setting::LastTime), "2024/03/10 18:00:00");
    saveScreenshot(form, "import-finished.png");
    form.close();

    // Closing the form reloads the day list newest first with the two imported days.
    getDataFormClose(session());
    EXPECT_EQ(session().dayList, (std::vector<std::string>{"2024年03月10日", "2024年03月09日"}));
}

TEST_F(GetDataFormTest, TheCancelButtonAsksAndStopsTheReading) {
    TGetDataForm form(session(), nullptr);
    form.findChild<QDateTimeEdit*>("DateTimePicker1")->setDateTime(QDateTime(QDate(2024, 2, 1), QTime(0, 0, 0)));
    form.show();
    form.findChild<QToolButton*>("ButtonStart")->click();
    // Cancel is pressed only after some records have been read, so it stops a running read.
    runUntil([&] { return form.import().reading() && form.import().summary().recordsRead > 0; });
    form.findChild<QToolButton*>("ButtonCancel")->click();
    runUntil([&] { return !form.import().running(); });
    EXPECT_EQ(form.import().summary().outcome, ImportSummary::Outcome::Cancelled);
    // The fixture's scripted port answers the confirm question. The outcome is Cancelled, and
    // LastTime stays unset.
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Confirm), std::vector<std::string>{"データ取込を中止します。実行しますか？"});
    EXPECT_EQ(form.findChild<QLabel*>("ProgressLabel")->text(), text("JVCancel:キャンセルされました"));
    EXPECT_FALSE(session().settings.storedString(Setting::LastTime));
}

TEST_F(GetDataFormTest, TheJvLinkSettingsDialogShowsTheFeedInUse) {
    TJvLinkSettingsDialog dialog(session(), nullptr);
    EXPECT_EQ(dialog.windowTitle(), text("JV-Link設定"));
    // The dialog shows the feed folder in use and the version text the feed reports.
    EXPECT_EQ(dialog.findChild<QLabel*>("FeedFolder")->text(), QString::fromStdString(feed().string()));
    EXPECT_EQ(dialog.findChild<QLabel*>("FeedVersion")->text(), "0490");
    saveScreenshot(dialog, "jvlink-settings.png");
}

} // namespace
} // namespace zefa
