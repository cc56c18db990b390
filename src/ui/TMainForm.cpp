/*
 * Builds the main window from the toolbar, the race list, the quick-settings row and the tabbed
 * pages, and forwards every button, menu item and timer to a core command on the session through
 * runCommand, redrawing afterwards. Choosing a day in DateCombo leads to loadDay, which stores
 * selectedDay, runs dateComboChange and refills DatList from session_.raceList. Choosing a row
 * runs datListClick, and showRace then builds one RaceDisplay and hands its parts to the header,
 * index table, results, entry grid and bet page. The four QTimers mirror the session's acquisition
 * TimerStates through followTimers, called after each tick and each day load. Where code sets the
 * list's row itself, a QSignalBlocker keeps datListClick from running again.
 */
#include "ui/TMainForm.h"

#include "app/CommandBoundary.h"
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/ImportCommands.h"
#include "app/MenuCommands.h"
#include "app/RaceDisplay.h"
#include "app/ScreenFit.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/UserPort.h"
#include "app/VotingFile.h"
#include "app/fetch/CourseCommands.h"
#include "app/fetch/FetchCommands.h"
#include "app/schedule/ScheduleTicks.h"
#include "display/DisplayColours.h"
#include "ui/BetPage.h"
#include "ui/DisplayFonts.h"
#include "ui/EntryGridView.h"
#include "ui/IndexTableView.h"
#include "ui/PageFinder.h"
#include "ui/QtText.h"
#include "ui/RaceHeaderView.h"
#include "ui/RaceInfoPanel.h"
#include "ui/ResultsPageView.h"
#include "ui/TAboutBox.h"
#include "ui/TCSVKenshoForm.h"
#include "ui/TCSVOutForm.h"
#include "ui/TCourseForm.h"
#include "ui/TFukuKenshoForm.h"
#include "ui/TGetDataForm.h"
#include "ui/TKaimeSetInputForm.h"
#include "ui/TOzGetTimeForm.h"
#include "ui/TallyPageView.h"

#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QScreen>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenuBar>
#include <QStatusBar>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace zefa {
namespace {

// About what a window manager's title bar and borders add to a window's size.
const QSize kFrameAllowance(8, 40);

// The caption of each item of the runner pop-up menu, by EntryGridView::RunnerMenuItem.
constexpr std::string RunnerPopup::*kRunnerMenuCaptions[] = {&RunnerPopup::R1, &RunnerPopup::UmaMenu,
                                                            &RunnerPopup::KishuMenu, &RunnerPopup::ChokMenu};

// A non-empty hint becomes both the tooltip and the status-bar tip. An empty hint leaves both
// unset.
QToolButton* button(std::string_view caption, std::string_view hint = {}) {
    auto* result = new QToolButton;
    result->setText(qtText(caption));
    result->setToolButtonStyle(Qt::ToolButtonTextOnly);
    if (!hint.empty()) {
        result->setToolTip(qtText(hint));
        result->setStatusTip(qtText(hint));
    }
    return result;
}

QFrame* panel(const char* name, QLayout* layout) {
    auto* frame = new QFrame;
    frame->setObjectName(name);
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setLayout(layout);
    return frame;
}

QLabel* label(const char* name, std::string_view text = {}) {
    auto* result = new QLabel(qtText(text));
    result->setObjectName(name);
    return result;
}

constexpr Rgb kDaySelection{0, 84, 166}; // a dark blue: white text on it reads well

// The day selector on the tooltip colour; its list marks the current and the hovered day in the
// desktop's selection colours, so that they stay readable on the light background.
QString dayComboStyle() {
    // The background rule fills %1 in both selectors, so the closed combo and its drop-down list
    // share the tooltip colour. %2 to %4 are the selection colour's channels.
    const QString background = backgroundStyle(colour::kInfoTip);
    // A plain list as the drop-down (not the style's menu), so that the item rules below apply.
    return QStringLiteral("QComboBox { %1 color: black; combobox-popup: 0; }"
                          " QComboBox QAbstractItemView { %1 color: black; outline: 0; }"
                          " QComboBox QAbstractItemView::item:selected, QComboBox QAbstractItemView::item:hover"
                          " { background: rgb(%2, %3, %4); color: white; }")
        .arg(background)
        .arg(kDaySelection.r)
        .arg(kDaySelection.g)
        .arg(kDaySelection.b);
}

// A page of tabs, each a widget made by the caller.
QTabWidget* tabs(const char* name, std::initializer_list<std::pair<std::string_view, QWidget*>> pages) {
    auto* result = new QTabWidget;
    result->setObjectName(name);
    // Tabs appear in the order of the list given.
    for (const auto& [caption, page] : pages) result->addTab(page, qtText(caption));
    return result;
}

} // namespace

