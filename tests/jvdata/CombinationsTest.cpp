/*
 * Checks Combinations.h: comboText formatting, and the two-way mapping between a 1-based ordinal
 * and a combination for every bet type. It also checks that invalid or malformed texts get ordinal
 * 0, the fixed quinella, bracket and triple helpers, and bracketOf for every field size. Several
 * tests compare the library against an independent reference written here: snprintf, an
 * enumeration with stated validity rules, closed ordinal formulas, and a bracket layout built from
 * its description.
 */
#include "jvdata/Combinations.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>

#include <array>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

namespace zefa {
namespace {

// The numbers of a named combination are a view into it; those of a temporary one are a copy that
// outlives the statement (a view of it would dangle).
static_assert(std::is_same_v<decltype(std::declval<const Combination&>().numbers()), std::span<const int>>);
// combinationAt returns a temporary, so numbers() called on it must yield an owning type rather
// than a span.
static_assert(!std::is_same_v<decltype(combinationAt(BetType::Win, 1).numbers()), std::span<const int>>,
              "numbers() of a temporary combination must own its numbers");

TEST(Combinations, ComboText) {
    // Each number takes at least two characters, right-aligned, and the numbers are joined by '-'.
    EXPECT_EQ(comboText(std::array{3}), " 3");
    EXPECT_EQ(comboText(std::array{3, 12}), " 3-12");
    EXPECT_EQ(comboText(std::array{1, 7, 15}), " 1- 7-15");
}

// Negative and wide numbers must also match printf's "%2d", for example -120 and 1234 give
// "-120-1234".
TEST(Combinations, ComboTextJoinsPrintfNumbersForEveryNumber) {
    for (int a = -120; a <= 120; ++a)
        for (const int b : {-1, 0, 5, 10, 18, 99, 100, 1234}) {
            char expected[64];
            std::snprintf(expected, sizeof expected, "%2d-%2d", a, b);
            const std::array numbers{a, b};
            ASSERT_EQ(comboText(numbers), expected) << a << " " << b;
        }
}

// Ordinals count from 1 in ascending text order. Quinella " 2- 3" is 18 because the 17 pairs
// starting with 1 come first. Bracket quinella allows equal brackets, so it has 8+7+…+1 = 36. Trio
// ends at 816 = 18·17·16/6 and trifecta at 4896 = 18·17·16.
TEST(Combinations, NamedOrdinals) {
    const struct {
        BetType type;
        std::string_view text;
        int ordinal;
    } cases[] = {
        {BetType::Win, " 1", 1},
        {BetType::Place, "18", 18},
        {BetType::BracketQuinella, " 1- 1", 1},
        {BetType::BracketQuinella, " 1- 8", 8},
        {BetType::BracketQuinella, " 2- 2", 9},
        {BetType::BracketQuinella, " 8- 8", 36},
        {BetType::Quinella, " 1- 2", 1},
        {BetType::Quinella, " 1-18", 17},
        {BetType::Quinella, " 2- 3", 18},
        {BetType::Quinella, "17-18", 153},
        {BetType::Wide, " 2- 3", 18},
        {BetType::Exacta, " 1- 2", 1},
        {BetType::Exacta, " 1-18", 17},
        {BetType::Exacta, " 2- 1", 18},
        {BetType::Exacta, "18-17", 306},
        {BetType::Trio, " 1- 2- 3", 1},
        {BetType::Trio, " 1- 2- 4", 2},
        {BetType::Trio, "16-17-18", 816},
        {BetType::Trifecta, " 1- 2- 3", 1},
        {BetType::Trifecta, " 9-18-17", 2448},
        {BetType::Trifecta, "10- 1- 2", 2449},
        {BetType::Trifecta, "18-17-16", 4896},
    };
    for (const auto& c : cases) EXPECT_EQ(comboOrdinal(c.type, c.text), c.ordinal) << c.text;
}

// ordinal -> combination -> text -> ordinal for every combination, in ascending text order.
TEST(Combinations, EveryOrdinalRoundTrips) {
    // Within each type, texts must strictly ascend with the ordinal. Ordinal 0 and one past the
    // last both give a combination of size 0.
    for (const BetTypeRow& row : kBetTypes) {
        std::string previous;
        for (int ordinal = 1; ordinal <= row.combinations; ++ordinal) {
            const Combination combination = combinationAt(row.type, ordinal);
            ASSERT_EQ(combination.size, row.size) << row.prefix << " " << ordinal;
            const std::string text = comboText(combination.numbers());
            EXPECT_EQ(comboOrdinal(row.type, text), ordinal) << row.prefix << " " << text;
            EXPECT_LT(previous, text) << row.prefix << " " << text;
            previous = text;
        }
        EXPECT_EQ(combinationAt(row.type, 0).size, 0) << row.prefix;
        EXPECT_EQ(combinationAt(row.type, row.combinations + 1).size, 0) << row.prefix;
    }
}

// Which numbers make a combination, as the bet types describe it; 0 and 19 stand for out of range.
bool describedValid(BetType type, const std::vector<int>& n) {
    const auto inRange = [&](int highest) {
        for (const int x : n)
            if (x < 1 || x > highest) return false;
        return true;
    };
    switch (type) {
    case BetType::Win:
    case BetType::Place: return inRange(18);
    case BetType::BracketQuinella: return inRange(8) && n[0] <= n[1];
    case BetType::Quinella:
    case BetType::Wide: return inRange(18) && n[0] < n[1];
    case BetType::Exacta: return inRange(18) && n[0] != n[1];
    case BetType::Trio: return inRange(18) && n[0] < n[1] && n[1] < n[2];
    case BetType::Trifecta: return inRange(18) && n[0] != n[1] && n[1] != n[2] && n[0] != n[2];
    }
    return false;
}

TEST(Combinations, OnlyValidCombinationsHaveAnOrdinal) {
    for (const BetTypeRow& row : kBetTypes) {
        // Walks every tuple with each number from 0 to 19, like an odometer: 20^size tuples, for
        // example 8000 for three numbers. Each tuple's ordinal must be nonzero exactly when
        // describedValid accepts it.
        std::vector<int> n(size_t(row.size), 0);
        for (;;) {
            const int ordinal = comboOrdinal(row.type, comboText(n));
            EXPECT_EQ(ordinal > 0, describedValid(row.type, n)) << row.prefix << " " << comboText(n);
            size_t k = n.size();
            while (k > 0 && n[k - 1] == 19) n[--k] = 0;
            if (k == 0) break;
            ++n[k - 1];
        }
    }
}

TEST(Combinations, OrdinalsFollowTheExactaAndTrifectaFormulas) {
    for (int a = 1; a <= 18; ++a)
        for (int b = 1; b <= 18; ++b) {
            if (b == a) continue;
            // Dropping a from the count of possible seconds gives 17 choices per first horse, for
            // example 18-17 → 17·17+17 = 306.
            const int bPrime = b > a ? b - 1 : b;
            EXPECT_EQ(comboOrdinal(BetType::Exacta, comboText(std::array{a, b})), (a - 1) * 17 + bPrime);
            for (int c = 1; c <= 18; ++c) {
                if (c == a || c == b) continue;
                // Each earlier pick below c shifts it down by one, and 272 = 17·16. For example
                // "10- 1- 2": b' = 1 and c' = 1, so 9·272 + 0 + 1 = 2449.
                const int cPrime = c - (a < c ? 1 : 0) - (b < c ? 1 : 0);
                EXPECT_EQ(comboOrdinal(BetType::Trifecta, comboText(std::array{a, b, c})),
                          (a - 1) * 272 + (bPrime - 1) * 16 + cPrime);
            }
        }
}

// Every number must be exactly two characters, with a space before a single digit. Numbers are
// joined by one '-' with no spaces around it and nothing trailing, and the count of numbers must
// match the type.
TEST(Combinations, MalformedTextsHaveNoOrdinal) {
    const struct {
        BetType type;
        std::string_view text;
    } cases[] = {
        {BetType::Win, ""},           {BetType::Win, "3 "},         {BetType::Win, "03"},
        {BetType::Win, "+3"},         {BetType::Win, " 3 "},        {BetType::Quinella, " 1-2"},
        {BetType::Quinella, "1- 2"},  {BetType::Quinella, " 1 - 2"}, {BetType::Quinella, " 1- 2 "},
        {BetType::Quinella, "01- 2"}, {BetType::Quinella, " 1+ 2"}, {BetType::Quinella, " 1--2"},
        {BetType::Quinella, "ab-cd"}, {BetType::Quinella, " 1"},    {BetType::Quinella, " 1- 2- 3"},
        {BetType::Trio, " 1- 2"},     {BetType::Trio, " 1- 2 -3"},  {BetType::Trifecta, " 1- 2-3 "},
    };
    for (const auto& c : cases) EXPECT_EQ(comboOrdinal(c.type, c.text), 0) << '"' << c.text << '"';
}

// Out-of-range ordinals give an empty text, and texts out of order or out of range give 0.
TEST(Combinations, FixedQuinellaAndBracketConversions) {
    EXPECT_EQ(quinellaComboText(1), " 1- 2");
    EXPECT_EQ(quinellaComboText(18), " 2- 3");
    EXPECT_EQ(quinellaComboText(153), "17-18");
    EXPECT_EQ(quinellaComboText(0), "");
    EXPECT_EQ(quinellaComboText(154), "");
    EXPECT_EQ(quinellaOrdinal("17-18"), 153);
    EXPECT_EQ(quinellaOrdinal(" 2- 1"), 0);
    EXPECT_EQ(bracketQuinellaOrdinal(" 1- 1"), 1);
    EXPECT_EQ(bracketQuinellaOrdinal(" 8- 8"), 36);
    EXPECT_EQ(bracketQuinellaOrdinal(" 2- 1"), 0);
    EXPECT_EQ(bracketQuinellaOrdinal(" 1- 9"), 0);
}

// The three numbers are sorted into trio text; a repeated number, or one outside 1..18, gives an
// empty text.
TEST(Combinations, SortedTriple) {
    EXPECT_EQ(sortedTriple(3, 1, 2), " 1- 2- 3");
    EXPECT_EQ(sortedTriple(18, 1, 9), " 1- 9-18");
    EXPECT_EQ(sortedTriple(1, 1, 2), "");
    EXPECT_EQ(sortedTriple(2, 7, 2), "");
    EXPECT_EQ(sortedTriple(0, 1, 2), "");
    EXPECT_EQ(sortedTriple(1, 2, 19), "");
}

// Brackets as the rule describes them: up to 8 runners one horse each; 9..16 the first 16 - n brackets
// one and the others two; 17 seven brackets of two and one of three; 18 six of two and two of three.
std::vector<int> describedBrackets(int runners) {
    // For example, 10 runners: six brackets of one, then two brackets of two, so horses 7 and 8
    // are in bracket 7 and horses 9 and 10 in bracket 8.
    std::vector<int> sizes;
    if (runners <= 8) {
        sizes.assign(size_t(runners), 1);
    } else if (runners <= 16) {
        sizes.assign(size_t(16 - runners), 1);
        sizes.resize(8, 2);
    } else {
        sizes.assign(size_t(24 - runners), 2);
        sizes.resize(8, 3);
    }
    // Entry 0 is a placeholder, so the vector is indexed by horse number directly.
    std::vector<int> bracketOfHorse{0};
    for (size_t b = 0; b < sizes.size(); ++b) bracketOfHorse.insert(bracketOfHorse.end(), size_t(sizes[b]), int(b) + 1);
    return bracketOfHorse;
}

int closedFormulaBracket(int n, int h) {
    if (n <= 16) {
        const int q = (n - h) / 2;
        // For example n = 10: h = 9 gives q = 0 < 2, so bracket 8; h = 6 gives q = 2, which is not
        // below 2, so it keeps bracket 6.
        return q < n - 8 ? 8 - q : h;
    }
    // For h above 16, 16 - h is negative and the division truncates toward zero. The corrections
    // then give, for n = 18: h = 15 → 7, h = 17 → 8, h = 18 → 8; and for n = 17: h = 15 → 8.
    int bracket = 8 - (16 - h) / 2;
    if (h > 16) --bracket;
    if (h == 15 && n == 18) --bracket;
    if (h == 17) ++bracket;
    return bracket;
}

TEST(Combinations, BracketOfEveryHorseOfEveryFieldSize) {
    for (int runners = 1; runners <= 18; ++runners) {
        const std::vector<int> described = describedBrackets(runners);
        ASSERT_EQ(described.size(), size_t(runners) + 1);
        for (int horse = 1; horse <= runners; ++horse) {
            EXPECT_EQ(bracketOf(runners, horse), described[size_t(horse)]) << runners << " " << horse;
            EXPECT_EQ(bracketOf(runners, horse), closedFormulaBracket(runners, horse)) << runners << " " << horse;
        }
    }
    // A horse number above the field, horse 0, a field of 19 and a field of 0 all give bracket 0.
    EXPECT_EQ(bracketOf(8, 9), 0);
    EXPECT_EQ(bracketOf(18, 0), 0);
    EXPECT_EQ(bracketOf(19, 1), 0);
    EXPECT_EQ(bracketOf(0, 1), 0);
}

} // namespace
} // namespace zefa
