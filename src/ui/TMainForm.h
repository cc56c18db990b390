#pragma once

#include <QMainWindow>

#include <string_view>
#include <vector>

class QAction;
class QComboBox;
class QFrame;
class QLabel;
class QListWidget;
class QMenu;
class QTabWidget;
class QTimer;
class QToolButton;

namespace zefa {

struct Session;
struct WindowPlacement;
class BetPage;
class EntryGridView;
class IndexTableView;
class ResultsPageView;
class TallyPageView;
class TCourseForm;
class TFukuKenshoForm;
class TCSVKenshoForm;

// The main window. It shows what the core computed and forwards the user's commands to it.
class TMainForm : public QMainWindow {
    Q_OBJECT
public:
    // Runs the start-up of the window; throws Error when the start must end.
    explicit TMainForm(Session& session);

    // Writes the main window's status label.
    void showStatus(const std::string& text);

    // Picks a day of the day selector and a race of the race list as the user would; false when
    // there is no such day or race.
    bool chooseDay(const QString& day);
    bool chooseRace(int raceSlot);
    // Brings the page with this tab caption to the front ("買い目", "出馬表(詳細)" …); false when there is none.
    bool showPage(const QString& caption);

    // Shows the administrators' menu with the fixing items of the axis and partner choice.
    void offerAdminMenu();

    // Divides every timer's interval by `speed`, for a clock that runs that many times faster.
    void setTimerSpeed(int speed);

signals:
    // "CSV出力" wrote a verification file: the windows that list those files list them anew.
    void verificationFileWritten(const QString& file);

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Moves and sizes the window as stored, put back on the screen when it lies off it.
    void placeOnScreen(const WindowPlacement& stored);
    QWidget* buildToolBar();
    QWidget* buildRaceList();
    QWidget* buildQuickSettings();
    QWidget* buildPages();
    void buildMenus();
    QAction* addCommand(QMenu* menu, std::string_view caption, void (*command)(Session&));
    QAction* addNotYet(QMenu* menu, std::string_view caption);
    // "各種設定" opened by the menu item or a quick-settings button, on that button's page.
    void openOptions(std::string_view opener);
    void refreshDayList();
    // "JVデータ取得": the import window, modal; on closing the day list is built anew.
    void openImportWindow();
    void loadDay(const QString& day);
    void refreshRaceList();
    void refreshMenuChecks();
    // Shows the race on show, as the core left it: header, grids, results and bet lists.
    void showRace();
    // Selects the race on show in the race list, as a command left it, and shows it.
    void followRaceOnShow();
    // Runs a core command at the command boundary, then shows the state it left.
    void run(void (*command)(Session&));
    // The same for a fetch, under the hourglass cursor.
    void runFetch(void (*command)(Session&));
    // The odds, result, change and countdown timers; they only call the core's ticks.
    void buildTimers();
    // The timers run, or not, at the intervals the core keeps.
    void followTimers();
    // A fetching timer's tick; the race on show is shown again when it fetched.
    void fetchTick(bool (*tick)(Session&));

    Session& session_;
    bool shown_ = false;

    QFrame* Panel6 = nullptr;        // left panel with the race list
    QComboBox* DateCombo = nullptr;
    QListWidget* DatList = nullptr;
    QLabel* MiokuriLabel = nullptr;
    QLabel* PositionLabel = nullptr;
    QTabWidget* PageControl1 = nullptr;
    IndexTableView* indexView_ = nullptr;
    EntryGridView* entryView_ = nullptr;
    ResultsPageView* resultsView_ = nullptr;
    BetPage* betPage_ = nullptr;
    TallyPageView* tallyPage_ = nullptr;
    QLabel* DLlabel = nullptr;
    QAction* modeItems_[4] = {};
    QAction* ifnothyokaba = nullptr;
    QMenu* Admin = nullptr;
    std::vector<QAction*> adminItems_; // in the order of the administrators' menu
    TFukuKenshoForm* fukuKenshoForm_ = nullptr; // made at its first use, then kept with its choices
    QAction* NotGetOz = nullptr;
    TCourseForm* courseForm_ = nullptr;
    TCSVKenshoForm* kenshoForm_ = nullptr; // made when first opened; its file list follows each export
    QTimer* Timer1 = nullptr;         // odds
    QTimer* Timer4 = nullptr;         // results
    QTimer* HenkoJohoTimer = nullptr; // post-time changes
    QTimer* Timer3 = nullptr;         // countdown
    QLabel* RestTimeLabel = nullptr;
    int timerSpeed_ = 1;
};

} // namespace zefa
