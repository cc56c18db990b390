/*
 * Builds the day tally of the page 出現状況 by opening each race of the loaded day in turn, as the
 * race list does, and reading what the open race leaves in the session: the summary labels of each
 * bet list, and the finish positions, ranks and payouts of the results. forEachTalliedRace does
 * the walking and filtering. addBetRows and addResultRace read the state of the slot being
 * visited, so they only fit inside that walk. QuietRaces keeps the session in batch mode for the
 * whole tally. The copy command turns a tally grid into clipboard text under a heading built from
 * the session's settings.
 */
#include "app/verify/TallyCommands.h"

#include "app/DaySelector.h"
#include "app/RaceDisplay.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "bets/FundDistribution.h"
#include "bets/GridText.h"
#include "jvdata/HrRecord.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "verify/TallyRaceColumns.h"

#include <cstdio>
#include <functional>

namespace zefa {
namespace {

constexpr int kFewestRunners = 4; // races of fewer registered runners are left out

// The names of the selection modes in a copied heading, by mode number.
constexpr std::array<std::string_view, 4> kModeNames{"評価馬優先モード", "複勝朝人気馬優先モード",
                                                     "ユーザー仕様評価馬優先モード", "ユーザー仕様複勝朝人気馬優先モード"};

// Which payout line of the results page each result column shows: bet type and line.
struct PayoutColumn {
    BetType type;
    int line;
};
// Twelve result columns in order: place and wide fill three columns from their first three payout
// lines, every other type fills one from its first line. addResultRace writes payouts[k] for entry
// k, so this order is the column order.
constexpr std::array<PayoutColumn, kTallyPayouts> kPayoutColumns{{
    {BetType::Win, 0}, {BetType::Place, 0}, {BetType::Place, 1}, {BetType::Place, 2},
    {BetType::BracketQuinella, 0}, {BetType::Quinella, 0}, {BetType::Wide, 0}, {BetType::Wide, 1},
    {BetType::Wide, 2}, {BetType::Exacta, 0}, {BetType::Trio, 0}, {BetType::Trifecta, 0},
}};

// The first payout of a bet type in the race's HR record, yen per 100 yen.
long long firstPayout(const RaceSlotRecords& race, BetType type) {
    // Entry 1 of the type's payout block; callers treat 0 or less as the type not having paid out
    // in this race.
    const HrRecord::PayoutBlockRow& block = HrRecord::PayoutBlocks[size_t(type)];
    return fieldNumber(fieldOf(race.payout, block.entries.field(1, block.payout)));
}

int registeredRunners(const RaceSlotRecords& race) { return int(fieldNumber(fieldOf(race.race, RaRecord::RegisteredRunners))); }

// The race slots the tally takes, each opened as the race list opens it before `visit`.
void forEachTalliedRace(Session& session, const std::function<void(int)>& visit) {
    for (int slot = 0; slot < int(session.raceList.size()) && slot < kRaceSlots; ++slot) {
        // The runner count comes from the stored RA record, so races of 0 to 3 registered runners
        // are skipped without ever being opened or put on show.
        if (registeredRunners(session.store.slot(slot)) < kFewestRunners) continue;
        // A race that cannot be opened has nothing of its own on show to tally.
        if (!datListClick(session, slot)) continue;
        // visit runs while this slot is the race just opened, and reads the session state that
        // opening left.
        visit(slot);
        session.port.processEvents();
    }
}

TallyRaceTexts raceTexts(const Session& session, int slot, const RaceHeader& header) {
    const RaceSlotRecords& race = session.store.slot(slot);
    const RaceAnalysis& analysis = session.analyses[size_t(slot)];
    const int runners = race.registeredRunners();
    int eliminated = 0;
    // Analysis arrays are indexed by horse number from 1; this counts horses 1 … runners whose
    // KeshiFlag is 1.
    for (int h = 1; h <= runners; ++h) eliminated += analysis.KeshiFlag[size_t(h)] == 1;
    return tallyRaceTexts(race.race, header.PositionLabel, header.MiokuriLabel, eliminated);
}

std::string returnRate(const BetList& list) {
    const long long investment = fieldNumber(list.label(SummaryLabel::Stake).text);
    // No stake gives a blank rate instead of a division by zero.
    if (investment <= 0) return {};
    const long long returns = fieldNumber(list.label(SummaryLabel::Returned).text);
    char text[32];
    // Stake 1200 and returned 1800 give 150.0, padded to six characters as " 150.0".
    std::snprintf(text, sizeof text, "%6.1f", double(returns) / double(investment) * 100.0);
    return text;
}

void addBetRows(DayTally& tally, const Session& session, int slot) {
    const RaceSlotRecords& race = session.store.slot(slot);
    const TallyRaceTexts texts = raceTexts(session, slot, raceDisplay(session).header);
    const bool late = session.analyses[size_t(slot)].Last4Flag == 1;
    for (const BetTypeRow& type : kBetTypes) {
        // A bet type with no first payout in the HR record adds no row for this race;
        // session.betLists holds the lists of the slot just opened.
        if (firstPayout(race, type.type) <= 0) continue;
        const BetList& list = session.betLists[size_t(type.type)];
        tally.betRows[size_t(type.type)].push_back({texts, list.label(SummaryLabel::Count).text,
                                                    list.label(SummaryLabel::Stake).text,
                                                    list.label(SummaryLabel::Returned).text, returnRate(list),
                                                    list.label(SummaryLabel::Level).text, late});
    }
}

void addResultRace(DayTally& tally, const Session& session, int slot) {
    const RaceSlotRecords& race = session.store.slot(slot);
    if (firstPayout(race, BetType::Win) <= 0) return;
    const RaceAnalysis& analysis = session.analyses[size_t(slot)];
    const RaceDisplay display = raceDisplay(session);
    TallyResultRace result;
    result.race = raceTexts(session, slot, display.header);
    // s walks the SE records from 0; h is the same horse's number, from 1, for the analysis
    // arrays.
    for (int s = 0; s < race.registeredRunners(); ++s) {
        const size_t h = size_t(s + 1);
        result.runners.push_back({int(fieldNumber(fieldOf(race.runners[size_t(s)], SeRecord::FinishPosition))),
                                  analysis.TenkaiRank[h], analysis.AsaFukNinki[h], analysis.HyokaMark[h]});
    }
    for (size_t k = 0; k < kPayoutColumns.size(); ++k) {
        const auto& lines = display.results.lines[size_t(kPayoutColumns[k].type)];
        const size_t line = size_t(kPayoutColumns[k].line);
        // A type with fewer payout lines than the column asks for, such as place with only two
        // lines, leaves that column as TallyResultRace made it.
        if (line < lines.size()) result.payouts[k] = lines[line].payout;
    }
    tally.races.push_back(std::move(result));
}

// Batch mode for the length of the tally: a race without runner data is passed over in silence.
class QuietRaces {
public:
    // Keeps the earlier mode, which the destructor puts back on every return from the tally;
    // copying is deleted so it is put back once.
    explicit QuietRaces(Session& session) : session_(session), before_(session.batchMode) { session.batchMode = true; }
    ~QuietRaces() { session_.batchMode = before_; }
    QuietRaces(const QuietRaces&) = delete;
    QuietRaces& operator=(const QuietRaces&) = delete;

private:
    Session& session_;
    bool before_;
};

} // namespace

std::optional<DayTally> shukeiDayBtnClick(Session& session) {
    if (trimmed(session.selectedDay).empty()) {
        session.port.beep();
        session.port.information("開催日を選択してﾃﾞｰﾀを読み込んでください。");
        return std::nullopt;
    }
    if (session.raceList.empty()) {
        session.port.beep();
        session.port.information("データが不十分なようです。");
        return std::nullopt;
    }
    // Declared before both passes, so batch mode covers them and ends on return.
    const QuietRaces quiet(session);
    DayTally tally;
    // Every tallied race is opened here for its bet rows, then opened again in the second pass for
    // its results, so tally.betRows is complete before tally.races starts.
    forEachTalliedRace(session, [&](int slot) { addBetRows(tally, session, slot); });
    forEachTalliedRace(session, [&](int slot) { addResultRace(tally, session, slot); });
    return tally;
}

std::optional<SummaryTotals> dayTallyTotals(Session& session) {
    const std::optional<DayTally> tally = shukeiDayBtnClick(session);
    if (!tally) return std::nullopt;
    return tallySummaryTotals(*tally, TallyFilter::AllRaces);
}

std::string tallyCopyHeading(const Session& session, TallyGridChoice onShow) {
    const int mode = session.menu.kaimeMode;
    const int haibun = session.haibunSet;
    std::string heading = session.selectedDay + "\r\n";
    // A mode outside the four names gives a blank name rather than an out-of-range read; the
    // distribution caption below is guarded the same way.
    heading += std::string(mode >= 0 && mode < int(kModeNames.size()) ? kModeNames[size_t(mode)] : "");
    heading += "\t投票金額初期値:\t" + rightAligned(session.kaimeAmount, 6);
    heading += "\t配分方法:\t";
    heading += std::string(haibun >= 0 && haibun < int(kDistributionCaptions.size()) ? kDistributionCaptions[size_t(haibun)] : "");
    heading += "\r\n[" + std::string(tallyPageCaption(onShow)) + "]-[" + std::string(tallyTabCaption(onShow)) + "]";
    return heading;
}

void clipBtn2Click(Session& session, const DayTally& tally, TallyGridChoice onShow) {
    const CellGrid grid = tallyGrid(tally, onShow);
    std::vector<std::vector<std::string>> texts;
    for (const auto& row : grid.rows) {
        auto& line = texts.emplace_back();
        for (const GridCell& cell : row) line.push_back(cell.text);
    }
    // The range runs from row 0, column 0 to the last row and the last column, so the whole grid
    // is copied.
    session.port.setClipboard(gridToClipboard(texts, 0, 0, tallyCopyHeading(session, onShow), int(texts.size()) - 1,
                                              grid.columns - 1));
}

} // namespace zefa
