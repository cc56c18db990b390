/*
 * A window that loads a verification CSV file picked from a combo, filters its races by period,
 * list selections and numeric ranges, simulates the bets, and shows totals, file contents, target
 * records and a balance chart on four tabs. file_ holds the loaded file and result_ the last
 * simulation. Loading a file resets both, so every grid and the chart fall back to their empty or
 * unfiltered views until the next simulation. Session calls run inside runCommand with the
 * session's user port. The window's place and size are read from the settings at construction and
 * written back on close.
 */
#include "ui/TCSVKenshoForm.h"

#include "app/CommandBoundary.h"
#include "app/ScreenFit.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "app/verify/SimulationCommands.h"
#include "jvdata/BetType.h"
#include "verify/SimulationChart.h"
#include "verify/SimulationGrids.h"
#include "ui/CellGridView.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDateTimeAxis>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QSaveFile>
#include <QScreen>
#include <QSpinBox>
#include <QTabWidget>
#include <QValueAxis>
#include <QVBoxLayout>

#include <cstdio>

namespace zefa {
namespace {

// Every filter list gets this fixed size, so the lists line up in one row.
constexpr int kListHeight = 112;
constexpr int kListWidth = 84;
// Captions of the three summary classes; each class also becomes one line series on the chart.
constexpr std::array<std::string_view, kSummaryClasses> kClassNames{"A", "A+B", "A+B+C"};
// Series colours, in the same class order as kClassNames.
constexpr std::array<QColor, kSummaryClasses> kClassColours{QColor(220, 0, 0), QColor(0, 90, 220), QColor(0, 150, 0)};
constexpr char kDateFormat[] = "yyyy/MM/dd";

// Right-aligns the number in at least six characters, so 42 becomes "    42"; 24 bytes hold any
// long long together with its sign and the terminator.
QString counted(long long number) {
    char text[24];
    std::snprintf(text, sizeof text, "%6lld", number);
    return QString::fromLatin1(text);
}

// Text that is not an eight-digit yyyyMMdd date gives an invalid QDate.
QDate dateOf(const std::string& yyyymmdd) { return QDate::fromString(QString::fromLatin1(yyyymmdd.c_str()), "yyyyMMdd"); }

std::string textOf(const QDate& date) { return date.toString("yyyyMMdd").toStdString(); }

// QSpinBox works with int, so the bounds and the value are narrowed to int.
QSpinBox* spinBox(NumberRange bounds, long long value) {
    auto* box = new QSpinBox;
    box->setRange(int(bounds.lowest), int(bounds.highest));
    box->setValue(int(value));
    return box;
}

// A list whose selection a right click clears.
QListWidget* filterList(std::span<const std::string_view> items, QAbstractItemView::SelectionMode mode) {
    auto* list = new QListWidget;
    for (std::string_view item : items) list->addItem(qtText(item));
    list->setSelectionMode(mode);
    list->setFixedSize(kListWidth, kListHeight);
    // With a custom context menu policy a right click emits customContextMenuRequested instead of
    // opening a menu; the connection below turns that signal into clearing the selection.
    list->setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(list, &QListWidget::customContextMenuRequested, list, [list] { list->clearSelection(); });
    return list;
}

// The stretch below the control keeps each caption at the top when controls of different heights
// share a row.
QWidget* captioned(std::string_view caption, QWidget* control) {
    auto* box = new QWidget;
    auto* layout = new QVBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);
    layout->addWidget(new QLabel(qtText(caption)));
    layout->addWidget(control);
    layout->addStretch();
    return box;
}

} // namespace

