#pragma once

#include "verify/DayTally.h"
#include "verify/TallyGrids.h"

#include <QWidget>

#include <vector>

class QTabWidget;
class QToolButton;

namespace zefa {

struct Session;
class CellGridView;

// The page "出現状況": the "集計" button, the copy button and the tally's grids on their pages and
// tabs ("総合実績", "馬券種別", "着順", "展開値順", "複勝人順", "結果").
class TallyPageView : public QWidget {
    Q_OBJECT
public:
    explicit TallyPageView(Session& session, QWidget* parent = nullptr);

    // Empties the grids: another day was loaded.
    void clearTally();
    // The grid whose page and tab are in front.
    TallyGridChoice gridOnShow() const;

signals:
    // The tally opened the day's races; the last one it opened is on show now.
    void racesOpened();

private:
    void shukeiDayBtnClick();
    void clipBtn2Click();
    void showTally();

    Session& session_;
    DayTally tally_;
    QToolButton* ShukeiDayBtn = nullptr;
    QToolButton* ClipBtn2 = nullptr;
    QTabWidget* pages_ = nullptr;
    std::vector<QTabWidget*> tabs_;            // by page; none for the result page
    std::vector<TallyGridChoice> choices_;     // every grid, in page and tab order
    std::vector<CellGridView*> views_;         // by choices_
};

} // namespace zefa
