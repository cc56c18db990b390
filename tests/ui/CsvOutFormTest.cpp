/*
 * Widget tests of TCSVOutForm on a startup fixture, with a sample made and mainFormCreate run in
 * SetUp. They check that the form shows StartCSV and its kept place, and that it writes StartCSV
 * again on each spin box change. They also check that it writes the named file under the CSV
 * folder and emits verificationFileWritten once per export. Finally, a progress watcher must see
 * the export's last progress state.
 */
#include "app/Session.h"
#include "app/verify/CsvExport.h"
#include "app/Startup.h"
#include "sample/SampleData.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/TCSVOutForm.h"
#include "ui/TPrgrsForm.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>

namespace zefa {
namespace {

using test::application;

class CsvOutFormTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override {
        application();
        makeSample({home(), 1, 2, {2026, 12, 6}, std::nullopt});
        mainFormCreate(session());
    }
};

TEST_F(CsvOutFormTest, ShowsStartCsvAndWritesItWhenASpinBoxChanges) {
    // StartCSV "202604" shows as year 2026 and month 4; the kept left 60 and top 40 become pos
    // (60, 40).
    session().settings.writeString(Setting::StartCSV, "202604");
    session().settings.writeInts({{Setting::CSVOutFormTop, 40}, {Setting::CSVOutFormLeft, 60}});
    TCSVOutForm form(session(), nullptr);
    form.show();
    auto* year = form.findChild<QSpinBox*>("SpinEdit15");
    auto* month = form.findChild<QSpinBox*>("SpinEdit16");
    ASSERT_TRUE(year && month);
    EXPECT_EQ(year->value(), 2026);
    EXPECT_EQ(month->value(), 4);
    EXPECT_EQ(year->minimum(), 1998);
    EXPECT_EQ(year->maximum(), 2030);
    EXPECT_EQ(form.pos(), QPoint(60, 40));
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->text(), "KenshoAll");
    EXPECT_EQ(form.findChild<QLineEdit*>("Edit1")->maxLength(), 20);
    EXPECT_EQ(form.findChild<QPushButton*>("SimBtn")->text(), QString::fromUtf8("出力"));
    QStringList texts;
    for (const QLabel* label : form.findChildren<QLabel*>()) texts << label->text();
    for (const char* text : {"CSV出力設定", "対象期間：", "年", "月以降を出力する", "出力ファイル名指定(全角10文字以内) ", ".CSV",
                             "対象期間と出力ファイル名を指定後、「出力」ボタンをクリックするとCSVファイルの出力が始まります。",
                             "※出力する期間のﾃﾞｰﾀは朝・最新ｵｯｽﾞ・結果情報等ﾃﾞｰﾀが揃っている必要があります。"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text;
    EXPECT_EQ(session().settings.readString(Setting::StartCSV), "202604") << "showing it writes nothing";

    // Each spin box change rewrites StartCSV as yyyymm, taken from both boxes.
    month->setValue(3);
    EXPECT_EQ(session().settings.readString(Setting::StartCSV), "202603");
    year->setValue(2025);
    EXPECT_EQ(session().settings.readString(Setting::StartCSV), "202503");

    const QImage picture = form.grab().toImage();
    EXPECT_TRUE(picture.save(QString::fromStdString((std::filesystem::temp_directory_path() / "zefa-csv-out-form.png").string())));
    form.move(80, 90);
    form.close();
    EXPECT_EQ(session().settings.readInt(Setting::CSVOutFormLeft), 80);
    EXPECT_EQ(session().settings.readInt(Setting::CSVOutFormTop), 90);
}

TEST_F(CsvOutFormTest, OutputWritesTheFileAndTellsTheWindowsThatListSuchFiles) {
    TCSVOutForm form(session(), nullptr);
    form.show();
    form.findChild<QSpinBox*>("SpinEdit15")->setValue(2026);
    form.findChild<QSpinBox*>("SpinEdit16")->setValue(11);
    // The full-width space is dropped, so the file made is 検証2026.csv in the CSV folder.
    form.findChild<QLineEdit*>("Edit1")->setText(QString::fromUtf8("検証　2026"));
    QStringList written;
    QObject::connect(&form, &TCSVOutForm::verificationFileWritten, [&](const QString& file) { written << file; });
    form.findChild<QPushButton*>("SimBtn")->click();
    const auto file = home() / "CSV" / "検証2026.csv";
    ASSERT_TRUE(std::filesystem::exists(file));
    ASSERT_EQ(written.count(), 1);
    EXPECT_EQ(written.at(0).toStdString(), file.string());
    EXPECT_EQ(port.texts(ScriptedUserPort::Kind::Information).back(), "検証2026.csvを出力しました。");
    EXPECT_TRUE(form.findChild<QPushButton*>("SimBtn")->isEnabled());

    // When the start is declined, no file is written and no second signal comes.
    port.answer(false); // declines to start
    form.findChild<QPushButton*>("SimBtn")->click();
    EXPECT_EQ(written.count(), 1);
}

// A user who keeps the last state the progress window showed.
class ProgressWatcher : public ScriptedUserPort {
public:
    // Keeps a copy of each state before passing it on, so the base port still handles it as usual.
    void showProgress(const ProgressState& state) override {
        last = state;
        ScriptedUserPort::showProgress(state);
    }
    std::optional<ProgressState> last;
};

TEST_F(CsvOutFormTest, TheProgressWindowNamesTheDayDoneAndCountsDaysAndRaces) {
    ProgressWatcher watcher;
    FeedJvLink jvLink(feed(), clock);
    const FileRegistry registry(folder / "registry.ini");
    // A second session over the same home, with the watcher as its port, so the export's progress
    // reaches the watcher.
    Session watched(ProgramFolder(home()), jvLink, watcher, clock, registry);
    mainFormCreate(watched);
    // Exporting from 2026-11 covers both sample days, giving "2 / 2日" followed by the summary's
    // race count.
    writeStartCsv(watched, {2026, 11});
    const auto summary = csv1Click(watched, "KenshoAll");
    ASSERT_TRUE(summary && watcher.last);
    EXPECT_EQ(watcher.last->caption, "検証用CSV出力");
    // Days are exported side by side: the day done last is any of them.
    EXPECT_THAT(summary->days, ::testing::Contains(watcher.last->step));
    EXPECT_EQ(watcher.last->detail, "2 / 2日  " + std::to_string(summary->lines) + "レース");
    // The last state shows the bar full.
    EXPECT_EQ(watcher.last->position, watcher.last->maximum);

    QWidget main;
    main.resize(800, 500);
    // The watched state is drawn in a progress window over a plain parent and saved as a picture.
    TPrgrsForm progress(&main);
    progress.showState(*watcher.last);
    EXPECT_TRUE(progress.grab().toImage().save(
        QString::fromStdString((std::filesystem::temp_directory_path() / "zefa-csv-out-progress.png").string())));
}

} // namespace
} // namespace zefa
