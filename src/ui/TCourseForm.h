#pragma once

#include <QWidget>

class QLabel;
class QPlainTextEdit;

namespace zefa {

struct Session;

// "コース図＆解説": the course picture and explanation of the race on show, always on top, at the
// place kept in the settings.
class TCourseForm : public QWidget {
    Q_OBJECT
public:
    TCourseForm(Session& session, QWidget* parent);

    // "コース図": shows the race on show. A picture that cannot be shown leaves the one on show and
    // says so in the status label.
    void courseGifBtnClick();

protected:
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    Session& session_;
    QLabel* CourseLabel = nullptr;
    QLabel* Image1 = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
};

} // namespace zefa