// The widgets are built first, because buildTimers looks up RestTimeLabel by name among the
// window's children. The session's create step runs before its stored placement is applied and
// before the day list is read from session_.dayList.
TMainForm::TMainForm(Session& session) : session_(session) {
    setWindowTitle(qtText(kMainWindowCaption));

    auto* central = new QWidget;
    auto* body = new QHBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->addWidget(buildRaceList());
    auto* main = new QVBoxLayout;
    main->addWidget(buildQuickSettings());
    main->addWidget(buildPages(), 1);
    body->addLayout(main, 1);
    auto* top = new QVBoxLayout(central);
    top->setContentsMargins(2, 2, 2, 2);
    top->addWidget(buildToolBar());
    top->addLayout(body, 1);
    setCentralWidget(central);

    DLlabel = label("DLlabel");
    statusBar()->setObjectName("StatusLine");
    statusBar()->addPermanentWidget(DLlabel, 1);
    courseForm_ = new TCourseForm(session_, this);
    buildMenus();
    buildTimers();

    mainFormCreate(session_);
    placeOnScreen(mainFormPlacement(session_));
    // Shown once a race is shown.
    PageControl1->hide();
    // The combo is filled with no day chosen, so nothing is loaded until the user picks one.
    refreshDayList();
    refreshMenuChecks();
}

QWidget* TMainForm::buildToolBar() {
    // Two rows of buttons and, beside them, the day selector over the race's marks: narrow enough to
    // leave the race header its room on a small screen.
    auto* commands = new QHBoxLayout;
    auto* fetches = new QHBoxLayout;
    auto* toggle = button("F", "レースリストの表示/非表示を行います");
    // This toggles only the race-list panel; the pages widen into the freed space.
    connect(toggle, &QToolButton::clicked, this, [this] { Panel6->setVisible(!Panel6->isVisible()); });
    commands->addWidget(toggle);

    auto* jvData = button("JVデータ取得");
    jvData->setObjectName("JVBtn");
    connect(jvData, &QToolButton::clicked, this, [this] { openImportWindow(); });
    commands->addWidget(jvData);
    auto* version = button("ﾊﾞｰｼﾞｮﾝ情報");
    connect(version, &QToolButton::clicked, this, [this] { TAboutBox(this).exec(); });
    commands->addWidget(version);
    auto* quit = button("終了");
    connect(quit, &QToolButton::clicked, this, &QWidget::close);
    commands->addWidget(quit);
    auto* help = button("ヘルプ");
    connect(help, &QToolButton::clicked, this, [this] { run(helpButtonClick); });
    commands->addWidget(help);
    commands->addStretch(1);
    auto* nextRace = button("直前ﾚｰｽ");
    connect(nextRace, &QToolButton::clicked, this, [this] {
        std::optional<int> index;
        // nextRaceBtnClick yields the list row to show, or nothing, in which case the list and
        // pages are left as they are.
        runCommand(session_.port, [&] { index = nextRaceBtnClick(session_); });
        if (!index) return;
        // The signal is blocked so that setting the row does not run datListClick a second time;
        // showRace is called directly instead.
        const QSignalBlocker shownAlready(DatList);
        DatList->setCurrentRow(*index);
        showRace();
    });
    auto* results = button("結果情報", "レース結果データを取得します");
    connect(results, &QToolButton::clicked, this, [this] { runFetch(kekkaGetBtnClick); });
    fetches->addWidget(results);
    auto* latestOdds = button("速報ｵｯｽﾞ", "速報オッズを取得します");
    connect(latestOdds, &QToolButton::clicked, this, [this] { runFetch(sokuhoOddsBtnClick); });
    fetches->addWidget(latestOdds);
    auto* predicted = button("予想オッズ");
    // This button only reports through notYetAvailable.
    connect(predicted, &QToolButton::clicked, this, [this] { notYetAvailable(session_, "予想オッズ"); });
    fetches->addWidget(predicted);
    fetches->addWidget(nextRace);
    fetches->addStretch(1);

    auto* marks = new QHBoxLayout;
    MiokuriLabel = label("MiokuriLabel");
    MiokuriLabel->setStyleSheet("color: red; font-weight: bold;");
    marks->addWidget(MiokuriLabel);
    marks->addStretch(1);
    marks->addWidget(label("PositionCaption", "位置"));
    PositionLabel = label("PositionLabel");
    PositionLabel->setMinimumWidth(24);
    marks->addWidget(PositionLabel);
    DateCombo = new QComboBox;
    DateCombo->setObjectName("DateCombo");
    DateCombo->setMaxVisibleItems(36);
    DateCombo->setMinimumWidth(140);
    DateCombo->setStyleSheet(dayComboStyle());
    // activated fires only on a user's choice, not on setCurrentIndex from code. refreshDayList
    // and chooseDay therefore never load a day through this connection.
    connect(DateCombo, &QComboBox::activated, this, [this] { loadDay(DateCombo->currentText()); });

    auto* left = new QGridLayout;
    left->setContentsMargins(2, 2, 2, 2);
    left->setVerticalSpacing(2);
    left->addLayout(commands, 0, 0);
    left->addLayout(fetches, 1, 0);
    left->addWidget(DateCombo, 0, 1);
    left->addLayout(marks, 1, 1);

    auto* bar = new QHBoxLayout;
    bar->setContentsMargins(0, 0, 0, 0);
    bar->addWidget(panel("Panel2", left));
    bar->addWidget(makeRaceHeaderPanel(), 1);
    auto* speedBar = new QWidget;
    speedBar->setObjectName("SpeedBar");
    speedBar->setLayout(bar);
    return speedBar;
}

