/*
 * Shows the day tally as grids on a tab widget. Each row of kTallyPages becomes one page that
 * holds either a single grid or an inner tab widget with tabCount grids. views_ is filled in the
 * same page-then-tab order as choices_ from allTallyGrids, and showTally relies on the two
 * matching index for index. The tally button asks the core for a fresh DayTally, and the copy
 * button hands the core the tally together with the grid in front.
 */
#include "ui/TallyPageView.h"

#include "app/CommandBoundary.h"
#include "app/Session.h"
#include "app/verify/TallyCommands.h"
#include "ui/CellGridView.h"
#include "ui/QtText.h"

#include <QApplication>
#include <QHBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zefa {
namespace {

QToolButton* button(const char* name, std::string_view caption, std::string_view hint) {
    auto* result = new QToolButton;
    result->setObjectName(name);
    result->setText(qtText(caption));
    result->setToolTip(qtText(hint));
    return result;
}

} // namespace

// choices_ is set in the initializer list, before the pages are built, so the showTally call at
// the end can pair it with views_.
TallyPageView::TallyPageView(Session& session, QWidget* parent) : QWidget(parent), session_(session), choices_(allTallyGrids()) {
    ShukeiDayBtn = button("ShukeiDayBtn", "集計", "読み込んだ開催日の全レースを集計します");
    connect(ShukeiDayBtn, &QToolButton::clicked, this, [this] { shukeiDayBtnClick(); });
    ClipBtn2 = button("ClipBtn2", "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ", "表示中の表の内容をｸﾘｯﾌﾟﾎﾞｰﾄﾞにｺﾋﾟｰします");
    connect(ClipBtn2, &QToolButton::clicked, this, [this] { clipBtn2Click(); });
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(ShukeiDayBtn);
    buttons->addWidget(ClipBtn2);
    buttons->addStretch(1);

    pages_ = new QTabWidget;
    pages_->setObjectName("TallyPages");
    for (const TallyPageRow& page : kTallyPages) {
        QTabWidget* tabs = page.tabCount > 0 ? new QTabWidget : nullptr;
        tabs_.push_back(tabs);
        // A page with no tabs still gets one grid, added directly as the page; std::max gives it
        // that single pass.
        for (int tab = 0; tab < std::max(page.tabCount, 1); ++tab) {
            auto* view = new CellGridView;
            views_.push_back(view);
            if (tabs) tabs->addTab(view, qtText(page.tabs[size_t(tab)]));
            else pages_->addTab(view, qtText(page.caption));
        }
        if (tabs) pages_->addTab(tabs, qtText(page.caption));
    }

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addLayout(buttons);
    layout->addWidget(pages_, 1);
    showTally();
}

void TallyPageView::clearTally() {
    tally_ = {};
    showTally();
}

TallyGridChoice TallyPageView::gridOnShow() const {
    const int page = pages_->currentIndex();
    // tabs_ follows the same order as pages_'s tabs, so the front page's index picks its inner tab
    // widget; a page without tabs reports tab 0.
    const QTabWidget* tabs = tabs_[size_t(page)];
    return {kTallyPages[size_t(page)].page, tabs ? tabs->currentIndex() : 0};
}

void TallyPageView::shukeiDayBtnClick() {
    // The button stays disabled and the wait cursor stays up while the tally runs, so a second
    // click cannot start another tally.
    ShukeiDayBtn->setEnabled(false);
    QApplication::setOverrideCursor(Qt::WaitCursor);
    std::optional<DayTally> tally;
    runCommand(session_.port, [&] { tally = zefa::shukeiDayBtnClick(session_); });
    QApplication::restoreOverrideCursor();
    ShukeiDayBtn->setEnabled(true);
    // When there is no tally, the grids keep what they showed and no signal is emitted.
    if (!tally) return;
    tally_ = std::move(*tally);
    showTally();
    emit racesOpened();
}

void TallyPageView::clipBtn2Click() {
    runCommand(session_.port, [this] { zefa::clipBtn2Click(session_, tally_, gridOnShow()); });
}

void TallyPageView::showTally() {
    for (size_t i = 0; i < choices_.size(); ++i) views_[i]->showGrid(tallyGrid(tally_, choices_[i]));
}

} // namespace zefa