// The order of steps matters here: the grids and the chart show their empty views before any file
// is read, the file list is filled next, and placeOnScreen runs last so minimumSizeHint covers the
// finished layout.
TCSVKenshoForm::TCSVKenshoForm(Session& session, QWidget* parent) : QWidget(parent, Qt::Window), session_(session) {
    setObjectName("TCSVKenshoForm");
    setWindowTitle(qtText("CSV検証"));

    CSVCombo = new QComboBox;
    CSVCombo->setObjectName("CSVCombo");
    CSVCombo->setMinimumWidth(200);
    DataSuLabel = new QLabel;
    DataSuLabel->setObjectName("DataSuLabel");
    UnreadLabel = new QLabel;
    UnreadLabel->setObjectName("UnreadLabel");
    auto* fileRow = new QHBoxLayout;
    fileRow->addWidget(new QLabel(qtText("CSVファイル")));
    fileRow->addWidget(CSVCombo);
    fileRow->addWidget(new QLabel(qtText("CSVレース数")));
    fileRow->addWidget(DataSuLabel);
    fileRow->addWidget(new QLabel(qtText("読込不可行数")));
    fileRow->addWidget(UnreadLabel);
    fileRow->addStretch();

    summaryGrid_ = new CellGridView;
    summaryGrid_->setObjectName("SummaryGrid");
    fileGrid_ = new CellGridView;
    fileGrid_->setObjectName("FileGrid");
    resultGrid_ = new CellGridView;
    resultGrid_->setObjectName("ResultGrid");
    pages_ = new QTabWidget;
    pages_->addTab(summaryGrid_, qtText("集計結果"));
    pages_->addTab(fileGrid_, qtText("CSV内容"));
    pages_->addTab(resultGrid_, qtText("対象レコード"));
    // The chart page must be built before showChart is first called, because showChart reads
    // chartBetType_ and chartView_.
    pages_->addTab(buildChartPage(), qtText("収支グラフ"));

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(fileRow);
    layout->addWidget(buildFilters());
    layout->addWidget(pages_, 1);

    summaryGrid_->showGrid(emptySummaryGrid());
    fileGrid_->showGrid(simulationFileGrid(file_));
    resultGrid_->showGrid(simulationResultGrid(file_, {}));
    showChart();
    // activated fires only when the user picks an entry, so refilling the list or setting its
    // index from code never loads a file.
    connect(CSVCombo, &QComboBox::activated, this, &TCSVKenshoForm::csvReadBtnClick);
    makeDataListBtnClick();
    placeOnScreen();
}