QWidget* TMainForm::buildRaceList() {
    DatList = new QListWidget;
    DatList->setObjectName("DatList");
    connect(DatList, &QListWidget::currentRowChanged, this, [this](int row) {
        bool shown = false;
        // datListClick decides whether the row is a race to show; the pages are redrawn only when
        // it says so.
        runCommand(session_.port, [&] { shown = datListClick(session_, row); });
        if (shown) showRace();
    });
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(DatList);
    Panel6 = panel("Panel6", layout);
    // The race list keeps a fixed 96-pixel width.
    Panel6->setFixedWidth(96);
    return Panel6;
}

QWidget* TMainForm::buildQuickSettings() {
    auto* layout = new QHBoxLayout;
    layout->setContentsMargins(4, 2, 4, 2);
    layout->addWidget(new QLabel(qtText("クイック設定")));
    for (const std::string_view caption : {"消し馬", "見送りﾚｰｽ", "買い目", "軸馬変更"}) {
        auto* page = button(caption);
        // caption is a string_view into a string literal, so capturing it by value stays valid for
        // the lambda's life.
        connect(page, &QToolButton::clicked, this, [this, caption] { openOptions(caption); });
        layout->addWidget(page);
    }
    layout->addStretch(1);
    return panel("Panel7", layout);
}

QWidget* TMainForm::buildPages() {
    indexView_ = new IndexTableView;
    connect(indexView_, &IndexTableView::copyRequested, this,
            [this](const QString& text) { session_.port.setClipboard(coreText(text)); }); // ClipBtn1Click
    betPage_ = new BetPage(session_);
    auto* analysis = new QWidget;
    auto* analysisLayout = new QVBoxLayout(analysis);
    analysisLayout->setContentsMargins(2, 2, 2, 2);
    analysisLayout->addWidget(makeRaceInfoPanel());
    analysisLayout->addWidget(tabs("AnalysisPages", {{"指数表", indexView_}, {"買い目", betPage_}}), 1);

    tallyPage_ = new TallyPageView(session_);
    // Opening races from the tally page moves the list selection to the race now on show and
    // redraws it.
    connect(tallyPage_, &TallyPageView::racesOpened, this, [this] { followRaceOnShow(); });

    entryView_ = new EntryGridView;
    connect(entryView_, &EntryGridView::runnerPressed, this,
            [this](const RunnerPopup& runner) { session_.selectedHorseSlot = runner.horseSlot; });
    connect(entryView_, &EntryGridView::runnerMenuChosen, this,
            [this](EntryGridView::RunnerMenuItem item, const RunnerPopup& runner) {
                // The menu item's value indexes kRunnerMenuCaptions, so that table must stay in
                // RunnerMenuItem order. For example, item 1 reads the runner's UmaMenu caption.
                notYetAvailable(session_, runner.*kRunnerMenuCaptions[size_t(item)]);
            });
    resultsView_ = new ResultsPageView;

    PageControl1 = tabs("PageControl1", {{"分析諸表", analysis}, {"出現状況", tallyPage_}, {"出馬表(詳細)", entryView_},
                                         {"結果", resultsView_}});
    auto* layout = new QVBoxLayout;
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(PageControl1);
    return panel("Panel1", layout);
}

