#include "cli/BetJson.h"

#include "cli/ListedBets.h"
#include "jvdata/RecordView.h"

namespace zefa::cli {
namespace {

// Yen and popularity cells hold whole numbers; a blank cell is 0.
long long wholeNumber(std::string_view cell) { return static_cast<long long>(cellValue(cell)); }

nlohmann::json rowJson(const BetList& list, int row) {
    nlohmann::json out = {{"combo", list.cell(row, BetColumn::Combination)},
                          {"odds", list.odds(row)},
                          {"ninki", wholeNumber(list.cell(row, BetColumn::Popularity))},
                          {"stake", list.stake(row)},
                          {"result_payout", wholeNumber(list.cell(row, BetColumn::ResultPayout))},
                          {"result_return", wholeNumber(list.cell(row, BetColumn::ResultReturn))},
                          {"result_ninki", wholeNumber(list.cell(row, BetColumn::ResultPopularity))},
                          {"struck", list.struck(row)}};
    const std::string& payout = list.cell(row, BetColumn::Payout);
    if (!blankCell(payout)) out["payout"] = wholeNumber(payout);
    return out;
}

nlohmann::json betListJson(const BetList& list) {
    nlohmann::json rows = nlohmann::json::array();
    for (const int row : listedBetRows(list)) rows.push_back(rowJson(list, row));
    const std::string& expected = list.label(SummaryLabel::ExpectedReturn).text;
    return {{"rows", rows},
            {"count", wholeNumber(list.label(SummaryLabel::Count).text)},
            {"total", wholeNumber(list.label(SummaryLabel::Stake).text)},
            {"expected_return", blankCell(expected) ? nlohmann::json() : nlohmann::json(cellValue(expected))},
            {"level", std::string(trimmed(list.label(SummaryLabel::Level).text))},
            {"returned", wholeNumber(list.label(SummaryLabel::Returned).text)}};
}

// A paid entry's combination: the horse number for win and place, the combination text otherwise;
// null for an entry that pays nothing.
nlohmann::json paidCombo(const BetTypeRow& type, const PayoutRow& row) {
    if (type.size == 1) return row.horseNumber > 0 ? nlohmann::json(row.horseNumber) : nlohmann::json();
    return trimmed(row.combination).empty() ? nlohmann::json() : nlohmann::json(row.combination);
}

} // namespace

nlohmann::json betsJson(const std::array<BetList, kBetTypes.size()>& lists) {
    nlohmann::json out = nlohmann::json::object();
    for (const BetTypeRow& type : kBetTypes) out[std::string(type.name)] = betListJson(lists[size_t(type.type)]);
    return out;
}

nlohmann::json payoutsJson(const PayoutSummaryEntry& payouts) {
    nlohmann::json out = nlohmann::json::object();
    for (const BetTypeRow& type : kBetTypes) {
        nlohmann::json paid = nlohmann::json::array();
        for (const PayoutRow& row : payouts.of(type.type)) {
            nlohmann::json combo = paidCombo(type, row);
            if (!combo.is_null()) paid.push_back({{"combo", combo}, {"ninki", row.popularity}, {"payout", row.payout}});
        }
        out[std::string(type.name)] = paid;
    }
    return out;
}

} // namespace zefa::cli
