/*
 * A modal dialog that computes popularity-rank statistics from a from-year, a field-size choice
 * and an odds rank picked with radio buttons, then shows the counts in a grid whose columns are at
 * least kCellWidth wide. tKButton1Click passes the session a watch: one callback shows progress
 * counters and the current race, and the other reports cancelRequested_. calculating_ and
 * cancelRequested_ are shared with done, so closing the dialog during a run asks that run to stop.
 * The clipboard button hands the grid on show to the session.
 */
#include "ui/TFukuKenshoForm.h"

#include "app/CommandBoundary.h"
#include "app/Session.h"
#include "app/verify/PlaceStatsCommands.h"
#include "ui/CellGridView.h"
#include "ui/DisplayFonts.h"
#include "ui/QtText.h"
#include "verify/PlaceStatsGrid.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>

namespace zefa {
namespace {

constexpr int kHeadingSize = 14;
constexpr int kCellWidth = 52; // "100.00" and "18人気" with room to spare

} // namespace

TFukuKenshoForm::TFukuKenshoForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("TFukuKenshoForm");
    setWindowTitle(qtText("複勝出現率"));
    setModal(true);

    auto* heading = new QLabel(qtText("人気と勝率、連対率、複勝率の関係を調べよう！"));
    heading->setObjectName("Heading");
    heading->setFont(displayFont(kHeadingSize, true));

    SpinEdit1 = new QSpinBox;
    SpinEdit1->setObjectName("SpinEdit1");
    SpinEdit1->setRange(kFirstFromYear, kLastFromYear);
    SpinEdit1->setValue(kInitialFromYear);
    TosuCombo = new QComboBox;
    TosuCombo->setObjectName("TosuCombo");
    for (const std::string_view item : kFieldSizeItems) TosuCombo->addItem(qtText(item));

    auto* ranks = new QGroupBox(qtText("オッズ種類"));
    ranks->setObjectName("RadioGroup1");
    auto* rankRow = new QHBoxLayout(ranks);
    RadioGroup1 = new QButtonGroup(this);
    for (const PlaceRankRow& row : placeRankRows()) {
        auto* item = new QRadioButton(qtText(row.name));
        // Button ids are the rank values, so checkedId converts straight back to a PlaceRank in
        // tKButton1Click.
        RadioGroup1->addButton(item, int(row.rank));
        rankRow->addWidget(item);
    }
    RadioGroup1->button(int(kDefaultPlaceRank))->setChecked(true);

    TKButton1 = new QPushButton(qtText("計算"));
    TKButton1->setObjectName("TKButton1");
    ClipBtn1 = new QPushButton(qtText("ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ"));
    ClipBtn1->setObjectName("ClipBtn1");
    ClipBtn1->setToolTip(qtText("指数表の内容をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰします"));
    connect(TKButton1, &QPushButton::clicked, this, &TFukuKenshoForm::tKButton1Click);
    connect(ClipBtn1, &QPushButton::clicked, this, &TFukuKenshoForm::clipBtn1Click);

    Label3Dj21 = new QLabel(qtText(kPlaceStatsCountersHeading));
    Label3Dj21->setObjectName("Label3Dj21");
    Label8 = new QLabel;
    Label8->setObjectName("Label8");
    StringGrid1 = new CellGridView;
    StringGrid1->setObjectName("StringGrid1");
    // AdjustToContents lets the grid size itself to its cells.
    StringGrid1->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
    showGrid(emptyPlaceStatsGrid());

    auto* range = new QHBoxLayout;
    range->addWidget(new QLabel(qtText("採用データ範囲：")));
    range->addWidget(SpinEdit1);
    range->addWidget(new QLabel(qtText("以降のデータ")));
    range->addSpacing(16);
    range->addWidget(TosuCombo);
    range->addStretch(1);
    range->addWidget(TKButton1);
    range->addWidget(ClipBtn1);
    auto* counters = new QHBoxLayout;
    counters->addWidget(Label3Dj21);
    counters->addSpacing(24);
    counters->addWidget(Label8, 1);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(heading);
    layout->addLayout(range);
    layout->addWidget(ranks);
    layout->addLayout(counters);
    layout->addWidget(StringGrid1, 1);
}

void TFukuKenshoForm::tKButton1Click() {
    // calculating_ stays true for the whole run, so a click that arrives while the command is
    // still running returns here at once.
    if (calculating_) return;
    const PlaceRank rank = PlaceRank(RadioGroup1->checkedId());
    const PlaceStatsOptions options{SpinEdit1->value(), rank, fieldSizeOfItem(TosuCombo->currentIndex())};
    // The first callback rewrites the counters and the race label during the run; the second is
    // polled for a cancel request.
    const PlaceStatsWatch watch{[this](const PlaceStatsCounters& counters, std::string_view raceLabel) {
                                    Label3Dj21->setText(qtText(placeStatsCountersText(counters)));
                                    Label8->setText(qtText(raceLabel));
                                },
                                [this] { return cancelRequested_; }};
    calculating_ = true;
    // Each run starts with no cancel request left over from an earlier close.
    cancelRequested_ = false;
    TKButton1->setEnabled(false);
    runCommand(session_.port, [&] {
        const auto stats = zefa::tKButton1Click(session_, options, watch);
        // A failed or cancelled run leaves the grid as it was; only the progress texts written by
        // the watch change.
        if (!stats || stats->cancelled) return;
        Label3Dj21->setText(qtText(placeStatsCountersText(stats->counters)));
        showGrid(placeStatsGrid(stats->counts, rank));
    });
    // The race label is cleared whatever the outcome, and the button is enabled again.
    Label8->clear();
    TKButton1->setEnabled(true);
    calculating_ = false;
}

// Columns of one width, as a string grid draws them, whatever the texts.
void TFukuKenshoForm::showGrid(const CellGrid& grid) {
    StringGrid1->showGrid(grid);
    // Columns are widened to kCellWidth but never narrowed: a 40-pixel column becomes 52, while a
    // 60-pixel one stays 60.
    for (int c = 0; c < grid.columns; ++c) StringGrid1->setColumnWidth(c, std::max(StringGrid1->columnWidth(c), kCellWidth));
}

void TFukuKenshoForm::clipBtn1Click() {
    runCommand(session_.port, [&] { zefa::clipBtn1Click(session_, StringGrid1->grid()); });
}

void TFukuKenshoForm::done(int result) {
    // A close during a run sets the cancel request that the watch reports; when no run is active,
    // it stays false.
    cancelRequested_ = calculating_;
    QDialog::done(result);
}

} // namespace zefa
