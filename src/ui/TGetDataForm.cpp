/*
 * Builds the accumulated-import window around an AccumulatedImport opened from the session, and
 * redraws it from that object's state. Each button and each of the two timers forwards one call
 * into the import through runCommand and then calls refresh. refresh copies the progress numbers
 * and labels into the widgets, and it starts or stops the status and read timers to match whether
 * the import is downloading or reading, so the timers keep themselves going. The wait cursor is
 * pushed and popped only when the import's busy flag changes, and the destructor pops it if it is
 * still pushed. While the import runs, both the close box and Escape are refused.
 */
#include "ui/TGetDataForm.h"

#include "acquire/FeedJvLink.h"
#include "app/CommandBoundary.h"
#include "app/ImportCommands.h"
#include "app/Session.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zefa {
namespace {

// While downloading, the import's status is polled once per tick of this interval.
constexpr int kStatusInterval = 10;  // ms, TimerJVStatus
// This is the count handed to readStep on each read-timer tick. The zero-interval timer returns to
// the event loop between ticks, so painting and input run between steps.
constexpr int kReadCallsPerStep = 200; // JVRead calls between two looks at the window

QToolButton* speedButton(const char* name, std::string_view caption) {
    auto* button = new QToolButton;
    button->setObjectName(name);
    button->setText(qtText(caption));
    button->setToolButtonStyle(Qt::ToolButtonTextOnly);
    button->setMinimumWidth(120);
    return button;
}

// The conversion goes field by field with no checks. A field out of range gives an invalid QDate
// or QTime, and so an invalid QDateTime.
QDateTime qtDateTime(const DateTime& t) { return QDateTime(QDate(t.year, t.month, t.day), QTime(t.hour, t.minute, t.second)); }

DateTime coreDateTime(const QDateTime& t) {
    return {t.date().year(), t.date().month(), t.date().day(), t.time().hour(), t.time().minute(), t.time().second()};
}

// The 0–100 range only holds until the first refresh sets the real maximum.
QProgressBar* progressBar(const char* name) {
    auto* bar = new QProgressBar;
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    return bar;
}

} // namespace

TGetDataForm::TGetDataForm(Session& session, QWidget* parent)
    : QDialog(parent), session_(session), import_(openAccumulatedImport(session)) {
    setObjectName("GetDataForm");
    setWindowTitle(qtText("ＪＶデータ取込"));
    setModal(true);

    ButtonStart = speedButton("ButtonStart", "データ取込");
    ButtonCancel = speedButton("ButtonCancel", "データ取込中止");
    SpeedButton1 = speedButton("SpeedButton1", "JV-Link設定");
    connect(ButtonStart, &QToolButton::clicked, this, &TGetDataForm::buttonStartClick);
    connect(ButtonCancel, &QToolButton::clicked, this, &TGetDataForm::buttonCancelClick);
    connect(SpeedButton1, &QToolButton::clicked, this, &TGetDataForm::speedButton1Click);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ButtonStart);
    buttons->addWidget(ButtonCancel);
    buttons->addStretch();
    buttons->addWidget(SpeedButton1);

    CheckBox1 = new QCheckBox(qtText("確定オッズも合わせて取得する"));
    CheckBox1->setObjectName("CheckBox1");
    auto* Label8 = new QLabel(qtText("↑ここをチェックすると取得期間に取得済みのオッズがある場合は確定オッズに上書きされますので、ご注意ください。"));
    Label8->setObjectName("Label8");
    Label8->setWordWrap(true);
    Label8->setStyleSheet("color: blue;");

    auto* kind = new QGroupBox(qtText("取得データ"));
    rbtNormal = new QRadioButton(qtText("通常データ"));
    rbtNormal->setObjectName("rbtNormal");
    rbtSetup = new QRadioButton(qtText("セットアップデータ"));
    rbtSetup->setObjectName("rbtSetup");
    (import_->setupPreselected() ? rbtSetup : rbtNormal)->setChecked(true);
    auto* kindLayout = new QHBoxLayout(kind);
    kindLayout->addWidget(rbtNormal);
    kindLayout->addWidget(rbtSetup);

    // The picker starts at the import's opening date. While the phase is Closed, refresh later
    // overwrites it with pickerValue.
    DateTimePicker1 = new QDateTimeEdit(qtDateTime(import_->openingFrom()));
    DateTimePicker1->setObjectName("DateTimePicker1");
    DateTimePicker1->setDisplayFormat(qtText("yyyy年M月d日 H:mm:ss"));
    DateTimePicker1->setCalendarPopup(true);

    ProgressBar1 = progressBar("ProgressBar1");
    ProgressBar2 = progressBar("ProgressBar2");
    ProgressLabel = new QLabel;
    ProgressLabel->setObjectName("ProgressLabel");
    ProgressLabel->setStyleSheet("color: blue;");
    MkDataLabel = new QLabel;
    MkDataLabel->setObjectName("MkDataLabel");
    MkDataLabel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    MkDataLabel->setMinimumWidth(420);

    auto* form = new QFormLayout;
    form->addRow(qtText("取得開始日付"), DateTimePicker1);
    form->addRow(qtText("ダウンロード"), ProgressBar1);
    form->addRow(qtText("読込み"), ProgressBar2);
    form->addRow(QString(), ProgressLabel);
    form->addRow(qtText("作成データ"), MkDataLabel);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addWidget(CheckBox1);
    layout->addWidget(Label8);
    layout->addWidget(kind);
    layout->addLayout(form);

    TimerJVStatus = new QTimer(this);
    TimerJVStatus->setInterval(kStatusInterval);
    connect(TimerJVStatus, &QTimer::timeout, this, &TGetDataForm::timerJvStatusTimer);
    readTimer_ = new QTimer(this);
    // With interval 0, the timer fires each time the event loop has no other events waiting.
    readTimer_->setInterval(0);
    connect(readTimer_, &QTimer::timeout, this, &TGetDataForm::readTimerTimer);
    // The bars, labels, Start button and timers match the import's first state before the window
    // is shown.
    refresh();
}

