/*
 * Widget tests of TCSVKenshoForm over a startup fixture whose CSV folder holds two files:
 * KenshoAll, ten race days made from the sample, and Damaged, one good race line followed by one
 * that cannot be read. choose() selects a file by name and emits activated, as a user's pick
 * would. SimBtn then counts the target races under the chosen filters. The tests check these
 * counts, the filters, the period setting, the chart and its PNG, the window's kept size, and that
 * the main window's menu opens a single form.
 */
#include "store/WholeFile.h"
#include "support/QtApplication.h"
#include "support/SimulationCsvLines.h"
#include "support/StartupFixture.h"
#include "ui/CellGridView.h"
#include "ui/TCSVKenshoForm.h"
#include "ui/TMainForm.h"

#include <QChart>
#include <QChartView>
#include <QComboBox>
#include <QDateEdit>
#include <QImage>
#include <QLabel>
#include <QLineSeries>
#include <QMenu>
#include <QMenuBar>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace zefa {
namespace {

// Ten race days of the sample file's 24 races, three days apart, up to the fixture's today (2024-01-06).
std::string tenDaysOfSample() {
    const auto sample = readFileIfExists(ZEFA_TEST_DATA "/simulation/KenshoSample.csv");
    std::vector<std::string> days;
    // Counting day from 9 down to 0 gives dates from 2023-12-10 to 2024-01-06, oldest first, so
    // the file holds 10 × 24 = 240 race lines.
    for (int day = 9; day >= 0; --day)
        days.push_back(formatDateTime(addDays({2024, 1, 6}, -3 * day), "yyyy年mm月dd日"));
    return test::repeatedOverDays(*sample, days);
}

class CSVKenshoFormTest : public ::testing::Test {
protected:
    CSVKenshoFormTest() {
        test::application();
        const auto csv = fixture.session().folder.csv();
        std::filesystem::create_directories(csv);
        saveFileWhole(csv / "KenshoAll.csv", tenDaysOfSample());
        // The stray quote inside "a"b" makes the last line unreadable, leaving exactly one counted
        // line.
        saveFileWhole(csv / "Damaged.csv", test::csvFileText({test::CsvRace{}}) + "\"a\"b\"\r\n");
    }

    template <class Widget>
    Widget* child(TCSVKenshoForm& form, const char* name) {
        auto* found = form.findChild<Widget*>(name);
        EXPECT_NE(found, nullptr) << name;
        return found;
    }

    void choose(TCSVKenshoForm& form, const char* name) {
        auto* combo = child<QComboBox>(form, "CSVCombo");
        combo->setCurrentText(QString::fromUtf8(name));
        // setCurrentText does not emit activated, which only a user's choice sends, so it is
        // emitted here.
        emit combo->activated(combo->currentIndex());
    }

    // Screenshots go to $ZEFA_SCREENSHOTS when it is set.
    static void screenshot(QWidget& window, const char* name) {
        if (const char* folder = std::getenv("ZEFA_SCREENSHOTS")) window.grab().save(QString(folder) + "/" + name);
    }

    test::StartupFixture fixture;
};

TEST_F(CSVKenshoFormTest, ChoosingAFileShowsItAndTheFiltersDecideTheTargets) {
    TCSVKenshoForm form(fixture.session(), nullptr);
    auto* combo = child<QComboBox>(form, "CSVCombo");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "KenshoAll");
    choose(form, "KenshoAll");
    // The file view shows 241 rows, against the 240 race lines the search counts below.
    EXPECT_EQ(child<QLabel>(form, "DataSuLabel")->text(), "   241");
    EXPECT_EQ(child<CellGridView>(form, "FileGrid")->model()->rowCount(), 241);
    EXPECT_EQ(child<CellGridView>(form, "FileGrid")->model()->columnCount(), 145);

    child<QPushButton>(form, "SimBtn")->click();
    EXPECT_EQ(child<QLabel>(form, "SearchDataSuLabel")->text(), "   240");
    EXPECT_EQ(child<QLabel>(form, "ResultSuLabel")->text(), "   240");
    EXPECT_EQ(child<CellGridView>(form, "ResultGrid")->model()->columnCount(), 55);

