#pragma once

#include <QDialog>

#include <memory>

class QCheckBox;
class QDateTimeEdit;
class QLabel;
class QProgressBar;
class QRadioButton;
class QTimer;
class QToolButton;

namespace zefa {

struct Session;
class AccumulatedImport;

// "ＪＶデータ取込": the accumulated data import. The import itself is the core's; the window shows
// its state and forwards the buttons, and its timers drive the download polling and the read loop.
class TGetDataForm : public QDialog {
    Q_OBJECT
public:
    TGetDataForm(Session& session, QWidget* parent);
    ~TGetDataForm() override;

    const AccumulatedImport& import() const { return *import_; }

protected:
    // A running import keeps the window open; it is cancelled with its own button.
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void buttonStartClick();
    void buttonCancelClick();
    void speedButton1Click();
    void timerJvStatusTimer();
    void readTimerTimer();
    // Shows the import's state and starts or stops the timers it needs.
    void refresh();

    Session& session_;
    std::unique_ptr<AccumulatedImport> import_;
    bool hourglass_ = false;

    QToolButton* ButtonStart = nullptr;
    QToolButton* ButtonCancel = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QCheckBox* CheckBox1 = nullptr;
    QRadioButton* rbtNormal = nullptr;
    QRadioButton* rbtSetup = nullptr;
    QDateTimeEdit* DateTimePicker1 = nullptr;
    QProgressBar* ProgressBar1 = nullptr;
    QProgressBar* ProgressBar2 = nullptr;
    QLabel* ProgressLabel = nullptr;
    QLabel* MkDataLabel = nullptr;
    QTimer* TimerJVStatus = nullptr;
    QTimer* readTimer_ = nullptr; // the read loop, a step at a time, so that window messages run between
};

// "JV-Link設定" on this machine: where the data comes from (the feed folder and its version).
class TJvLinkSettingsDialog : public QDialog {
    Q_OBJECT
public:
    TJvLinkSettingsDialog(Session& session, QWidget* parent);
};

} // namespace zefa