QWidget* TCSVKenshoForm::buildFilters() {
    auto* box = new QGroupBox;
    auto* grid = new QGridLayout(box);

    DateTimePicker1 = new QDateEdit;
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker2 = new QDateEdit;
    DateTimePicker2->setObjectName("DateTimePicker2");
    for (QDateEdit* picker : {DateTimePicker1, DateTimePicker2}) {
        picker->setCalendarPopup(true);
        picker->setDisplayFormat(kDateFormat);
    }
    // The year count starts from the session's stored period, and the first date is derived from
    // it; the last date comes from the session alone.
    SpinEdit1 = spinBox(kPeriodYearBounds, kenshoPeriod(session_));
    SpinEdit1->setObjectName("SpinEdit1");
    DateTimePicker1->setDate(dateOf(periodFirstDate(session_, SpinEdit1->value())));
    DateTimePicker2->setDate(dateOf(periodLastDate(session_)));
    // Connected only after the initial values are set, so building the form does not write the
    // period back through spinEdit1Change.
    connect(SpinEdit1, &QSpinBox::valueChanged, this, &TCSVKenshoForm::spinEdit1Change);

    auto* period = new QHBoxLayout;
    period->addWidget(new QLabel(qtText("■採用ﾃﾞｰﾀ範囲")));
    period->addWidget(new QLabel(qtText("自")));
    period->addWidget(DateTimePicker1);
    period->addWidget(new QLabel(qtText("至")));
    period->addWidget(DateTimePicker2);
    period->addSpacing(16);
    period->addWidget(new QLabel(qtText("データ期間簡易変更")));
    period->addWidget(SpinEdit1);
    period->addWidget(new QLabel(qtText("年分")));
    period->addStretch();
    grid->addLayout(period, 0, 0, 1, 2);

    auto* lists = new QHBoxLayout;
    // Object names are indexed by each table's filter value, the same index used for listFilters_.
    const char* names[] = {"TrackCombo", "BabaCombo", "BashoCombo", "AgeCombo", "ClassCombo", "PositionCombo"};
    for (const ListFilterTable& table : listFilterTables()) {
        QListWidget* list = filterList(table.items, QAbstractItemView::MultiSelection);
        list->setObjectName(names[size_t(table.filter)]);
        // filters() reads each list back through this array, using the table's filter value as the
        // index.
        listFilters_[size_t(table.filter)] = list;
        lists->addWidget(captioned(table.caption, list));
    }
    // Single selection with row 0 chosen at the start; filters() treats a selected row 1 as
    // dropping skipped races.
    MiokuriCombo = filterList(kSkipFilterItems, QAbstractItemView::SingleSelection);
    MiokuriCombo->setObjectName("MiokuriCombo");
    MiokuriCombo->setCurrentRow(0);
    lists->addWidget(captioned("見送り", MiokuriCombo));
    lists->addStretch();
    grid->addLayout(lists, 1, 0);

    // The range boxes start from a default SimulationFilters, so they begin at the simulation's
    // own default ranges.
    KyoriEdit1 = spinBox(kDistanceFromBounds, SimulationFilters{}.distance.lowest);
    KyoriEdit2 = spinBox(kDistanceToBounds, SimulationFilters{}.distance.highest);
    TosuEdit1 = spinBox(kRunnerBounds, SimulationFilters{}.runners.lowest);
    TosuEdit2 = spinBox(kRunnerBounds, SimulationFilters{}.runners.highest);
    RaceEdit1 = spinBox(kRaceNumberBounds, SimulationFilters{}.raceNumber.lowest);
    RaceEdit2 = spinBox(kRaceNumberBounds, SimulationFilters{}.raceNumber.highest);
    for (auto [box, name] : {std::pair{KyoriEdit1, "KyoriEdit1"}, {KyoriEdit2, "KyoriEdit2"}, {TosuEdit1, "TosuEdit1"},
                             {TosuEdit2, "TosuEdit2"}, {RaceEdit1, "RaceEdit1"}, {RaceEdit2, "RaceEdit2"}})
        box->setObjectName(name);
    // Distances step by 100 metres.
    KyoriEdit1->setSingleStep(100), KyoriEdit2->setSingleStep(100);
    auto* ranges = new QGridLayout;
    const std::tuple<const char*, QSpinBox*, QSpinBox*, const char*> rangeRows[] = {
        {"距離", KyoriEdit1, KyoriEdit2, "m"}, {"頭数", TosuEdit1, TosuEdit2, ""}, {"レース", RaceEdit1, RaceEdit2, ""}};
    // Each row holds a caption, the from box, "～", the to box and a unit label.
    for (int row = 0; row < 3; ++row) {
        const auto& [caption, from, to, unit] = rangeRows[row];
        ranges->addWidget(new QLabel(qtText(caption)), row, 0);
        ranges->addWidget(from, row, 1);
        ranges->addWidget(new QLabel(qtText("～")), row, 2);
        ranges->addWidget(to, row, 3);
        ranges->addWidget(new QLabel(qtText(unit)), row, 4);
    }
    SimBtn = new QPushButton(qtText("集計"));
    SimBtn->setObjectName("SimBtn");
    connect(SimBtn, &QPushButton::clicked, this, &TCSVKenshoForm::simBtnClick);
    SearchDataSuLabel = new QLabel;
    SearchDataSuLabel->setObjectName("SearchDataSuLabel");
    ResultSuLabel = new QLabel;
    ResultSuLabel->setObjectName("ResultSuLabel");
    // The button sits below the three range rows and spans two columns.
    ranges->addWidget(SimBtn, 3, 0, 1, 2);
    ranges->addWidget(new QLabel(qtText("検索レース数")), 4, 0);
    ranges->addWidget(SearchDataSuLabel, 4, 1);
    ranges->addWidget(new QLabel(qtText("対象レース数")), 5, 0);
    ranges->addWidget(ResultSuLabel, 5, 1);
    grid->addLayout(ranges, 1, 1);
    return box;
}

QWidget* TCSVKenshoForm::buildChartPage() {
    auto* page = new QWidget;
    chartBetType_ = new QComboBox;
    chartBetType_->setObjectName("ChartBetType");
    for (const BetTypeRow& row : kBetTypes) chartBetType_->addItem(qtText(row.name));
    // Picking another bet type redraws the chart from the current file_ and result_.
    connect(chartBetType_, &QComboBox::currentIndexChanged, this, &TCSVKenshoForm::showChart);
    auto* save = new QPushButton(qtText("PNG保存"));
    save->setObjectName("ChartSaveBtn");
    connect(save, &QPushButton::clicked, this, &TCSVKenshoForm::chooseChartFile);
    chartView_ = new QChartView;
    chartView_->setObjectName("ChartView");
    chartView_->setRenderHint(QPainter::Antialiasing);

    auto* bar = new QHBoxLayout;
    bar->addWidget(new QLabel(qtText("馬券種別")));
    bar->addWidget(chartBetType_);
    bar->addWidget(save);
    bar->addStretch();
    auto* layout = new QVBoxLayout(page);
    layout->addLayout(bar);
    layout->addWidget(chartView_, 1);
    return page;
}

