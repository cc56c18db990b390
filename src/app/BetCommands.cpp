/*
 * Commands of the bet screen: building the eight bet lists of the race on show, restaking them
 * when the funds mode or amount changes, and passing grid clicks and header presses to the list
 * operations. Each distribution is made from the session's mode, amount and threshold settings.
 * Hits come from the HR record of the selected slot, or from an empty text when no valid slot is
 * selected.
 */
#include "app/BetCommands.h"

#include "app/Session.h"
#include "bets/BetGeneration.h"
#include "bets/BetHits.h"
#include "bets/BetListOps.h"
#include "bets/FundDistribution.h"

#include <algorithm>
#include <optional>
#include <string>

namespace zefa {
namespace {

// Six digits keep an amount at 999999 or less, so stoi in kaimeAmountOf cannot overflow an int.
constexpr size_t kMaxAmountDigits = 6;

// The threshold key of each bet type's level, by BetType order.
constexpr std::array<Setting, 8> kLevelSettings{
    Setting::TanMiokuri1, Setting::FukMiokuri1, Setting::WRMiokuri1,  Setting::URMiokuri1,
    Setting::WDMiokuri1,  Setting::UTMiokuri1,  Setting::SRFMiokuri1, Setting::SRTMiokuri1,
};

// The order in which a build goes through the lists.
constexpr std::array<BetType, 8> kBuildOrder{BetType::Win,   BetType::Place,  BetType::Quinella, BetType::BracketQuinella,
                                             BetType::Wide,  BetType::Exacta, BetType::Trio,     BetType::Trifecta};

// The six flags go in BetChecks field order: Tan1, UT1, UT2, SRT1, SRT2, SRT3.
BetChecks betChecks(const SettingsFile& settings) {
    return {settings.readBool(Setting::Tan1Check), settings.readBool(Setting::UT1Check),
            settings.readBool(Setting::UT2Check),  settings.readBool(Setting::SRT1Check),
            settings.readBool(Setting::SRT2Check), settings.readBool(Setting::SRT3Check)};
}

Distribution distribution(const Session& session) {
    Distribution d{session.haibunSet, session.kaimeAmount, {}};
    // kLevelSettings follows BetType order, so entry t fills the threshold of the bet type whose
    // value is t.
    for (size_t t = 0; t < kLevelSettings.size(); ++t) d.thresholds.miokuri[t] = session.settings.readInt(kLevelSettings[t]);
    d.thresholds.tanMiokuri2 = session.settings.readInt(Setting::TanMiokuri2);
    return d;
}

// A slot of -1, as a day change leaves it, fails the first test; the last test keeps the analyses
// index in range.
bool raceOnShow(const Session& session) {
    return session.selectedRaceSlot >= 0 && session.selectedRaceSlot < kRaceSlots &&
           size_t(session.selectedRaceSlot) < session.analyses.size();
}

// Every list's stakes by the current mode and amount, then every list's hits.
void redistributeAll(Session& session) {
    const Distribution d = distribution(session);
    for (BetList& list : session.betLists) distributeFunds(list, d);
    for (BetList& list : session.betLists) checkHits(list, payoutOnShow(session));
}

} // namespace

std::string_view payoutOnShow(const Session& session) {
    return raceOnShow(session) ? std::string_view(session.store.slot(session.selectedRaceSlot).payout)
                               : std::string_view();
}

std::optional<int> kaimeAmountOf(std::string_view text) {
    // Example: "1000" gives 1000, while "", "1234567", " 100" and "-5" give nullopt.
    if (text.empty() || text.size() > kMaxAmountDigits) return std::nullopt;
    if (!std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    return std::stoi(std::string(text));
}

bool amountTaken(std::string_view text) {
    const std::optional<int> amount = kaimeAmountOf(text);
    return amount && *amount >= kStakeUnit;
}

void kaimeMakeBtnClick(Session& session) {
    if (!raceOnShow(session)) {
        // Each list becomes an empty list of its own type, so no bets of an earlier race stay
        // shown.
        for (const BetTypeRow& row : kBetTypes) session.betLists[size_t(row.type)] = emptyBetList(row.type);
        return;
    }
    const int slot = session.selectedRaceSlot;
    // One source, built from the slot's records, its analysis and the check settings, feeds every
    // list of the build.
    const BetSource source = betSource(session.store.slot(slot), session.analyses[size_t(slot)], betChecks(session.settings));
    const Distribution d = distribution(session);
    for (const BetType type : kBuildOrder) {
        BetList& list = session.betLists[size_t(type)];
        // Assignment replaces the whole list, including any strike-outs or sort made on the
        // earlier build.
        list = generateBetList(type, source);
        distributeFunds(list, d);
        checkHits(list, payoutOnShow(session));
    }
}

void radioGroup1Click(Session& session, int mode) {
    session.haibunSet = mode;
    // The mode is written to the settings before redistribution, so it stays stored even if a
    // later step throws.
    session.settings.writeInt(Setting::HaibunSet, mode);
    redistributeAll(session);
}

void saNumEditExC1Change(Session& session, std::string_view text) {
    const std::optional<int> amount = kaimeAmountOf(text);
    // Refused text returns before anything changes, so amount, race amount and stakes stay as they
    // were.
    if (!amount) return;
    session.kaimeAmount = *amount;
    // The race's entry takes the amount as re-formatted text: "0100" is stored as "100".
    if (raceOnShow(session) && size_t(session.selectedRaceSlot) < session.raceAmountList.size())
        session.raceAmountList[size_t(session.selectedRaceSlot)] = std::to_string(*amount);
    redistributeAll(session);
}

void betGridClick(Session& session, BetType type, int row, int column) {
    // Only this list is restaked, with the current mode, amount and thresholds, and its hits come
    // from the race on show.
    clickBetRow(session.betLists[size_t(type)], row, column, distribution(session), payoutOnShow(session));
}

void betGridHeaderClick(Session& session, BetType type, int column) {
    // Only the row order changes here; stakes and hits are not worked out again.
    sortBetList(session.betLists[size_t(type)], column);
}

} // namespace zefa
