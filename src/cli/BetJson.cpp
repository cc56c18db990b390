/*
 * Writes bet lists and race payouts as JSON for the command line. writeBets walks kBetTypes and,
 * under each type's name, writes the rows chosen by listedBetRows and then the summary labels
 * turned from cell text into numbers. writePayouts walks the same table and skips the entries that
 * pay nothing. Both expect the JsonWriter at a place where a value may go, and each writes one
 * complete object.
 */
#include "cli/BetJson.h"

#include "cli/ListedBets.h"
#include "jvdata/RecordView.h"

namespace zefa::cli {
namespace {

// Yen and popularity cells hold whole numbers; a blank cell is 0.
long long wholeNumber(std::string_view cell) { return static_cast<long long>(cellValue(cell)); }

void writeRow(JsonWriter& json, const BetList& list, int row) {
    json.beginObject();
    json.field("combo", list.cell(row, BetColumn::Combination));
    json.field("odds", list.odds(row));
    // Popularity and result cells go through wholeNumber, so a blank cell appears as 0 rather than
    // being left out.
    json.field("ninki", wholeNumber(list.cell(row, BetColumn::Popularity)));
    json.field("stake", list.stake(row));
    json.field("result_payout", wholeNumber(list.cell(row, BetColumn::ResultPayout)));
    json.field("result_return", wholeNumber(list.cell(row, BetColumn::ResultReturn)));
    json.field("result_ninki", wholeNumber(list.cell(row, BetColumn::ResultPopularity)));
    json.field("struck", list.struck(row));
    const std::string& payout = list.cell(row, BetColumn::Payout);
    // The payout key is written only for a non-blank cell, so an unpaid row has no payout key
    // rather than a 0.
    if (!blankCell(payout)) json.field("payout", wholeNumber(payout));
    json.endObject();
}

void writeBetList(JsonWriter& json, const BetList& list) {
    json.beginObject();
    json.key("rows").beginArray();
    for (const int row : listedBetRows(list)) writeRow(json, list, row);
    json.endArray();
    json.field("count", wholeNumber(list.label(SummaryLabel::Count).text));
    json.field("total", wholeNumber(list.label(SummaryLabel::Stake).text));
    const std::string& expected = list.label(SummaryLabel::ExpectedReturn).text;
    json.key("expected_return");
    // A blank expected return becomes JSON null; otherwise the value is written as cellValue gives
    // it, not cut to a whole number as the other labels are.
    if (blankCell(expected)) json.null();
    else json.value(cellValue(expected));
    json.field("level", trimmed(list.label(SummaryLabel::Level).text));
    json.field("returned", wholeNumber(list.label(SummaryLabel::Returned).text));
    json.endObject();
}

// Whether a payout entry pays anything.
bool paid(const BetTypeRow& type, const PayoutRow& row) {
    // Win and place entries (size 1) count as paid by a positive horse number, and the other types
    // by a combination whose text is not blank.
    return type.size == 1 ? row.horseNumber > 0 : !trimmed(row.combination).empty();
}

// A paid entry's combination: the horse number for win and place, the combination text otherwise.
void writePaidCombo(JsonWriter& json, const BetTypeRow& type, const PayoutRow& row) {
    if (type.size == 1) json.field("combo", row.horseNumber);
    else json.field("combo", row.combination);
}

} // namespace

void writeBets(JsonWriter& json, const std::array<BetList, kBetTypes.size()>& lists) {
    json.beginObject();
    for (const BetTypeRow& type : kBetTypes) {
        json.key(type.name);
        // The lists are indexed by the bet type's enum value, not by the position of the type in
        // kBetTypes.
        writeBetList(json, lists[size_t(type.type)]);
    }
    json.endObject();
}

void writePayouts(JsonWriter& json, const PayoutSummaryEntry& payouts) {
    json.beginObject();
    for (const BetTypeRow& type : kBetTypes) {
        json.key(type.name).beginArray();
        for (const PayoutRow& row : payouts.of(type.type)) {
            if (!paid(type, row)) continue;
            json.beginObject();
            writePaidCombo(json, type, row);
            json.field("ninki", row.popularity);
            json.field("payout", row.payout);
            json.endObject();
        }
        json.endArray();
    }
    json.endObject();
}

} // namespace zefa::cli
