/*
 * Builds the cell grids of the tally pages from one day's tally. The summary page goes through the
 * summary totals, the bet-type page uses one tab's bet rows, and the result page uses the races'
 * payouts. The three cross pages place each runner in a numbered column chosen by one measure and
 * write another measure, or its mark, there. Every grid starts from raceGrid, which lays out the
 * race headings, the page's own headings and the data-row backgrounds; putRace then fills each
 * row's race columns. tallyGrid dispatches on the chosen page and tab, while the caption functions
 * and allTallyGrids read the kTallyPages table.
 */
#include "verify/TallyGrids.h"

#include "display/DisplayColours.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RecordView.h"
#include "verify/TallyRaceColumns.h"
#include "verify/TallySummary.h"

#include <algorithm>
#include <string>

namespace zefa {
namespace {

// One numbered column per horse slot; a runner whose measure falls outside 1 … kHorseColumns is
// left off the cross grids.
constexpr int kHorseColumns = kMaxHorses; // the cross grids' columns 1 … 18 after the race columns

// betGrid fills the first five headings from a bet row's texts, and the sixth names the hidden
// late-race column.
constexpr std::array<std::string_view, 6> kBetHeadings{"点数", "投資額", "回収額", "回収率", "期待度", "後4R"};
// The sixth bet heading. Its text is still written on each row, so it stays in the grid's data
// while hidden.
constexpr int kLateColumn = kTallyRaceColumns + 5; // hidden
constexpr std::string_view kLateText = "後4R";

constexpr std::array<std::string_view, kTallyPayouts> kPayoutHeadings{
    "単勝", "複勝1", "複勝2", "複勝3", "枠連", "馬連", "ﾜｲﾄﾞ1", "ﾜｲﾄﾞ2", "ﾜｲﾄﾞ3", "馬単", "3連複", "3連単"};
// Payout text colours: 10000 and above is red, 5000 up to 9999 is blue, and anything lower is
// black. For example, 8000 gives blue.
constexpr int kLargePayout = 10000, kMiddlePayout = 5000;

// What the cross grids tell of a runner.
enum class RunnerMeasure { Finish, Development, Mark, PlacePopularity };

// One cross page: `column` picks where a runner goes, and `cell[tab]` picks what is written there.
struct CrossPageRow {
    TallyPage page;
    RunnerMeasure column;              // chooses the column 1 … 18
    std::array<RunnerMeasure, 3> cell; // the value written, by tab
    std::string_view suffix;           // of the column headings
};

// Each `cell` array lists the measures in the order of the page's tabs in kTallyPages. For
// example, the ByFinish page's second tab ("評価馬") writes each runner's mark.
constexpr std::array<CrossPageRow, 3> kCrossPages{{
    {TallyPage::ByFinish, RunnerMeasure::Finish,
     {RunnerMeasure::Development, RunnerMeasure::Mark, RunnerMeasure::PlacePopularity}, "着"},
    {TallyPage::ByDevelopment, RunnerMeasure::Development,
     {RunnerMeasure::Finish, RunnerMeasure::Mark, RunnerMeasure::PlacePopularity}, "位"},
    {TallyPage::ByPlacePopularity, RunnerMeasure::PlacePopularity,
     {RunnerMeasure::Finish, RunnerMeasure::Development, RunnerMeasure::Mark}, "位"},
}};

// Mark has no number and gives 0. As a column measure it therefore places no runner, and crossGrid
// handles it separately as a written value.
int measure(const TallyRunner& runner, RunnerMeasure which) {
    switch (which) {
    case RunnerMeasure::Finish: return runner.finish;
    case RunnerMeasure::Development: return runner.development;
    case RunnerMeasure::PlacePopularity: return runner.placePopularity;
    case RunnerMeasure::Mark: break;
    }
    return 0;
}

// The background of a data cell by its column: the race columns in three bands, then `rest`.
Rgb dataBackground(int column, Rgb rest) {
    // With the race columns numbered from 0, columns 0–2 are light green, 3–8 white, and 9 up to
    // the last race column light blue.
    if (column <= 2) return colour::kGridLightGreen;
    if (column <= 8) return colour::kWhite;
    if (column < kTallyRaceColumns) return colour::kGridLightBlue;
    return rest;
}

// A grid of the race columns and `more` headings, its data rows painted by column.
CellGrid raceGrid(const std::vector<std::string>& more, size_t dataRows, Rgb rest) {
    const int columns = kTallyRaceColumns + int(more.size());
    // One header row plus at least one data row. No rows gives a 2-row grid with one empty painted
    // row, and 5 rows give 6.
    CellGrid grid = emptyCellGrid(int(std::max<size_t>(dataRows, 1)) + 1, columns);
    for (int c = 0; c < columns; ++c) {
        GridCell& cell = grid.rows[0][size_t(c)];
        // The header holds the race headings first, then `more` in order.
        cell.text = c < kTallyRaceColumns ? std::string(kTallyRaceHeadings[size_t(c)]) : more[size_t(c - kTallyRaceColumns)];
        cell.background = colour::kGridHeading;
    }
    for (size_t r = 1; r < grid.rows.size(); ++r)
        for (int c = 0; c < columns; ++c) {
            GridCell& cell = grid.rows[r][size_t(c)];
            cell.background = dataBackground(c, rest);
            // Only the condition column of the data rows is left-aligned.
            if (c == int(TallyRaceColumn::Condition)) cell.align = CellAlign::Left;
        }
    return grid;
}

// Overwrites just the race columns; the row must already have at least kTallyRaceColumns cells.
void putRace(std::vector<GridCell>& row, const TallyRaceTexts& race) {
    for (int c = 0; c < kTallyRaceColumns; ++c) row[size_t(c)].text = race[size_t(c)];
}

// One data row per bet row, in the given order, with the race columns followed by the bet columns.
CellGrid betGrid(const std::vector<TallyBetRow>& rows) {
    CellGrid grid = raceGrid({kBetHeadings.begin(), kBetHeadings.end()}, rows.size(), colour::kGridPink);
    grid.hiddenColumns = {kLateColumn};
    for (size_t i = 0; i < rows.size(); ++i) {
        auto& row = grid.rows[i + 1];
        const TallyBetRow& bet = rows[i];
        putRace(row, bet.race);
        // These five texts go to the bet headings in order, from "点数" to "期待度".
        const std::array<const std::string*, 5> texts{&bet.count, &bet.investment, &bet.returns, &bet.returnRate,
                                                      &bet.judgement};
        for (size_t k = 0; k < texts.size(); ++k) row[kTallyRaceColumns + k].text = *texts[k];
        // Late races show "後4R"; other rows leave the cell empty.
        row[kLateColumn].text = bet.lateRace ? std::string(kLateText) : std::string();
    }
    // Runs after filling, over every data row including the empty one, and replaces the pink that
    // dataBackground gave the late column.
    for (size_t r = 1; r < grid.rows.size(); ++r) grid.rows[r][kLateColumn].background = colour::kWhite;
    return grid;
}

// For example, suffix "位" gives "1位", "2位" … up to kHorseColumns.
std::vector<std::string> numberedHeadings(std::string_view suffix) {
    std::vector<std::string> headings;
    for (int n = 1; n <= kHorseColumns; ++n) headings.push_back(std::to_string(n) + std::string(suffix));
    return headings;
}

// Numeric values 1, 2 and 3 are red, blue and turf green, and every other value is black. Marks
// are always black.
Rgb crossTextColour(std::string_view text, RunnerMeasure shown) {
    if (shown == RunnerMeasure::Mark) return colour::kBlack;
    switch (fieldNumber(text)) {
    case 1: return colour::kRed;
    case 2: return colour::kBlue;
    case 3: return colour::kTurfGreen;
    default: return colour::kBlack;
    }
}

CellGrid crossGrid(const std::vector<TallyResultRace>& races, const CrossPageRow& page, RunnerMeasure shown) {
    CellGrid grid = raceGrid(numberedHeadings(page.suffix), races.size(), colour::kWhite);
    for (size_t i = 0; i < races.size(); ++i) {
        auto& row = grid.rows[i + 1];
        putRace(row, races[i].race);
        // Runners in horse-slot order: of two with the same value, the later one stays.
        for (const TallyRunner& runner : races[i].runners) {
            // A column of 0 or above kHorseColumns means the runner has no place on this page, so
            // it is skipped.
            const int column = measure(runner, page.column);
            if (column < 1 || column > kHorseColumns) continue;
            std::string& text = row[size_t(kTallyRaceColumns + column - 1)].text;
            if (shown == RunnerMeasure::Mark) {
                text = runner.mark;
            } else if (const int value = measure(runner, shown); value > 0) {
                text = rightAligned(value, 2);
            }
        }
        // Colours are set after all runners are written, so each cell is coloured by its final
        // text.
        for (int c = kTallyRaceColumns; c < grid.columns; ++c) row[size_t(c)].colour = crossTextColour(row[size_t(c)].text, shown);
    }
    return grid;
}

Rgb payoutColour(std::string_view text) {
    const long long payout = fieldNumber(text);
    if (payout >= kLargePayout) return colour::kRed;
    return payout >= kMiddlePayout ? colour::kBlue : colour::kBlack;
}

// The race columns are followed by the twelve payouts in the order of kPayoutHeadings.
CellGrid resultGrid(const std::vector<TallyResultRace>& races) {
    CellGrid grid = raceGrid({kPayoutHeadings.begin(), kPayoutHeadings.end()}, races.size(), colour::kWhite);
    // Every data row's payout columns, including the empty row's, are right-aligned and small.
    for (size_t r = 1; r < grid.rows.size(); ++r)
        for (int c = kTallyRaceColumns; c < grid.columns; ++c) {
            grid.rows[r][size_t(c)].align = CellAlign::Right;
            grid.rows[r][size_t(c)].small = true;
        }
    for (size_t i = 0; i < races.size(); ++i) {
        auto& row = grid.rows[i + 1];
        putRace(row, races[i].race);
        for (int k = 0; k < kTallyPayouts; ++k) {
            GridCell& cell = row[size_t(kTallyRaceColumns + k)];
            // A race's payouts are stored in the same order as the headings.
            cell.text = races[i].payouts[size_t(k)];
            cell.colour = payoutColour(cell.text);
        }
    }
    return grid;
}

// Returns nullptr for the Summary, BetTypes and Results pages.
const CrossPageRow* crossPage(TallyPage page) {
    for (const CrossPageRow& row : kCrossPages)
        if (row.page == page) return &row;
    return nullptr;
}

} // namespace

CellGrid tallyGrid(const DayTally& tally, TallyGridChoice choice) {
    // A negative tab is treated as 0. A tab beyond a table's size throws std::out_of_range through
    // at().
    const size_t tab = size_t(std::max(choice.tab, 0));
    switch (choice.page) {
    // On the summary page, the tab index picks the filter from kTallyFilters.
    case TallyPage::Summary: return tallySummaryGrid(tallySummaryTotals(tally, kTallyFilters.at(tab).filter));
    case TallyPage::BetTypes: return betGrid(tally.betRows.at(tab));
    // The result page ignores the tab.
    case TallyPage::Results: return resultGrid(tally.races);
    case TallyPage::ByFinish:
    case TallyPage::ByDevelopment:
    case TallyPage::ByPlacePopularity: {
        // Each of these three pages has a row in kCrossPages, and the tab picks the measure
        // written into the cells.
        const CrossPageRow& page = *crossPage(choice.page);
        return crossGrid(tally.races, page, page.cell.at(tab));
    }
    }
    // Reached only for a page value outside the listed enumerators; it yields an empty grid.
    return {};
}

// Indexed by the page's value, which the static_assert on kTallyPages ties to the table order.
std::string_view tallyPageCaption(TallyGridChoice choice) { return kTallyPages[size_t(choice.page)].caption; }

std::string_view tallyTabCaption(TallyGridChoice choice) {
    if (choice.page == TallyPage::Results) return kResultsTabCaption;
    // A negative tab becomes a huge index and throws. A tab at or past tabCount but below 8 gives
    // an empty caption.
    return kTallyPages[size_t(choice.page)].tabs.at(size_t(choice.tab));
}

// The result page counts as one tab (tab 0), so the list holds 4 + 8 + 3 + 3 + 3 + 1 = 22 choices.
std::vector<TallyGridChoice> allTallyGrids() {
    std::vector<TallyGridChoice> grids;
    for (const TallyPageRow& page : kTallyPages)
        for (int tab = 0; tab < std::max(page.tabCount, 1); ++tab) grids.push_back({page.page, tab});
    return grids;
}

} // namespace zefa