    auto* track = child<QListWidget>(form, "TrackCombo");
    auto* going = child<QListWidget>(form, "BabaCombo");
    track->item(0)->setSelected(true); // 芝
    going->item(2)->setSelected(true); // 重: the sample's turf going
    child<QListWidget>(form, "MiokuriCombo")->item(1)->setSelected(true);
    child<QPushButton>(form, "SimBtn")->click();
    const int turf = child<QLabel>(form, "ResultSuLabel")->text().trimmed().toInt();
    EXPECT_GT(turf, 0);
    EXPECT_LT(turf, 240);
    auto* results = child<CellGridView>(form, "ResultGrid");
    // One header row plus a row per result; every result must be turf and none may be 見送り.
    ASSERT_EQ(results->model()->rowCount(), turf + 1);
    for (int row = 1; row <= turf; ++row) {
        EXPECT_TRUE(results->text(row, 4).startsWith(QString::fromUtf8("芝"))) << row;
        EXPECT_NE(results->text(row, 10), QString::fromUtf8("見送り")) << row;
    }
    form.resize(1200, 760);
    form.show();
    screenshot(form, "csv-kensho-summary.png");

    // A context-menu request stands in for the right click that empties the list.
    emit track->customContextMenuRequested({});
    EXPECT_TRUE(track->selectedItems().isEmpty()) << "a right click clears the list";
}

TEST_F(CSVKenshoFormTest, ThePeriodInYearsMovesTheFirstDateAndIsKept) {
    TCSVKenshoForm form(fixture.session(), nullptr);
    auto* first = child<QDateEdit>(form, "DateTimePicker1");
    // The first date starts a year before the fixture's today; a period of 3 moves it to
    // 2021-01-06 and stores 3.
    EXPECT_EQ(first->date(), QDate(2023, 1, 6));
    EXPECT_EQ(child<QDateEdit>(form, "DateTimePicker2")->date(), QDate(2024, 1, 6));
    child<QSpinBox>(form, "SpinEdit1")->setValue(3);
    EXPECT_EQ(first->date(), QDate(2021, 1, 6));
    EXPECT_EQ(fixture.session().settings.readInt(Setting::KenshoPeriod), 3);

    choose(form, "KenshoAll");
    first->setDate(QDate(2024, 1, 1));
    child<QPushButton>(form, "SimBtn")->click();
    // From 2024-01-01 only 2024-01-03 and 2024-01-06 remain, giving 2 × 24 = 48 lines.
    EXPECT_EQ(child<QLabel>(form, "SearchDataSuLabel")->text(), "    48") << "two race days from 2024/01/01 on";
}

TEST_F(CSVKenshoFormTest, ADamagedFileIsToldAndItsCountedLinesStillAddUp) {
    TCSVKenshoForm form(fixture.session(), nullptr);
    choose(form, "Damaged");
    EXPECT_EQ(child<QLabel>(form, "UnreadLabel")->text(), "     1");
    EXPECT_EQ(fixture.port.texts(ScriptedUserPort::Kind::Information).back(),
              "読み込めない行が1行ありました。これらの行は集計に含めません。");
    child<QPushButton>(form, "SimBtn")->click();
    EXPECT_EQ(child<QLabel>(form, "ResultSuLabel")->text(), "     1");

    std::filesystem::remove(fixture.session().folder.csv() / "Damaged.csv");
    saveFileWhole(fixture.session().folder.csv() / "New.csv", "");
    // Reloads the list from the folder, so Damaged is gone and New appears.
    form.makeDataListBtnClick();
    auto* combo = child<QComboBox>(form, "CSVCombo");
    ASSERT_EQ(combo->count(), 2);
    EXPECT_EQ(combo->itemText(1), "New");
    choose(form, "New");
    // An empty file counts zero lines and clears the earlier file's result count, summary and
    // chart.
    EXPECT_EQ(child<QLabel>(form, "DataSuLabel")->text(), "     0");
    EXPECT_EQ(child<QLabel>(form, "ResultSuLabel")->text(), "") << "the figures of the earlier file are gone";
    EXPECT_EQ(child<CellGridView>(form, "SummaryGrid")->text(1, 1), "");
    EXPECT_EQ(static_cast<QLineSeries*>(child<QChartView>(form, "ChartView")->chart()->series()[0])->count(), 0);
}