namespace {

// An AdminItem ties a menu caption to its command and to the MenuChecks flag that shows as its
// check mark.
struct AdminItem {
    std::string_view caption;
    void (*command)(Session&);
    bool MenuChecks::*check;
};

// refreshMenuChecks indexes this table in parallel with adminItems_, so the order here is the
// order of the menu.
constexpr AdminItem kAdminItems[] = {
    {"軸馬をX馬に固定", jikuXClick, &MenuChecks::jikuX},
    {"軸馬をAAA馬に固定", jikuAAAClick, &MenuChecks::jikuAAA},
    {"軸馬をAA馬に固定", jikuAAClick, &MenuChecks::jikuAA},
    {"軸馬を複勝1人気馬に固定", jikuF1Click, &MenuChecks::jikuF1},
    {"ヒモ馬を展開上位５頭に固定", tenkaiJoi5Click, &MenuChecks::tenkaiJoi5},
    {"ヒモ馬を直前単勝人気上位５頭に固定", ninkiJoi5Click, &MenuChecks::ninkiJoi5},
};

} // namespace

QAction* TMainForm::addCommand(QMenu* menu, std::string_view caption, void (*command)(Session&)) {
    QAction* action = menu->addAction(qtText(caption));
    // Every item added this way goes through run, so menu checks and the race on show are
    // refreshed after the command.
    connect(action, &QAction::triggered, this, [this, command] { run(command); });
    return action;
}

QAction* TMainForm::addNotYet(QMenu* menu, std::string_view caption) {
    QAction* action = menu->addAction(qtText(caption));
    // The lambda keeps its own copy of the caption.
    const std::string name(caption);
    connect(action, &QAction::triggered, this, [this, name] { notYetAvailable(session_, name); });
    return action;
}

