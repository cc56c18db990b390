#include "bets/BetList.h"

#include "jvdata/RecordView.h"

#include <array>
#include <charconv>
#include <cmath>
#include <optional>

namespace zefa {

std::span<const BetColumnRow> betColumns(BetType type) {
    switch (type) {
    case BetType::Win:
    case BetType::Place: return kSingleColumns;
    case BetType::BracketQuinella: return kBracketPairColumns;
    case BetType::Quinella:
    case BetType::Wide:
    case BetType::Exacta: return kHorsePairColumns;
    case BetType::Trio: return kTrioColumns;
    case BetType::Trifecta: return kTrifectaColumns;
    }
    return kSingleColumns;
}

int betColumn(BetType type, BetColumn role) {
    // Looked up for every cell a bet list step touches, so the columns are found once for all.
    constexpr size_t kRoles = size_t(BetColumn::ResultPopularity) + 1;
    static const auto columnsByRole = [] {
        std::array<std::array<int, kRoles>, kBetTypes.size()> table;
        for (const BetTypeRow& row : kBetTypes) {
            table[size_t(row.type)].fill(-1);
            const auto columns = betColumns(row.type);
            for (size_t c = columns.size(); c-- > 0;) table[size_t(row.type)][size_t(columns[c].role)] = int(c);
        }
        return table;
    }();
    return columnsByRole[size_t(type)][size_t(role)];
}

namespace {

constexpr double kLargestStepped = 1e12;

// The value as a whole number of steps of 10^-decimals when it is the double nearest to one (odds
// are tenths, payouts whole yen): its rounding to those decimals is then that number exactly.
std::optional<long long> wholeSteps(double value, int decimals) {
    if ((decimals != 0 && decimals != 1) || !(value >= 0) || std::signbit(value) || value > kLargestStepped) return std::nullopt;
    const long long steps = std::llround(decimals == 1 ? value * 10 : value);
    const double nearest = decimals == 1 ? double(steps) / 10 : double(steps);
    return nearest == value ? std::optional<long long>(steps) : std::nullopt;
}

} // namespace

// Written and read without the C locale, which a desktop program may set to use decimal commas.
// Whole steps are written from their integer: the same digits, without the general search.
std::string decimalText(double value, int width, int decimals) {
    char buffer[400]; // room for any double in fixed notation
    char* end;
    if (const auto steps = wholeSteps(value, decimals)) {
        end = std::to_chars(buffer, buffer + sizeof buffer, decimals == 1 ? *steps / 10 : *steps).ptr;
        if (decimals == 1) {
            *end++ = '.';
            *end++ = char('0' + *steps % 10);
        }
    } else {
        end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    }
    std::string text(buffer, end);
    if (int(text.size()) < width) text.insert(0, size_t(width) - text.size(), ' ');
    return text;
}

bool blankCell(std::string_view text) { return trimmed(text).empty(); }

double cellValue(std::string_view text) {
    const std::string_view number = trimmed(text);
    double value = 0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    return result.ec == std::errc() ? value : 0;
}

bool BetList::eligible(int row) const {
    return !blankCell(cell(row, BetColumn::Number)) && !struck(row) && !blankCell(cell(row, BetColumn::Odds));
}

BetList emptyBetList(BetType type) {
    BetList list;
    list.type = type;
    BetRow header;
    for (const BetColumnRow& column : betColumns(type)) header.emplace_back(column.header);
    list.rows.emplace_back(header.size());
    list.rows.insert(list.rows.begin(), std::move(header));
    return list;
}

Rgb betCellBackground(BetType type, int row, int column, bool paid) {
    if (row == 0) return kBetHeaderBackground;
    if (column == betColumn(type, BetColumn::Number)) return kBetNumberBackground;
    if (paid && column == betColumn(type, BetColumn::Combination)) return kBetPaidBackground;
    return kBetCellBackground;
}

} // namespace zefa
