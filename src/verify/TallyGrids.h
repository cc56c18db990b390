#pragma once

#include "display/CellGrid.h"
#include "verify/DayTally.h"

#include <array>
#include <string_view>

namespace zefa {

// The pages of "出現状況" and the tabs of each; the result page has one grid and no tabs.
enum class TallyPage { Summary, BetTypes, ByFinish, ByDevelopment, ByPlacePopularity, Results };

struct TallyPageRow {
    TallyPage page;
    std::string_view caption;
    std::array<std::string_view, 8> tabs;
    int tabCount;
};

inline constexpr std::array<TallyPageRow, 6> kTallyPages{{
    {TallyPage::Summary, "総合実績", {"全レース", "後半4レース", "全ﾚｰｽ見送除外", "後半4ﾚｰｽ見送除外"}, 4},
    {TallyPage::BetTypes, "馬券種別", {"単勝", "複勝", "枠連", "馬連", "ﾜｲﾄﾞ", "馬単", "3連複", "3連単"}, 8},
    {TallyPage::ByFinish, "着順", {"展開値", "評価馬", "複勝人気"}, 3},
    {TallyPage::ByDevelopment, "展開値順", {"着順", "評価馬", "複勝人気"}, 3},
    {TallyPage::ByPlacePopularity, "複勝人順", {"着順", "展開値", "評価馬"}, 3},
    {TallyPage::Results, "結果", {}, 0},
}};

// The table is looked up by page.
static_assert([] {
    for (size_t i = 0; i < kTallyPages.size(); ++i)
        if (kTallyPages[i].page != TallyPage(i)) return false;
    return true;
}());

// What the copy of the result page names as its tab.
inline constexpr std::string_view kResultsTabCaption = "全馬券種配当";

// One grid of the page: a page and a tab of it (0 for the result page).
struct TallyGridChoice {
    TallyPage page = TallyPage::Summary;
    int tab = 0;
};

// The grid as the page shows it: heading, row labels, texts and colours. A grid without rows has
// one empty data row; the summary grids always have their 32 rows.
CellGrid tallyGrid(const DayTally& tally, TallyGridChoice choice);

// The caption of the grid's page and tab, "着順" and "展開値" (the result page: "結果" and
// "全馬券種配当").
std::string_view tallyPageCaption(TallyGridChoice choice);
std::string_view tallyTabCaption(TallyGridChoice choice);

// Every grid of the page, in page and tab order.
std::vector<TallyGridChoice> allTallyGrids();

} // namespace zefa
