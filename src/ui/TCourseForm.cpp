/*
 * A small tool window that stays on top and shows a course label, a course picture and an
 * explanation text. courseGifBtnClick asks the session for the diagram of the race on show and
 * fills the three widgets. showEvent moves the window to its stored place. changeEvent stores the
 * place when the window loses activation while it is still visible.
 */
#include "ui/TCourseForm.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "app/fetch/CourseCommands.h"
#include "ui/QtText.h"

#include <QEvent>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace zefa {
namespace {

constexpr int kPictureWidth = 320, kPictureHeight = 240;
constexpr int kMemoHeight = 120;

} // namespace

TCourseForm::TCourseForm(Session& session, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      session_(session) {
    setObjectName("TCourseForm");
    setWindowTitle(qtText("コース図＆解説"));
    // The rules are keyed by object name. The window and the memo panel also set
    // WA_StyledBackground, without which a plain QWidget would not paint a style-sheet background.
    setStyleSheet("#TCourseForm { background: #ffff80; }"
                  "#CourseLabel { background: #008000; color: white; font-weight: bold; padding: 4px;"
                  " border: 2px outset #40a040; }"
                  "#MemoPanel { background: white; }");
    CourseLabel = new QLabel;
    CourseLabel->setObjectName("CourseLabel");
    CourseLabel->setAlignment(Qt::AlignCenter);
    Image1 = new QLabel;
    Image1->setObjectName("Image1");
    Image1->setAlignment(Qt::AlignCenter);
    // A minimum size keeps room for the picture even before one is loaded.
    Image1->setMinimumSize(kPictureWidth, kPictureHeight);
    Memo1 = new QPlainTextEdit;
    Memo1->setObjectName("Memo1");
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setFixedHeight(kMemoHeight);
    auto* memoPanel = new QWidget;
    memoPanel->setObjectName("MemoPanel");
    memoPanel->setAttribute(Qt::WA_StyledBackground);
    auto* memoLayout = new QVBoxLayout(memoPanel);
    memoLayout->addWidget(Memo1);

    setAttribute(Qt::WA_StyledBackground);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(CourseLabel);
    layout->addWidget(Image1, 1);
    layout->addWidget(memoPanel);
}

void TCourseForm::courseGifBtnClick() {
    const auto diagram = zefa::courseGifBtnClick(session_);
    // No diagram leaves the label, the picture and the text as they were.
    if (!diagram) return;
    CourseLabel->setText(qtText(diagram->label));
    // Without a picture path, the current picture stays. A load that fails also keeps the current
    // pixmap and puts the path in the status message.
    if (diagram->picture) {
        QPixmap picture;
        if (picture.load(QString::fromStdString(diagram->picture->string())))
            Image1->setPixmap(picture);
        else
            session_.port.setStatus("コース図を表示できません：" + diagram->picture->string());
    }
    Memo1->setPlainText(qtText(diagram->explanation));
}

// FormActivate: the place kept in the settings.
void TCourseForm::showEvent(QShowEvent* event) {
    move(session_.settings.readInt(Setting::CourseFormLeft), session_.settings.readInt(Setting::CourseFormTop));
    QWidget::showEvent(event);
}

// FormDeactivate: keeps the place.
void TCourseForm::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Only a loss of activation while the window is still visible writes the place, so activation
    // changes while it is hidden are ignored.
    if (event->type() == QEvent::ActivationChange && !isActiveWindow() && isVisible())
        session_.settings.writeInts({{Setting::CourseFormTop, y()}, {Setting::CourseFormLeft, x()}});
}

} // namespace zefa