TGetDataForm::~TGetDataForm() {
    // Override cursors stack application-wide. A cursor still pushed by refresh must be popped
    // here, or the wait cursor would outlive the window.
    if (hourglass_) QApplication::restoreOverrideCursor();
}

void TGetDataForm::buttonStartClick() {
    // This is a second guard beside the Start button being disabled by refresh while the import
    // runs.
    if (import_->running()) return;
    runCommand(session_.port, [&] {
        // The picker, the setup radio button and the odds check box are read at the moment of the
        // click. The refresh that follows starts whichever timer the new phase needs.
        import_->start(coreDateTime(DateTimePicker1->dateTime()), rbtSetup->isChecked(), CheckBox1->isChecked());
    });
    refresh();
}

void TGetDataForm::buttonCancelClick() {
    runCommand(session_.port, [&] { import_->cancelClick(); });
    refresh();
}

void TGetDataForm::speedButton1Click() {
    TJvLinkSettingsDialog(session_, this).exec();
    // jvLinkSettingsClick runs only after the modal settings dialog has closed.
    jvLinkSettingsClick(session_);
}

void TGetDataForm::timerJvStatusTimer() {
    runCommand(session_.port, [&] { import_->pollStatus(); });
    refresh();
}

void TGetDataForm::readTimerTimer() {
    runCommand(session_.port, [&] { import_->readStep(kReadCallsPerStep); });
    refresh();
}

void TGetDataForm::refresh() {
    const ImportProgress& progress = import_->progress();
    // The max with 1 keeps the range from collapsing to 0..0, which QProgressBar draws as a busy
    // indicator. For example, a readMaximum of 0 gives range 0..1 with value 0, an empty bar.
    ProgressBar1->setRange(0, std::max(progress.downloadMaximum, 1));
    ProgressBar1->setValue(progress.downloadPosition);
    ProgressBar2->setRange(0, std::max(progress.readMaximum, 1));
    ProgressBar2->setValue(progress.readPosition);
    ProgressLabel->setText(qtText(progress.progressLabel));
    MkDataLabel->setText(qtText(progress.mkDataLabel));
    // As long as the phase stays Closed, every refresh resets the picker to the import's chosen
    // value.
    if (import_->phase() == AccumulatedImport::Phase::Closed) DateTimePicker1->setDateTime(qtDateTime(import_->pickerValue()));

    // The cursor is changed only on a transition, so each setOverrideCursor is matched by exactly
    // one restoreOverrideCursor.
    if (progress.busy != hourglass_) {
        hourglass_ = progress.busy;
        if (hourglass_)
            QApplication::setOverrideCursor(Qt::WaitCursor);
        else
            QApplication::restoreOverrideCursor();
    }
    // Timers are started or stopped only when their state differs from what the import needs, so a
    // running timer is not restarted on every refresh.
    if (import_->downloading() != TimerJVStatus->isActive()) import_->downloading() ? TimerJVStatus->start() : TimerJVStatus->stop();
    if (import_->reading() != readTimer_->isActive()) import_->reading() ? readTimer_->start() : readTimer_->stop();
    // Only Start is disabled while running; Cancel stays usable.
    ButtonStart->setEnabled(!import_->running());
}

void TGetDataForm::closeEvent(QCloseEvent* event) {
    if (import_->running())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

void TGetDataForm::reject() {
    // Escape reaches reject, so it closes nothing while the import runs.
    if (!import_->running()) QDialog::reject();
}

TJvLinkSettingsDialog::TJvLinkSettingsDialog(Session& session, QWidget* parent) : QDialog(parent) {
    setObjectName("JvLinkSettingsDialog");
    setWindowTitle(qtText("JV-Link設定"));
    // When the session's JV-Link is a FeedJvLink, the label shows its feed folder. Otherwise it
    // shows the save-path property.
    const auto* feed = dynamic_cast<const FeedJvLink*>(&session.jvLink);
    auto* folder = new QLabel(qtText(feed ? feed->folder().string() : session.jvLink.savePathProperty()));
    folder->setObjectName("FeedFolder");
    folder->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto* version = new QLabel(qtText(session.jvLink.versionProperty()));
    version->setObjectName("FeedVersion");
    auto* note = new QLabel(qtText("このコンピュータではJV-Linkの代わりにフィードフォルダのJV-Dataを読み込みます。"));
    note->setWordWrap(true);
    auto* form = new QFormLayout;
    form->addRow(qtText("フィードフォルダ"), folder);
    form->addRow(qtText("バージョン"), version);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addLayout(form);
    layout->addWidget(buttons);
}

} // namespace zefa
