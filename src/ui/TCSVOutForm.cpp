/*
 * A dialog that sets the first month and the file name of a verification CSV export, and starts
 * the export. showEvent moves the dialog to its stored place and shows the stored "StartCSV"
 * month, or the month a year back, with the spin boxes' signals blocked. Edits the user makes to
 * either spin box write "StartCSV" at once through spinEditChange. hideEvent stores the place. The
 * output button runs the export and, unless it fails or is cancelled, emits
 * verificationFileWritten with the path of the written file.
 */
#include "ui/TCSVOutForm.h"

#include "app/CommandBoundary.h"
#include "app/Session.h"
#include "app/verify/CsvExport.h"
#include "jvdata/Clock.h"
#include "jvdata/DateTime.h"
#include "ui/QtText.h"
#include "verify/ExportFileName.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

namespace zefa {
namespace {

constexpr int kDaysBeforeToday = 365; // the first month when "StartCSV" holds none

// The object name is set only when one is given.
QLabel* label(std::string_view text, const char* name = nullptr) {
    auto* result = new QLabel(qtText(text));
    if (name) result->setObjectName(name);
    return result;
}

QSpinBox* spinEdit(const char* name, int minimum, int maximum, int width) {
    auto* spin = new QSpinBox;
    spin->setObjectName(name);
    spin->setRange(minimum, maximum);
    spin->setFixedWidth(width);
    return spin;
}

} // namespace

TCSVOutForm::TCSVOutForm(Session& session, QWidget* parent) : QDialog(parent), session_(session) {
    setObjectName("CSVOutForm");
    setWindowTitle(qtText("CSV出力"));
    // Years stay within the export's year bounds, and months within 1 to 12.
    SpinEdit15 = spinEdit("SpinEdit15", kFirstExportYear, kLastExportYear, 70);
    SpinEdit16 = spinEdit("SpinEdit16", 1, 12, 50);
    Edit1 = new QLineEdit(qtText(kDefaultExportName));
    Edit1->setObjectName("Edit1");
    // The line edit accepts at most kExportNameCharacters characters.
    Edit1->setMaxLength(int(kExportNameCharacters));
    SimBtn = new QPushButton(qtText("出力"));
    SimBtn->setObjectName("SimBtn");
    // With autoDefault off, pressing Enter in the name field does not start the export.
    SimBtn->setAutoDefault(false);

    auto* settings = new QFrame;
    settings->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(settings);
    grid->addWidget(label("CSV出力設定", "TitleLabel"), 0, 0, 1, 6);
    grid->addWidget(label("対象期間："), 1, 0);
    grid->addWidget(SpinEdit15, 1, 1);
    grid->addWidget(label("年"), 1, 2);
    grid->addWidget(SpinEdit16, 1, 3);
    grid->addWidget(label("月以降を出力する"), 1, 4, 1, 2);
    grid->addWidget(label("出力ファイル名指定(全角10文字以内) "), 2, 0, 1, 6);
    grid->addWidget(Edit1, 3, 0, 1, 4);
    grid->addWidget(label(".CSV"), 3, 4);
    grid->addWidget(SimBtn, 3, 5, Qt::AlignRight);
    // Column 4 takes the spare width, so the output button stays at the right edge.
    grid->setColumnStretch(4, 1);

    auto* explanation = label("対象期間と出力ファイル名を指定後、「出力」ボタンをクリックするとCSVファイルの出力が始まります。");
    explanation->setWordWrap(true);
    auto* note = label("※出力する期間のﾃﾞｰﾀは朝・最新ｵｯｽﾞ・結果情報等ﾃﾞｰﾀが揃っている必要があります。");
    note->setWordWrap(true);
    note->setStyleSheet("color: #c00000;");

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(settings);
    layout->addWidget(explanation);
    layout->addWidget(note);
    layout->addStretch(1);

    connect(SpinEdit15, &QSpinBox::valueChanged, this, &TCSVOutForm::spinEditChange);
    connect(SpinEdit16, &QSpinBox::valueChanged, this, &TCSVOutForm::spinEditChange);
    connect(SimBtn, &QPushButton::clicked, this, &TCSVOutForm::simBtnClick);
    setFixedWidth(420);
}

void TCSVOutForm::showEvent(QShowEvent* event) {
    move(session_.settings.readInt(Setting::CSVOutFormLeft), session_.settings.readInt(Setting::CSVOutFormTop));
    // For example, 365 days before the clock's current time gives the year and month used when
    // startCsvMonth returns none.
    const DateTime yearAgo = addDays(session_.clock.now(), -kDaysBeforeToday);
    const ExportMonth month = startCsvMonth(session_).value_or(ExportMonth{yearAgo.year, yearAgo.month});
    const QSignalBlocker year(SpinEdit15), monthBlock(SpinEdit16); // showing the setting does not write it
    SpinEdit15->setValue(month.year);
    SpinEdit16->setValue(month.month);
    QDialog::showEvent(event);
}

void TCSVOutForm::hideEvent(QHideEvent* event) {
    // Top and left are stored from y and x, the keys showEvent reads back.
    runCommand(session_.port, [this] {
        session_.settings.writeInts({{Setting::CSVOutFormTop, y()}, {Setting::CSVOutFormLeft, x()}});
    });
    QDialog::hideEvent(event);
}

void TCSVOutForm::spinEditChange() {
    runCommand(session_.port, [this] { writeStartCsv(session_, {SpinEdit15->value(), SpinEdit16->value()}); });
}

void TCSVOutForm::simBtnClick() {
    SimBtn->setEnabled(false); // the progress window lets clicks through while the days run
    std::optional<CsvExportSummary> summary;
    // summary is assigned only inside the command; if it is still empty afterwards, or the export
    // was cancelled, no signal is sent.
    runCommand(session_.port, [&] { summary = csv1Click(session_, coreText(Edit1->text())); });
    SimBtn->setEnabled(true);
    if (summary && !summary->cancelled) emit verificationFileWritten(QString::fromStdString(summary->file.string()));
}

} // namespace zefa