// The chosen name is kept so the same file stays selected after a refill. Signals are blocked
// while the combo is cleared and refilled, so its change signals do not fire. If the file is gone,
// findText returns -1 and the combo ends with no selection.
void TCSVKenshoForm::makeDataListBtnClick() {
    const QString chosen = CSVCombo->currentText();
    const QSignalBlocker quiet(CSVCombo);
    CSVCombo->clear();
    for (const std::string& name : zefa::makeDataListBtnClick(session_)) CSVCombo->addItem(qtText(name));
    CSVCombo->setCurrentIndex(CSVCombo->findText(chosen));
}

void TCSVKenshoForm::csvReadBtnClick() {
    // Both are reset first, so a read that fails leaves an empty file and no targets from an
    // earlier simulation.
    file_ = {};
    result_ = {};
    // There is no early return, so the wait cursor set here is always restored at the end.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    runCommand(session_.port, [&] {
        if (auto read = zefa::csvReadBtnClick(session_, coreText(CSVCombo->currentText()))) file_ = std::move(*read);
    });
    fileGrid_->showGrid(simulationFileGrid(file_));
    // The figures of an earlier file go with it.
    resultGrid_->showGrid(simulationResultGrid(file_, {}));
    summaryGrid_->showGrid(emptySummaryGrid());
    SearchDataSuLabel->clear();
    ResultSuLabel->clear();
    showChart();
    // The counts come from file_, which is still empty if the read failed.
    DataSuLabel->setText(counted(file_.lineCount()));
    UnreadLabel->setText(counted(file_.unreadableLines));
    QApplication::restoreOverrideCursor();
}

// Turns the widgets on show into a filter set: the dates become yyyyMMdd text, each selected list
// row is passed to select under its table's filter, and the spin boxes give the from-to ranges.
SimulationFilters TCSVKenshoForm::filters() const {
    SimulationFilters chosen;
    chosen.firstDate = textOf(DateTimePicker1->date());
    chosen.lastDate = textOf(DateTimePicker2->date());
    for (const ListFilterTable& table : listFilterTables()) {
        const QListWidget* list = listFilters_[size_t(table.filter)];
        for (int row = 0; row < list->count(); ++row)
            if (list->item(row)->isSelected()) chosen.select(table.filter, row);
    }
    // Only a selected row 1 drops skipped races; any other row, or no selection at all, leaves
    // dropSkipped false.
    chosen.dropSkipped = MiokuriCombo->item(1)->isSelected();
    chosen.distance = {KyoriEdit1->value(), KyoriEdit2->value()};
    chosen.runners = {TosuEdit1->value(), TosuEdit2->value()};
    chosen.raceNumber = {RaceEdit1->value(), RaceEdit2->value()};
    return chosen;
}

// Runs the simulation over the loaded file_ with the current filters and refreshes the totals, the
// target records, both counters and the chart from the result.
void TCSVKenshoForm::simBtnClick() {
    SearchDataSuLabel->clear();
    ResultSuLabel->clear();
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The button stays disabled for the whole run.
    SimBtn->setEnabled(false);
    result_ = simulate(file_, filters());
    summaryGrid_->showGrid(summaryGrid(result_.totals));
    resultGrid_->showGrid(simulationResultGrid(file_, result_.targets));
    SearchDataSuLabel->setText(counted(result_.searched));
    ResultSuLabel->setText(counted(int(result_.targets.size())));
    showChart();
    SimBtn->setEnabled(true);
    QApplication::restoreOverrideCursor();
}

// The new year count is stored through the session first, and the first date is then recomputed
// from it; the last date is left as it is.
void TCSVKenshoForm::spinEdit1Change(int years) {
    runCommand(session_.port, [&] { zefa::spinEdit1Change(session_, years); });
    DateTimePicker1->setDate(dateOf(periodFirstDate(session_, years)));
}

