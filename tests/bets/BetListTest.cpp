/*
 * Tests the column layout BetList gives each bet type: the table of columns, the header and empty
 * row of a new list, and the cell background colours. It also checks decimalText against
 * std::to_chars in fixed notation over edge values, every tenth from 0 to 20000 and random values.
 */
#include "bets/BetList.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <random>
#include <vector>

namespace zefa {
namespace {

// The column count, the column of each field and the widths of columns 3 and 7; a pattern of -1
// means the type has no popularity-pattern column.
struct LayoutCase {
    BetType type;
    int columns;
    int stake, resultPayout, resultPopularity, pattern;
    int oddsWidth, payoutWidth;
};

class BetColumns : public ::testing::TestWithParam<LayoutCase> {};

TEST_P(BetColumns, PlaceEachFieldWhereItsFamilyHoldsIt) {
    const LayoutCase& c = GetParam();
    EXPECT_EQ(int(betColumns(c.type).size()), c.columns);
    EXPECT_EQ(betColumn(c.type, BetColumn::Strike), 0);
    EXPECT_EQ(betColumn(c.type, BetColumn::Combination), 2);
    EXPECT_EQ(betColumn(c.type, BetColumn::Stake), c.stake);
    EXPECT_EQ(betColumn(c.type, BetColumn::ResultPayout), c.resultPayout);
    EXPECT_EQ(betColumn(c.type, BetColumn::ResultPopularity), c.resultPopularity);
    EXPECT_EQ(betColumn(c.type, BetColumn::PopularityPattern), c.pattern);
    EXPECT_EQ(betColumns(c.type)[3].width, c.oddsWidth);
    EXPECT_EQ(betColumns(c.type)[7].width, c.payoutWidth);
    // Where the type has a popularity-pattern column, it is hidden.
    if (c.pattern > 0) {
        EXPECT_EQ(betColumns(c.type)[size_t(c.pattern)].width, kHiddenColumn);
    }
}

INSTANTIATE_TEST_SUITE_P(Families, BetColumns,
                         ::testing::Values(LayoutCase{BetType::Place, 12, 5, 9, 11, -1, 50, 60},
                                           LayoutCase{BetType::BracketQuinella, 14, 6, 11, 13, 5, 50, 60},
                                           LayoutCase{BetType::Exacta, 14, 6, 11, 13, 5, 60, 60},
                                           LayoutCase{BetType::Trio, 15, 6, 12, 14, 5, 60, 60},
                                           LayoutCase{BetType::Trifecta, 15, 6, 12, 14, 5, 60, 70}));

// A Wide list has 14 columns; row 0 is the header and row 1 holds 14 empty cells.
TEST(BetList, AnEmptyListHasItsHeaderAndOneEmptyRow) {
    const BetList list = emptyBetList(BetType::Wide);
    ASSERT_EQ(list.rows.size(), 2u);
    EXPECT_EQ(list.rows[0][0], "消");
    EXPECT_EQ(list.rows[0][13], "結果人気");
    EXPECT_EQ(list.rows[1], BetRow(14));
}

TEST(BetList, CellBackgrounds) {
    EXPECT_EQ(betCellBackground(BetType::Trio, 0, 2, true), windowsColour(9605833));
    EXPECT_EQ(betCellBackground(BetType::Trio, 3, 1, false), windowsColour(12713921));
    EXPECT_EQ(betCellBackground(BetType::Trio, 3, 2, true), windowsColour(16711935));
    EXPECT_EQ(betCellBackground(BetType::Trio, 3, 2, false), windowsColour(16777215));
    EXPECT_EQ(betCellBackground(BetType::Trio, 3, 3, true), windowsColour(16777215));
}

} // namespace
} // namespace zefa

namespace zefa {
namespace {

// The literal way: to_chars in fixed notation, padded on the left.
std::string literalDecimalText(double value, int width, int decimals) {
    // Fixed notation of the largest double with up to two decimals takes about 313 characters, so
    // 400 holds any value tested.
    char buffer[400];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals).ptr;
    std::string text(buffer, end);
    // Only shorter texts are padded; a longer text is kept whole, not cut to the width.
    if (int(text.size()) < width) text.insert(0, size_t(width) - text.size(), ' ');
    return text;
}

// Covers halves of a tenth, negative zero, NaN and the infinities, large values near 2^52, and the
// results of sums and divisions.
TEST(BetList, DecimalTextWritesWhatFixedNotationWrites) {
    std::vector<double> values = {0.0, -0.0, 0.05, 0.15, 0.25, 0.95, 1.05, 2.5, 999999.95, 1e12, 1e12 + 0.1, 1e15, -0.1, -2.5,
                                  std::nan(""), HUGE_VAL, -HUGE_VAL, 123456789.1, 0.1 + 0.2, 1.0 / 3, 4503599627370495.5};
    for (long long tenths = 0; tenths <= 200000; ++tenths) values.push_back(double(tenths) / 10);
    for (long long tenths : {999999999999LL, 1000000000000LL, 9999999999999LL}) values.push_back(double(tenths) / 10);
    std::mt19937_64 random(5);
    for (int n = 0; n < 100000; ++n) {
        values.push_back(std::uniform_real_distribution<double>(0, 10000)(random));
        values.push_back(double(random() % 100000000) / 100);
        values.push_back(double(random() % 1000000) * 0.1); // a product, not always the nearest tenth
    }
    for (const double value : values)
        for (const int decimals : {0, 1, 2})
            for (const int width : {0, 7}) {
                const std::string expected = literalDecimalText(value, width, decimals);
                ASSERT_EQ(decimalText(value, width, decimals), expected) << value << " " << decimals;
            }
}

} // namespace
} // namespace zefa
