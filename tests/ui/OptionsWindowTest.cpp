/*
 * Tests the options window TOzGetTimeForm. Each page is shown with nothing cut, and a picture of
 * every page goes to a temporary folder. The tests check how stored values load and clamp, and
 * what OK writes. Cancel writes nothing, yet the window's place is still kept. The main window's
 * quick buttons and menu item open the right page, and OK re-shows the chosen race with its new
 * axis. SetUp runs mainFormCreate over the session before each test. Controls are found by object
 * name, mostly "Section/Key" after the setting they hold, and stored() rereads zefa.ini on each
 * call, so it sees only what is already written.
 */
#include "app/Session.h"
#include "app/Startup.h"
#include "sample/SampleData.h"
#include "ui/BetGridView.h"
#include "ui/QtText.h"
#include "store/IniText.h"
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/StartupFixture.h"
#include "ui/TMainForm.h"
#include "ui/QtTranslations.h"
#include "ui/TOzGetTimeForm.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>

namespace zefa {
namespace {

using test::application;

// Source literals are UTF-8, so captions and page names are converted with fromUtf8 before they
// are compared with widget texts.
QString qt(const char* utf8) { return QString::fromUtf8(utf8); }

class OptionsWindowTest : public ::testing::Test, protected test::StartupFixture {
protected:
    void SetUp() override {
        application();
        mainFormCreate(session());
    }
    // A missing file reads as empty text, so both a missing file and a missing key give nullopt.
    std::optional<std::string> stored(std::string_view section, std::string_view key) {
        return IniText(readFileIfExists(home() / "zefa.ini").value_or("")).value(section, key);
    }
    // A failed lookup records a failure that names the object and still returns the result of the
    // lookup.
    template <class T> static T* control(QWidget& form, const char* name) {
        T* found = form.findChild<T*>(qt(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    // The first push button whose caption matches exactly is returned.
    static QPushButton* button(QWidget& form, const char* caption) {
        for (QPushButton* b : form.findChildren<QPushButton*>())
            if (b->text() == qt(caption)) return b;
        ADD_FAILURE() << caption;
        return nullptr;
    }
};

TEST_F(OptionsWindowTest, EveryPageIsShownWithNothingCutAndSavedAsAPicture) {
    installJapaneseQtTexts(application()); // the buttons as the program shows them
    TOzGetTimeForm form(session(), kOptionsMenuCaption, nullptr);
    form.show();
    auto* pages = control<QTabWidget>(form, "PageControl");
    const QStringList expected{qt("ｵｯｽﾞ取得時刻"),   qt("結果取得時刻"), qt("初期投資金額"),
                               qt("消し馬設定"),     qt("見送りﾚｰｽ条件"), qt("見送り競馬場条件"),
                               qt("勝負期待度条件"), qt("買い目設定"),   qt("軸馬変更設定")};
    // There are nine pages, and each index must match the order of the expected list.
    ASSERT_EQ(pages->count(), expected.size());
    EXPECT_EQ(form.windowTitle(), qt("各種設定"));

    const auto folder = std::filesystem::temp_directory_path() / "zefa-options-window";
    std::filesystem::create_directories(folder);
    for (int i = 0; i < pages->count(); ++i) {
        EXPECT_EQ(pages->tabText(i), expected[i]);
        pages->setCurrentIndex(i);
        QApplication::processEvents();
        QWidget* page = pages->widget(i);
        // Every text as wide as it needs: none is cut.
        for (QWidget* shown : page->findChildren<QWidget*>()) {
            // Only visible widgets that show text are measured; layouts, frames and hidden
            // controls are skipped.
            if (!shown->isVisible() || !(qobject_cast<QLabel*>(shown) || qobject_cast<QAbstractButton*>(shown) ||
                                         qobject_cast<QComboBox*>(shown) || qobject_cast<QSpinBox*>(shown)))
                continue;
            // A widget narrower than its size hint shows its text cut off.
            EXPECT_GE(shown->width(), shown->sizeHint().width()) << pages->tabText(i).toStdString() << " " << shown->objectName().toStdString();
        }
        const auto file = folder / ("page" + std::to_string(i) + ".png");
        // grab renders the whole dialog with the current page in front, so each file shows a
        // different page.
        EXPECT_TRUE(form.grab().save(QString::fromStdString(file.string())));
    }
    auto* venues = control<QListWidget>(form, "VenueList");
    // Index 5 is the venue page of the expected list; a scroll-bar maximum of 0 means that all ten
    // venues show without scrolling.
    pages->setCurrentIndex(5);
    QApplication::processEvents();
    EXPECT_EQ(venues->count(), 10);
    EXPECT_EQ(venues->verticalScrollBar()->maximum(), 0);
    // reject closes the dialog without writing the settings.
    form.reject();
}

TEST_F(OptionsWindowTest, ShowsTheStoredValuesAndOkWritesWhatTheControlsHold) {
    // The stored time 2599 and the amount 50 lie outside what the controls accept, and the keys
    // under [Option] set a combo, a radio group and the sixth venue.
    saveFileWhole(home() / "zefa.ini",
                  "[Time]\r\nFirst=2599\r\nAutoOzGet=0\r\n[KaimeSet]\r\nDefaultAmount=50\r\n[Option]\r\nKeshi2CK=3\r\nJikuChange=4\r\n"
                  "BashoMiokuri6=1\r\n");
    TOzGetTimeForm form(session(), kOptionsMenuCaption, nullptr);
    // The expected results are: stored time 2599 shows as 9:45, AutoOzGet 0 shows as 3, and amount
    // 50 shows as 100.
    EXPECT_EQ(control<QSpinBox>(form, "Time/First.hour")->value(), 9);
    EXPECT_EQ(control<QSpinBox>(form, "Time/First.minute")->value(), 45);
    EXPECT_EQ(control<QSpinBox>(form, "Time/AutoOzGet")->value(), 3);
    EXPECT_EQ(control<QSpinBox>(form, "KaimeSet/DefaultAmount")->value(), 100);
    EXPECT_EQ(control<QComboBox>(form, "Option/Keshi2CK")->currentText(), "8");
    EXPECT_TRUE(control<QGroupBox>(form, "Option/JikuChange")->findChildren<QRadioButton*>()[4]->isChecked());
    EXPECT_EQ(control<QListWidget>(form, "VenueList")->item(5)->checkState(), Qt::Checked);

    control<QSpinBox>(form, "KaimeSet/DefaultAmount")->setValue(2000);
    // QSpinBox clamps to its range. Setting 2000 first proves that 50 is lifted to 100 rather than
    // being left unchanged.
    control<QSpinBox>(form, "KaimeSet/DefaultAmount")->setValue(50);
    EXPECT_EQ(control<QSpinBox>(form, "KaimeSet/DefaultAmount")->value(), 100);
    control<QSpinBox>(form, "Time/AutoRdataGet")->setValue(0);
    // Zero is below this box's lowest value, so the box holds 5.
    EXPECT_EQ(control<QSpinBox>(form, "Time/AutoRdataGet")->value(), 5);
    button(form, "9:00")->click();
    EXPECT_EQ(control<QSpinBox>(form, "Time/First.hour")->value(), 9);
    EXPECT_EQ(control<QSpinBox>(form, "Time/First.minute")->value(), 0);
    control<QSpinBox>(form, "Time/First.minute")->setValue(59);
    control<QSpinBox>(form, "Time/First.hour")->setValue(10);
    control<QCheckBox>(form, "Option/miokuri5")->setChecked(true);
    // "全選択" checks every venue, so BashoMiokuri1 is written as 1 on OK.
    button(form, "全選択")->click();
    control<QGroupBox>(form, "Option/MultiHyokaJiku")->findChildren<QRadioButton*>()[1]->click();
    control<QComboBox>(form, "Option/MiokuriTosu")->setCurrentIndex(2);
    // This combo writes its key as soon as it changes, while the check box set just before waits
    // for OK.
    EXPECT_EQ(stored("Option", "MiokuriTosu"), "2"); // at once
    EXPECT_EQ(stored("Option", "miokuri5"), std::nullopt);

    form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    // The time is stored as hours × 100 + minutes: 10:59 becomes 1059.
    EXPECT_EQ(stored("Time", "First"), "1059");
    EXPECT_EQ(stored("Time", "AutoOzGet"), "3");
    EXPECT_EQ(stored("Time", "AutoRdataGet"), "5");
    EXPECT_EQ(stored("KaimeSet", "DefaultAmount"), "100");
    EXPECT_EQ(stored("Option", "miokuri5"), "1");
    EXPECT_EQ(stored("Option", "BashoMiokuri1"), "1");
    EXPECT_EQ(stored("Option", "MultiHyokaJiku"), "1");
    // Untouched controls write back what they loaded: the radio group set from JikuChange=4 writes
    // 4.
    EXPECT_EQ(stored("Option", "JikuChange"), "4");
}

TEST_F(OptionsWindowTest, CancelWritesNothingAndTheWindowKeepsItsPlace) {
    saveFileWhole(home() / "zefa.ini", "[OzGetTimeFormlocate]\r\ntop=200\r\nleft=300\r\n");
    {
        TOzGetTimeForm form(session(), kOptionsMenuCaption, nullptr);
        // The stored place gives left as x and top as y, so the window opens at (300, 200).
        EXPECT_EQ(form.pos(), QPoint(300, 200));
        EXPECT_EQ(control<QSpinBox>(form, "Time/AutoOzGet")->value(), 10); // building the window changes nothing
        control<QCheckBox>(form, "Option/Keshi1")->setChecked(true);
        control<QSpinBox>(form, "Time/AutoRdataGet")->setValue(30);
        form.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
        EXPECT_EQ(stored("Option", "Keshi1"), std::nullopt);
        EXPECT_EQ(stored("Time", "AutoRdataGet"), std::nullopt);
        // The move comes after Cancel, and destroying the form writes the new place even though
        // nothing else was kept.
        form.move(320, 210);
    }
    EXPECT_EQ(stored("OzGetTimeFormlocate", "top"), "210");
    EXPECT_EQ(stored("OzGetTimeFormlocate", "left"), "320");
}

TEST_F(OptionsWindowTest, TheMenuItemAndEachQuickSettingsButtonOpenTheirPage) {
    TMainForm window(session());
    const std::pair<const char*, const char*> cases[] = {
        {"消し馬", "消し馬設定"}, {"見送りﾚｰｽ", "見送りﾚｰｽ条件"}, {"買い目", "買い目設定"}, {"軸馬変更", "軸馬変更設定"}};
    QString shownPage;
    // Clicking blocks inside the modal dialog's event loop, so a zero timer set before the click
    // fires inside that loop. It reads the tab in front and rejects the dialog, and the click then
    // returns.
    const auto readPageAndClose = [&] {
        QTimer::singleShot(0, [&] {
            auto* form = qobject_cast<TOzGetTimeForm*>(QApplication::activeModalWidget());
            ASSERT_NE(form, nullptr);
            auto* pages = form->findChild<QTabWidget*>("PageControl");
            shownPage = pages->tabText(pages->currentIndex());
            form->reject();
        });
    };
    for (const auto& [caption, page] : cases) {
        QToolButton* opener = nullptr;
        // Quick-settings buttons are searched for under Panel7 by caption, and the last match is
        // kept.
        for (QToolButton* b : window.findChild<QFrame*>("Panel7")->findChildren<QToolButton*>())
            if (b->text() == qt(caption)) opener = b;
        ASSERT_NE(opener, nullptr) << caption;
        readPageAndClose();
        opener->click();
        EXPECT_EQ(shownPage, qt(page)) << caption;
    }
    QAction* item = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        for (QAction* action : menu->menu() ? menu->menu()->actions() : QList<QAction*>{})
            if (action->text() == qt("各種設定(&T)")) item = action;
    ASSERT_NE(item, nullptr);
    readPageAndClose();
    item->trigger();
    // The menu item opens the first page, while each quick button opens its own page.
    EXPECT_EQ(shownPage, qt("ｵｯｽﾞ取得時刻"));
}

TEST_F(OptionsWindowTest, OkShowsTheRaceOnShowWithItsNewAxis) {
    const SampleSummary made = makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
    clock.set({2026, 12, 20, 12, 0, 0});
    TMainForm window(session());
    ASSERT_TRUE(window.chooseDay(qtText(made.days.front())));
    const auto& races = session().raceList;
    // If "中山 7R" is missing, slot equals the list size, and chooseRace is then expected to fail
    // the assert.
    const int slot = int(std::find(races.begin(), races.end(), "中山 7R") - races.begin());
    ASSERT_TRUE(window.chooseRace(slot));
    // The rows are copied before the dialog runs, so the comparison after OK sees the old bets.
    const auto before = session().betLists[size_t(BetType::Trifecta)].rows;

    QTimer::singleShot(0, [&] {
        auto* form = qobject_cast<TOzGetTimeForm*>(QApplication::activeModalWidget());
        ASSERT_NE(form, nullptr);
        // The radio index is the value written: index 6 stores "6", just as JikuChange=4 checked
        // index 4 in an earlier test.
        form->findChild<QGroupBox*>("Option/JikuChange")->findChildren<QRadioButton*>()[6]->click(); // "A"
        form->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
    });
    for (QToolButton* b : window.findChild<QFrame*>("Panel7")->findChildren<QToolButton*>())
        if (b->text() == qt("軸馬変更")) b->click();

    EXPECT_EQ(stored("Option", "JikuChange"), "6");
    // The race chosen before the dialog stays chosen, and its bet lists are rebuilt with the new
    // axis.
    EXPECT_EQ(session().selectedRaceSlot, slot);
    const BetList& trifecta = session().betLists[size_t(BetType::Trifecta)];
    EXPECT_NE(trifecta.rows, before);
    // The grid on show has one model row per data row of the rebuilt trifecta list.
    EXPECT_EQ(window.findChild<BetGridView*>("StringGrid34")->model()->rowCount(), trifecta.dataRows());
}

} // namespace
} // namespace zefa
