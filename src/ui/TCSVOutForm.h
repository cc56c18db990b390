#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;
class QSpinBox;

namespace zefa {

struct Session;

// "CSV出力": the first month and the name of the verification file, and the button that writes it.
class TCSVOutForm : public QDialog {
    Q_OBJECT
public:
    TCSVOutForm(Session& session, QWidget* parent);

    // "出力" (CSV1Click): the export, its questions and progress through the session's user port.
    void simBtnClick();

signals:
    // The export wrote this file; the windows that list the verification files list them anew.
    void verificationFileWritten(const QString& file);

protected:
    // CSVOutClick: the place and "StartCSV" from the settings.
    void showEvent(QShowEvent* event) override;
    // The place is kept when the window goes.
    void hideEvent(QHideEvent* event) override;

private:
    void spinEditChange();

    Session& session_;
    QSpinBox* SpinEdit15 = nullptr; // first year
    QSpinBox* SpinEdit16 = nullptr; // first month
    QLineEdit* Edit1 = nullptr;     // file name without extension
    QPushButton* SimBtn = nullptr;
};

} // namespace zefa
