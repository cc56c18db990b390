/*
 * Turns final odds records into those of an earlier moment by editing a copy of each record in
 * place, at fixed field positions. Win, place and bracket prices are blended geometrically between
 * the morning O1 and the final O1. Each horse's win ratio, drifted over final, is kept by horse
 * number and then applied to every combination that holds that horse. Each block is rescaled first
 * and ranked afterwards, so popularity follows the new prices. The ratios are filled only when the
 * O1 record is met, so combination records placed before it in the input would keep a ratio of
 * 1.0.
 */
#include "sample/OddsDrift.h"

#include "jvdata/FixedText.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RecordKind.h"
#include "sample/RecordText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <optional>

namespace zefa {
namespace {

// The floor of priceText, so no blended or scaled price drops below 1.0.
constexpr long long kLowestOdds = 10; // 1.0, in tenths
constexpr int kHorseNumberWidth = 2;

// Odds in tenths when the field holds a price: digits only, above zero.
std::optional<long long> price(std::string_view text) {
    // Blanks, "----" and any other non-digit text are rejected, so such fields are never rewritten
    // or ranked; a value of zero also counts as no price.
    if (text.empty() || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const long long value = fieldNumber(text);
    return value > 0 ? std::optional(value) : std::nullopt;
}

// The largest number the field's width holds: a 4-character field gives 9999.
long long widest(Field f) { return static_cast<long long>(std::pow(10.0, f.length)) - 1; }

std::string priceText(double tenths, Field f) {
    // Rounds to whole tenths and keeps the result between 1.0 and the field's width: 63.2 is
    // written as 63, and 123456.0 in a 4-wide field as 9999.
    return digits(std::clamp(std::llround(tenths), kLowestOdds, widest(f)), f.length);
}

// One block of odds in a record: where an entry's odds (and upper odds) and popularity lie.
struct OddsBlock {
    Block entries;
    Field odds;
    std::optional<Field> high;
    Field popularity;
    std::optional<Field> combination; // horse numbers, two digits each; none for win, place and bracket
};

// Numbers each priced entry of a block by its odds, lowest first, ties in entry order.
void rank(std::string& record, const OddsBlock& block) {
    // Entries arrive in ascending k, so stable_sort leaves tied odds in entry order. An entry
    // takes part only when both its odds and its popularity hold a price, so a popularity that is
    // not a price is left untouched.
    std::vector<std::pair<long long, int>> priced;
    for (int k = 1; k <= block.entries.entries; ++k)
        if (const auto odds = price(fieldOf(record, block.entries.field(k, block.odds))))
            if (price(fieldOf(record, block.entries.field(k, block.popularity)))) priced.emplace_back(*odds, k);
    std::stable_sort(priced.begin(), priced.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t place = 0; place < priced.size(); ++place) {
        const Field f = block.entries.field(priced[place].second, block.popularity);
        // Popularity is rewritten as the entry's place in this order: priced odds 40, 25 and 40
        // become 2, 1 and 3.
        record = overwriteAt(record, digits(static_cast<long long>(place + 1), f.length), f.position);
    }
}

// Sets a price field to `scale(final odds, its field)`; a field without a price stays.
template <class Scale>
void rescale(std::string& record, const OddsBlock& block, Field inside, Scale scale) {
    for (int k = 1; k <= block.entries.entries; ++k) {
        const Field f = block.entries.field(k, inside);
        if (const auto odds = price(fieldOf(record, f)))
            if (const auto moved = scale(double(*odds), k, f)) record = overwriteAt(record, priceText(*moved, f), f.position);
    }
}

void moveBlock(std::string& record, const OddsBlock& block, auto scale) {
    // Upper odds move with the same scale as the lower ones. Ranking comes last and looks at the
    // lower odds only.
    rescale(record, block, block.odds, scale);
    if (block.high) rescale(record, block, *block.high, scale);
    rank(record, block);
}

OddsBlock comboBlock(RecordKind kind) {
    switch (kind) {
    case RecordKind::O2: return {O2Record::Entries, O2Record::Odds, std::nullopt, O2Record::Popularity, O2Record::Combination};
    case RecordKind::O3: return {O3Record::Entries, O3Record::Odds, O3Record::OddsHigh, O3Record::Popularity, O3Record::Combination};
    case RecordKind::O4: return {O4Record::Entries, O4Record::Odds, std::nullopt, O4Record::Popularity, O4Record::Combination};
    case RecordKind::O5: return {O5Record::Entries, O5Record::Odds, std::nullopt, O5Record::Popularity, O5Record::Combination};
    // Taken for O6 and for any other kind that is not O1 to O5; driftedOdds calls this only for
    // kinds other than O1.
    default: return {O6Record::Entries, O6Record::Odds, std::nullopt, O6Record::Popularity, O6Record::Combination};
    }
}

const std::array<OddsBlock, 3> kO1Blocks{{
    {O1Record::Win, O1Record::WinOdds, std::nullopt, O1Record::WinPopularity, std::nullopt},
    {O1Record::Place, O1Record::PlaceOddsLow, O1Record::PlaceOddsHigh, O1Record::PlacePopularity, std::nullopt},
    {O1Record::BracketQuinella, O1Record::BracketOdds, std::nullopt, O1Record::BracketPopularity, std::nullopt},
}};

} // namespace

std::vector<std::string> driftedOdds(std::string_view morningO1, const std::vector<std::string>& finalRecords, double share,
                                     std::string_view announced) {
    // How far each horse's win odds now stand from its final ones, by horse number.
    std::vector<double> winRatio(size_t(O1Record::Win.entries + 1), 1.0);
    // Interpolates on the log scale. Morning 100, final 40 and share 0.5 give exp(0.5 ln 100 + 0.5
    // ln 40) = 63.2, which is written as 63. A morning field without a price gives nullopt, so the
    // field keeps its final odds.
    const auto blend = [&](std::string_view morningText, double final) -> std::optional<double> {
        const auto morning = price(morningText);
        if (!morning) return std::nullopt;
        return std::exp((1 - share) * std::log(double(*morning)) + share * std::log(final));
    };
    std::vector<std::string> drifted;
    for (const auto& final : finalRecords) {
        // The announcement time is replaced in every record. A record of an unrecognised kind is
        // otherwise passed on as an unchanged copy.
        std::string record = overwriteAt(final, announced, OddsRecordView::AnnouncedAt.position);
        const auto kind = recordKindOf(final);
        if (kind == RecordKind::O1) {
            for (const OddsBlock& block : kO1Blocks)
                moveBlock(record, block, [&](double odds, int, Field f) { return blend(fieldOf(morningO1, f), odds); });
            for (int h = 1; h <= O1Record::Win.entries; ++h) {
                const auto now = price(fieldOf(record, O1Record::Win.field(h, O1Record::WinOdds)));
                const auto last = price(fieldOf(final, O1Record::Win.field(h, O1Record::WinOdds)));
                // Horses without a price on either side keep the default ratio of 1.0.
                if (now && last) winRatio[size_t(h)] = double(*now) / double(*last);
            }
        } else if (kind) {
            const OddsBlock block = comboBlock(*kind);
            // Combination odds are multiplied by the win ratio of each horse in the combination. A
            // final 125 with ratios 0.8 and 1.5 gives 150. Horse numbers outside 1..Win.entries
            // are skipped.
            moveBlock(record, block, [&](double odds, int k, Field) -> std::optional<double> {
                const std::string_view numbers = fieldOf(record, block.entries.field(k, *block.combination));
                // Horse numbers are read two characters at a time; a trailing odd character is not
                // read.
                for (size_t at = 0; at + kHorseNumberWidth <= numbers.size(); at += kHorseNumberWidth) {
                    const long long horse = fieldNumber(numbers.substr(at, kHorseNumberWidth));
                    if (horse >= 1 && horse < static_cast<long long>(winRatio.size())) odds *= winRatio[size_t(horse)];
                }
                return odds;
            });
        }
        drifted.push_back(std::move(record));
    }
    return drifted;
}

} // namespace zefa