void TMainForm::buildMenus() {
    QMenu* file = menuBar()->addMenu(qtText("ﾌｧｲﾙ(&F)"));
    addNotYet(file, "時系列ｵｯｽﾞより朝ｵｯｽﾞ・最新ｵｯｽﾞを取得");
    for (const std::string_view kind : {"時系列オッズより朝オッズを取得(&T)", "時系列オッズより最新オッズを取得"}) {
        QMenu* sub = file->addMenu(qtText(kind));
        addNotYet(sub, "当日分");
        addNotYet(sub, "全開催日分");
    }
    connect(file->addAction(qtText("1日分の全オッズを一括取得(&O)")), &QAction::triggered, this, [this] { runFetch(n1O1Click); });
    connect(file->addAction(qtText("1日分の全朝オッズを一括取得(&A)")), &QAction::triggered, this, [this] { runFetch(n1A1Click); });
    file->addSeparator();
    connect(file->addAction(qtText("終了(&X)")), &QAction::triggered, this, &QWidget::close);

    QMenu* options = menuBar()->addMenu(qtText("ｵﾌﾟｼｮﾝ(&O)"));
    connect(options->addAction(qtText(kOptionsMenuCaption)), &QAction::triggered, this,
            [this] { openOptions(kOptionsMenuCaption); });
    connect(options->addAction(qtText("買い目抽出ユーザー設定")), &QAction::triggered, this,
            [this] {
                TKaimeSetInputForm(session_, this).exec(); // N40Click
                showRace();
            });
    QMenu* modes = options->addMenu(qtText("買い目選択(&K)"));
    // Exactly four modes are built, indexed by mode number. They are not in a QActionGroup;
    // refreshMenuChecks checks only the one equal to session_.menu.kaimeMode.
    for (int mode = 0; mode < 4; ++mode) {
        modeItems_[mode] = modes->addAction(qtText(kKaimeModeCaptions[size_t(mode)]));
        modeItems_[mode]->setCheckable(true);
        connect(modeItems_[mode], &QAction::triggered, this, [this, mode] {
            runCommand(session_.port, [&] { kaimeModeClick(session_, mode); });
            refreshMenuChecks();
            showRace();
        });
    }
    modes->addSeparator();
    ifnothyokaba = addCommand(modes, "評価馬がいない場合複勝馬より軸馬を選定する", ifnothyokabaClick);
    NotGetOz = addCommand(options, "ｵｯｽﾞの自動取得機能を停止する", notGetOzClick);
    connect(options->addAction(qtText("コース図を表示")), &QAction::triggered, this, [this] {
        // The course form is shown only when a day is selected after the fetch.
        runFetch(courseGifMenuClick); // CourseGifMenuClick
        if (session_.selectedDay.empty()) return;
        courseForm_->show();
        courseForm_->raise();
        courseForm_->courseGifBtnClick();
    });

    QMenu* papers = menuBar()->addMenu(qtText("資料"));
    connect(papers->addAction(qtText("CSV出力")), &QAction::triggered, this, [this] {
        TCSVOutForm form(session_, this); // CSVOutClick
        // While the modal export form is open, its written-file signal is passed on as this
        // window's signal.
        connect(&form, &TCSVOutForm::verificationFileWritten, this, &TMainForm::verificationFileWritten);
        form.exec();
    });
    connect(papers->addAction(qtText("CSV検証")), &QAction::triggered, this, [this] {
        // The simulation window is made once, parented to this window, and reused. It is shown
        // without a modal loop.
        if (!kenshoForm_) kenshoForm_ = new TCSVKenshoForm(session_, this);
        kenshoForm_->show();
        kenshoForm_->raise();
        kenshoForm_->activateWindow();
    });
    // The simulation window lists the verification files again after every export.
    connect(this, &TMainForm::verificationFileWritten, this, [this] {
        // Nothing happens if the simulation window has never been opened.
        if (kenshoForm_) kenshoForm_->makeDataListBtnClick();
    });

    QMenu* folders = menuBar()->addMenu(qtText("ﾌｫﾙﾀﾞ指定(&F)"));
    addNotYet(folders, "時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定(&T)");
    addNotYet(folders, "予想ｵｯｽﾞﾃﾞｰﾀﾌｫﾙﾀﾞの指定(&Y)");
    addCommand(folders, "ZPC投票プラグイン２フォルダ指定", zpc1Click);

    QMenu* help = menuBar()->addMenu(qtText("ﾍﾙﾌﾟ(&H)"));
    addCommand(help, "使用解説書(&C)", helpButtonClick);
    connect(help->addAction(qtText("ﾊﾞｰｼﾞｮﾝ情報(&A)...")), &QAction::triggered, this, [this] { TAboutBox(this).exec(); });

    // The fixing items of the administrators' menu, offered only when the program is started so.
    Admin = menuBar()->addMenu(qtText("管理者専用"));
    // The admin menu is hidden until offerAdminMenu shows it.
    Admin->menuAction()->setVisible(false);
    for (const AdminItem& item : kAdminItems) {
        QAction* action = addCommand(Admin, item.caption, item.command);
        action->setCheckable(true);
        // adminItems_ is filled in kAdminItems order, which refreshMenuChecks relies on.
        adminItems_.push_back(action);
    }
    Admin->addSeparator();
    connect(Admin->addAction(qtText("複勝馬出現状況")), &QAction::triggered, this, [this] { // N48Click
        // The window is made once and reused, and each opening runs a modal loop.
        if (!fukuKenshoForm_) fukuKenshoForm_ = new TFukuKenshoForm(session_, this);
        fukuKenshoForm_->exec();
    });

    // These two items are made checkable after both exist; their check state comes from
    // refreshMenuChecks.
    for (QAction* check : {ifnothyokaba, NotGetOz}) check->setCheckable(true);
}

void TMainForm::openOptions(std::string_view opener) {
    // N8Click; a settings file that cannot be read stops the opening with its message.
    runCommand(session_.port, [&] { TOzGetTimeForm(session_, opener, this).exec(); });
    showRace();
}

bool TMainForm::showPage(const QString& caption) { return bringPageForward(*this, caption); }

void TMainForm::offerAdminMenu() { Admin->menuAction()->setVisible(true); }