TEST_F(CSVKenshoFormTest, TheChartDrawsEachClassAndSavesAsPng) {
    TCSVKenshoForm form(fixture.session(), nullptr);
    choose(form, "KenshoAll");
    child<QPushButton>(form, "SimBtn")->click();
    auto* view = child<QChartView>(form, "ChartView");
    auto series = view->chart()->series();
    ASSERT_EQ(series.size(), 3);
    EXPECT_EQ(series[0]->name(), "A");
    // There are three series, the first named A; the third holds one point for each of the ten
    // days.
    EXPECT_EQ(static_cast<QLineSeries*>(series[2])->count(), 10) << "a point per race day";
    // Index 7 picks 3連単, which the chart's title then starts with.
    child<QComboBox>(form, "ChartBetType")->setCurrentIndex(7);
    EXPECT_TRUE(view->chart()->title().startsWith(QString::fromUtf8("３連単")));

    form.resize(1200, 760);
    form.show();
    auto* pages = form.findChild<QTabWidget*>();
    const char* shots[] = {"csv-kensho-summary.png", "csv-kensho-file.png", "csv-kensho-targets.png", "csv-kensho-chart.png"};
    // Each tab is brought to the front and captured under its own name, when screenshots are asked
    // for.
    for (int page = 0; page < pages->count(); ++page) {
        pages->setCurrentIndex(page);
        screenshot(form, shots[page]);
    }
    test::TempFolder folder;
    const QString png = QString::fromStdString((folder / "chart.png").string());
    ASSERT_TRUE(form.saveChartPng(png));
    EXPECT_FALSE(QImage(png).isNull());
    // Saving into a folder that does not exist reports failure rather than making the folder.
    EXPECT_FALSE(form.saveChartPng(QString::fromStdString((folder / "no-folder" / "chart.png").string())));
}

TEST_F(CSVKenshoFormTest, ThePlaceIsKeptWhenTheWindowCloses) {
    {
        TCSVKenshoForm form(fixture.session(), nullptr);
        form.show();
        form.move(120, 80);
        form.resize(1000, 640);
        form.close();
    }
    EXPECT_EQ(fixture.session().settings.readInt(Setting::CSVKenshoFormWidth), 1000);
    EXPECT_EQ(fixture.session().settings.readInt(Setting::CSVKenshoFormHeight), 640);
    TCSVKenshoForm again(fixture.session(), nullptr);
    EXPECT_EQ(again.size(), QSize(1000, 640));
}

TEST_F(CSVKenshoFormTest, TheMainWindowOpensOneWindowFromItsMenu) {
    TMainForm window(fixture.session());
    QAction* item = nullptr;
    for (QAction* menu : window.menuBar()->actions())
        if (menu->text() == QString::fromUtf8("資料"))
            for (QAction* entry : menu->menu()->actions())
                if (entry->text() == QString::fromUtf8("CSV検証")) item = entry;
    ASSERT_NE(item, nullptr);
    // Two triggers must still leave one visible, modeless form as the main window's child.
    item->trigger();
    item->trigger();
    const auto opened = window.findChildren<TCSVKenshoForm*>();
    ASSERT_EQ(opened.size(), 1);
    EXPECT_TRUE(opened[0]->isVisible());
    EXPECT_FALSE(opened[0]->isModal());
    EXPECT_TRUE(fixture.port.texts(ScriptedUserPort::Kind::Information).empty()) << "no 'not available' message";
}

} // namespace
} // namespace zefa