void TCSVKenshoForm::showChart() {
    // currentIndex is -1 when nothing is selected; std::max turns that into 0, the first bet type.
    const int betType = std::max(0, chartBetType_->currentIndex());
    const SimulationChart data = simulationChart(file_, result_.targets, betType);
    auto* chart = new QChart;
    chart->setTitle(qtText(std::string(kBetTypes[size_t(betType)].name) + "　収支の推移（回収額－投資額）"));
    auto* days = new QDateTimeAxis;
    days->setFormat(kDateFormat);
    auto* yen = new QValueAxis;
    yen->setLabelFormat("%d");
    yen->setTitleText(qtText("円"));
    chart->addAxis(days, Qt::AlignBottom);
    chart->addAxis(yen, Qt::AlignLeft);
    // Both bounds start at 0, so the yen axis always includes zero.
    long long lowest = 0, highest = 0;
    for (int k = 0; k < kSummaryClasses; ++k) {
        auto* series = new QLineSeries;
        series->setName(qtText(kClassNames[size_t(k)]));
        series->setColor(kClassColours[size_t(k)]);
        for (const BalancePoint& point : data.points) {
            const long long value = point.balance[size_t(k)];
            // The x value is the date's local midnight in milliseconds since the epoch, the unit
            // QDateTimeAxis works in.
            series->append(double(dateOf(point.date).startOfDay().toMSecsSinceEpoch()), double(value));
            lowest = std::min(lowest, value), highest = std::max(highest, value);
        }
        chart->addSeries(series);
        series->attachAxis(days);
        series->attachAxis(yen);
    }
    if (!data.points.empty()) {
        const QDate first = dateOf(data.points.front().date), last = dateOf(data.points.back().date);
        // When all points share one date, the range is widened by a day so the date axis never has
        // zero width.
        days->setRange(first.startOfDay(), (last > first ? last : first.addDays(1)).startOfDay());
    }
    // With no points, lowest and highest both stay 0 and the range becomes 0 to 1, so the axis is
    // never empty.
    yen->setRange(double(lowest), double(std::max(highest, lowest + 1)));
    yen->applyNiceNumbers();
    // setChart releases ownership of the previous chart, so it is deleted here, only after the new
    // chart has been set.
    QChart* previous = chartView_->chart();
    chartView_->setChart(chart);
    delete previous;
}

bool TCSVKenshoForm::saveChartPng(const QString& file) {
    QSaveFile out(file);
    // QSaveFile writes to a temporary file and replaces the target only on commit. A failed open,
    // grab or save therefore skips the commit and leaves any existing file untouched.
    return out.open(QIODevice::WriteOnly) && chartView_->grab().save(&out, "PNG") && out.commit();
}

void TCSVKenshoForm::chooseChartFile() {
    const QString file = QFileDialog::getSaveFileName(this, qtText("グラフの保存"), qtText("収支グラフ.png"), "PNG (*.png)");
    // An empty name means the user cancelled the dialog.
    if (file.isEmpty()) return;
    // A failed save is reported through the session's user port, with the file name in the
    // message.
    if (!saveChartPng(file)) session_.port.information("グラフを保存できません：" + coreText(file));
}

void TCSVKenshoForm::placeOnScreen() {
    // The stored top and left pick the screen; if no screen lies at that point, the primary screen
    // is used. If there is no screen at all, the stored size serves as the area. placedOnScreen
    // combines the stored placement, the area and the form's minimum size into the placement that
    // is applied.
    const WindowPlacement stored{session_.settings.readInt(Setting::CSVKenshoFormTop), session_.settings.readInt(Setting::CSVKenshoFormLeft),
                                 session_.settings.readInt(Setting::CSVKenshoFormWidth),
                                 session_.settings.readInt(Setting::CSVKenshoFormHeight)};
    const QScreen* screen = QGuiApplication::screenAt(QPoint(stored.left, stored.top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, stored.width, stored.height);
    const QSize minimum = minimumSizeHint();
    const WindowPlacement placed = placedOnScreen(stored, {area.left(), area.top(), area.width(), area.height()},
                                                  minimum.width(), minimum.height());
    move(placed.left, placed.top);
    resize(placed.width, placed.height);
}

void TCSVKenshoForm::closeEvent(QCloseEvent* event) {
    runCommand(session_.port, [&] {
        // y is stored as the top and x as the left, the same keys placeOnScreen reads.
        session_.settings.writeInts({{Setting::CSVKenshoFormTop, y()},
                                     {Setting::CSVKenshoFormLeft, x()},
                                     {Setting::CSVKenshoFormWidth, width()},
                                     {Setting::CSVKenshoFormHeight, height()}});
    });
    event->accept();
}

} // namespace zefa