void TMainForm::run(void (*command)(Session&)) {
    runCommand(session_.port, [&] { command(session_); });
    refreshMenuChecks();
    // A command may have put another race on show (the one-day fetches walk through the races).
    followRaceOnShow();
}

void TMainForm::followRaceOnShow() {
    // The selection is moved only when the session's slot is a row of the list, and signals are
    // blocked so datListClick does not run again.
    if (session_.selectedRaceSlot >= 0 && session_.selectedRaceSlot < DatList->count()) {
        const QSignalBlocker shownAlready(DatList);
        DatList->setCurrentRow(session_.selectedRaceSlot);
    }
    showRace();
}

void TMainForm::runFetch(void (*command)(Session&)) {
    // The wait cursor covers the whole command, including menu check refresh and redraw.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    run(command);
    QApplication::restoreOverrideCursor();
}

void TMainForm::buildTimers() {
    // RestTimeLabel is found by object name, so it must already exist among this window's
    // children.
    RestTimeLabel = findChild<QLabel*>("RestTimeLabel");
    const auto timer = [this](const char* name) {
        auto* made = new QTimer(this);
        made->setObjectName(name);
        return made;
    };
    Timer1 = timer("Timer1");
    Timer4 = timer("Timer4");
    HenkoJohoTimer = timer("HenkoJohoTimer");
    Timer3 = timer("Timer3");
    connect(Timer1, &QTimer::timeout, this, [this] { fetchTick(timer1Timer); });
    connect(Timer4, &QTimer::timeout, this, [this] { fetchTick(timer4Timer); });
    connect(HenkoJohoTimer, &QTimer::timeout, this, [this] { fetchTick(henkoJohoTimerTimer); });
    connect(Timer3, &QTimer::timeout, this, [this] { RestTimeLabel->setText(qtText(timer3Timer(session_))); });
    followTimers();
}

void TMainForm::setTimerSpeed(int speed) {
    // The floor of 1 keeps the division in followTimers from being by zero.
    timerSpeed_ = std::max(1, speed);
    followTimers();
}

void TMainForm::followTimers() {
    const AcquisitionState& acquisition = session_.acquisition;
    const std::pair<QTimer*, const TimerState*> timers[] = {
        {Timer1, &acquisition.timer1}, {Timer4, &acquisition.timer4}, {HenkoJohoTimer, &acquisition.henkoJohoTimer}, {Timer3, &acquisition.timer3}};
    for (const auto& [timer, state] : timers) {
        // The stored interval is divided by the speed and floored at 1 ms. For example, 60000 ms
        // at speed 10 gives 6000 ms, and 5 ms at speed 10 gives 0, raised to 1.
        const int interval = std::max(1, state->intervalMs / timerSpeed_);
        if (!state->enabled) {
            timer->stop();
        } else if (!timer->isActive() || timer->interval() != interval) {
            timer->start(interval);
        }
    }
}

void TMainForm::fetchTick(bool (*tick)(Session&)) {
    bool fetched = false;
    runCommand(session_.port, [&] { fetched = tick(session_); });
    // A tick may enable, disable or re-time timers in the session, so the QTimers are matched
    // again before any redraw.
    followTimers();
    if (fetched) showRace();
}

void TMainForm::openImportWindow() {
    TGetDataForm(session_, this).exec();
    // After the import window closes, the session is told first; then the list is emptied, the
    // pages hidden and the day list refilled with no day chosen.
    getDataFormClose(session_);
    DatList->clear();
    PageControl1->hide();
    refreshDayList();
}

void TMainForm::refreshDayList() {
    DateCombo->clear();
    for (const auto& day : session_.dayList) DateCombo->addItem(qtText(day));
    // With index -1, no day is shown as chosen.
    DateCombo->setCurrentIndex(-1);
}

bool TMainForm::chooseDay(const QString& day) {
    const int index = DateCombo->findText(day);
    // An unknown day returns false without touching the combo or the session.
    if (index < 0) return false;
    DateCombo->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, so the day is loaded here directly.
    loadDay(day);
    return true;
}

bool TMainForm::chooseRace(int raceSlot) {
    if (raceSlot < 0 || raceSlot >= DatList->count()) return false;
    // Unlike the code-driven moves elsewhere, this one is not blocked, so datListClick runs as if
    // the user had clicked.
    DatList->setCurrentRow(raceSlot);
    return true;
}

void TMainForm::loadDay(const QString& day) {
    // The day is stored in the session before the core day-change command runs.
    session_.selectedDay = coreText(day);
    DatList->clear();
    PageControl1->hide();
    tallyPage_->clearTally();
    // The tally and course form are cleared before the new day's data is loaded.
    courseForm_->close();
    runCommand(session_.port, [this] { dateComboChange(session_); });
    refreshRaceList();
    // Loading a day may change the acquisition timers, so they are matched again.
    followTimers();
    // The remaining-time label is shown only for a live day, and is filled at once rather than on
    // Timer3's first tick.
    RestTimeLabel->setVisible(session_.liveDay);
    RestTimeLabel->setText(qtText(timer3Timer(session_)));
    showRace();
}

void TMainForm::showRace() {
    // Outside 0..kRaceSlots−1 nothing is redrawn, and the pages stay as they were.
    if (session_.selectedRaceSlot < 0 || session_.selectedRaceSlot >= kRaceSlots) return;
    runCommand(session_.port, [this] {
        const RaceDisplay display = raceDisplay(session_);
        showRaceHeader(*this, display.header);
        indexView_->showTable(display.indexTable, display.header);
        resultsView_->showResults(display.results);
        // The entry grid gets a builder rather than a grid, so it can rebuild with its own
        // filters.
        entryView_->showGrid([this](const EntryFilters& filters) { return raceEntryGrid(session_, filters); });
        betPage_->refresh();
        PageControl1->show();
        // The course form follows the new race only while it is visible.
        if (courseForm_->isVisible()) courseForm_->courseGifBtnClick();
    });
}

void TMainForm::refreshRaceList() {
    // Refilling and reselecting are silent, so they do not run datListClick.
    const QSignalBlocker quiet(DatList);
    DatList->clear();
    for (const auto& race : session_.raceList) DatList->addItem(qtText(race));
    if (session_.selectedRaceSlot >= 0 && session_.selectedRaceSlot < DatList->count())
        DatList->setCurrentRow(session_.selectedRaceSlot);
}

void TMainForm::refreshMenuChecks() {
    // Exactly one of the four mode items ends up checked, the one equal to kaimeMode; if none
    // matches, none is checked.
    for (int mode = 0; mode < 4; ++mode) modeItems_[mode]->setChecked(session_.menu.kaimeMode == mode);
    ifnothyokaba->setChecked(session_.menu.ifnothyokaba);
    // Each admin item reads its flag through the member pointer in the matching kAdminItems entry.
    for (size_t i = 0; i < adminItems_.size(); ++i) adminItems_[i]->setChecked(session_.menu.*kAdminItems[i].check);
    NotGetOz->setChecked(session_.menu.notGetOz);
}

void TMainForm::placeOnScreen(const WindowPlacement& stored) {
    // The screen holding the stored top-left corner is used, falling back to the primary screen.
    // With no screen at all, the area is simply the stored size at the origin.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(stored.left, stored.top));
    if (!screen) screen = QGuiApplication::primaryScreen();
    // The window manager's frame lies around the size kept, and is not known before the window shows.
    const QRect area = screen ? screen->availableGeometry().adjusted(0, 0, -kFrameAllowance.width(), -kFrameAllowance.height())
                              : QRect(0, 0, stored.width, stored.height);
    // The window is never placed smaller than the larger of its size hint and its set minimum.
    const QSize minimum = minimumSizeHint().expandedTo(minimumSize());
    const WindowPlacement placed = placedOnScreen(stored, {area.left(), area.top(), area.width(), area.height()},
                                                  minimum.width(), minimum.height());
    move(placed.left, placed.top);
    resize(placed.width, placed.height);
}

void TMainForm::showStatus(const std::string& text) { DLlabel->setText(qtText(text)); }

void TMainForm::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // mainFormShow runs only on the first show, not when the window is shown again after being
    // hidden.
    if (shown_) return;
    shown_ = true;
    mainFormShow(session_);
}

void TMainForm::closeEvent(QCloseEvent* event) {
    // The window's current geometry goes to mainFormCloseQuery, and the close is then always
    // accepted.
    mainFormCloseQuery(session_, {y(), x(), width(), height()});
    event->accept();
}

} // namespace zefa
