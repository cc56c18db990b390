/*
 * Tests how generateBetList and buildBetLists turn axis and partner flags, odds, development ranks
 * and the BetChecks settings into each bet type's list. BetTestRace gives every horse and every
 * combination odds 10.0. Each test sets flags or changes single odds or ranks, then compares the
 * combination texts listOf reads back in row order. The cases cover the number of axes, axis order
 * by TenkaiRank, the exacta and trifecta direction settings, bracket quinella over runner counts,
 * dropped combinations without odds, and the limit on trio and trifecta rows.
 */
#include "bets/BetGeneration.h"
#include "BetTestRace.h"

#include "jvdata/Combinations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::BetTestRace;
using test::combinations;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;

// The combination texts of the generated list in row order; blank rows are skipped, so an empty
// list gives an empty vector.
std::vector<std::string> listOf(BetType type, BetTestRace& race, const BetChecks& checks = {}) {
    return combinations(generateBetList(type, betSource(race.records, race.analysis, checks)));
}

// With partners but no axis, every list is the header plus one blank row, its header cell reads
// 買い目 and all its labels are empty.
TEST(BetGeneration, WithoutAnAxisEveryListIsOneEmptyRow) {
    BetTestRace race(12);
    race.partners({1, 2, 3});
    for (const BetList& list : buildBetLists(race.records, race.analysis, {})) {
        EXPECT_EQ(list.rows.size(), 2u) << int(list.type);
        EXPECT_THAT(combinations(list), IsEmpty());
        EXPECT_EQ(list.rows[0][2], "買い目");
        for (const BetLabel& label : list.labels) EXPECT_EQ(label.text, "");
    }
}

// On a single axis whose HyokaMark is " AA", Tan1Check removes the win bet; with a blank mark the
// bet stays even with the check on.
TEST(BetGeneration, AWinBetOnAnEvaluationHorseOnlyWithoutTan1Check) {
    BetTestRace race(12);
    race.axes({3}).partners({1, 5});
    race.analysis.HyokaMark[3] = " AA";
    EXPECT_THAT(listOf(BetType::Win, race, {.Tan1Check = true}), IsEmpty());
    EXPECT_THAT(listOf(BetType::Win, race, {.Tan1Check = false}), ElementsAre(" 3"));
    race.analysis.HyokaMark[3] = "   ";
    EXPECT_THAT(listOf(BetType::Win, race, {.Tan1Check = true}), ElementsAre(" 3"));
}

// Rank 2 comes before rank 5, so horse 7 is the first axis, and win and place name only that
// horse. With both exacta settings off, the two axes are paired in both orders.
TEST(BetGeneration, TwoAxesAreOrderedByDevelopmentRank) {
    BetTestRace race(12);
    race.axes({3, 7}).partners({1});
    race.analysis.TenkaiRank[3] = 5;
    race.analysis.TenkaiRank[7] = 2;
    race.analysis.HyokaMark[7] = " AA"; // Tan1Check does not apply to two axes
    EXPECT_THAT(listOf(BetType::Win, race), ElementsAre(" 7"));
    EXPECT_THAT(listOf(BetType::Place, race), ElementsAre(" 7"));
    EXPECT_THAT(listOf(BetType::Quinella, race), ElementsAre(" 1- 3", " 1- 7", " 3- 7"));
    EXPECT_THAT(listOf(BetType::Wide, race), ElementsAre(" 1- 3", " 1- 7"));
    const auto exacta = listOf(BetType::Exacta, race, {.UT1Check = false, .UT2Check = false});
    EXPECT_THAT(exacta, ElementsAre(" 3- 7", " 7- 3"));
    const auto trifecta = listOf(BetType::Trifecta, race);
    EXPECT_THAT(trifecta, Contains(" 7- 3- 1"));
    EXPECT_THAT(trifecta, Contains(" 3- 7- 1"));

    // With rank 0 on horse 7, horse 3 becomes the first axis again.
    race.analysis.TenkaiRank[7] = 0; // an unranked second axis does not go first
    EXPECT_THAT(listOf(BetType::Win, race), ElementsAre(" 3"));
}

// UT1Check puts the axis first and UT2Check puts it second. SRT2Check alone puts the axis in
// second place with the partners around it in both orders.
TEST(BetGeneration, ExactaAndTrifectaFollowTheirSettings) {
    BetTestRace race(12);
    race.axes({3}).partners({1, 5});
    EXPECT_THAT(listOf(BetType::Exacta, race, {.UT1Check = true, .UT2Check = false}), ElementsAre(" 3- 1", " 3- 5"));
    EXPECT_THAT(listOf(BetType::Exacta, race, {.UT1Check = false, .UT2Check = true}), ElementsAre(" 1- 3", " 5- 3"));
    EXPECT_THAT(listOf(BetType::Trifecta, race, {.SRT1Check = false, .SRT2Check = true, .SRT3Check = false}),
                ElementsAre(" 1- 3- 5", " 5- 3- 1"));
}

// With three axes there is no win, exacta or trifecta, place names horse 2 only, and the quinella
// list pairs axes with partners but has no pair of two axes.
TEST(BetGeneration, ThreeAxesGiveNoWinExactaOrTrifecta) {
    BetTestRace race(12);
    race.axes({2, 5, 9}).partners({1, 4});
    EXPECT_THAT(listOf(BetType::Win, race), IsEmpty());
    EXPECT_THAT(listOf(BetType::Exacta, race), IsEmpty());
    EXPECT_THAT(listOf(BetType::Trifecta, race), IsEmpty());
    EXPECT_THAT(listOf(BetType::Place, race), ElementsAre(" 2"));
    EXPECT_THAT(listOf(BetType::Quinella, race), ElementsAre(" 1- 2", " 1- 5", " 1- 9", " 2- 4", " 4- 5", " 4- 9"));
    // Every axis with both partners, and the first two axes with each partner.
    EXPECT_THAT(listOf(BetType::Trio, race), ElementsAre(" 1- 2- 4", " 1- 2- 5", " 1- 4- 5", " 1- 4- 9", " 2- 4- 5"));
    // 12 runners: brackets 1-4 hold one horse, 5-8 two (horses 5..12).
    EXPECT_THAT(listOf(BetType::BracketQuinella, race),
                ElementsAre(" 1- 2", " 1- 5", " 1- 7", " 2- 4", " 2- 5", " 2- 7", " 4- 5", " 4- 7", " 5- 7"));
}

// Horse 3 never pairs with itself, so quinella keeps only 3-5, and trio has only one other horse,
// too few for a trio.
TEST(BetGeneration, AnAxisThatIsAlsoAPartnerDoesNotPairWithItself) {
    BetTestRace race(12);
    race.axes({3}).partners({3, 5});
    EXPECT_THAT(listOf(BetType::Quinella, race), ElementsAre(" 3- 5"));
    EXPECT_THAT(listOf(BetType::Trio, race), IsEmpty());
}

// The runner count, whether the race has an O2 record, the flags and the bracket pairs expected.
struct BracketCase {
    int runners;
    bool quinellaRecord;
    std::vector<int> axes;
    std::vector<int> partners;
    std::vector<std::string> expected;
};

class BracketQuinella : public ::testing::TestWithParam<BracketCase> {};

TEST_P(BracketQuinella, PairsTheBracketsOfTheHorses) {
    const BracketCase& c = GetParam();
    BetTestRace race(c.runners, c.quinellaRecord);
    race.axes(c.axes).partners(c.partners);
    EXPECT_EQ(listOf(BetType::BracketQuinella, race), c.expected);
}

// Eight runners or no O2 record give nothing. With 18 runners, horses 13 and 15 share bracket 7
// and 16 is in bracket 8, as the expected 7-7 and 7-8 show. Two axes in bracket 8 give 8-8.
INSTANTIATE_TEST_SUITE_P(Cases, BracketQuinella,
                         ::testing::Values(BracketCase{8, true, {1}, {2}, {}},                       // too few runners
                                           BracketCase{9, false, {1}, {2}, {}},                      // no O2 record
                                           BracketCase{9, true, {1}, {9}, {" 1- 8"}},
                                           BracketCase{17, true, {15}, {16, 17}, {" 8- 8"}},
                                           BracketCase{18, true, {13}, {15, 16}, {" 7- 7", " 7- 8"}},
                                           BracketCase{18, true, {16}, {18}, {" 8- 8"}},
                                           BracketCase{18, true, {17, 18}, {}, {" 8- 8"}}));    // two axes

// Odds of -1 for 1-3 drop that combination, leaving 3-5.
TEST(BetGeneration, CombinationsWithoutOddsAreDropped) {
    BetTestRace race(12);
    race.axes({3}).partners({1, 5});
    race.analysis.UROdds[size_t(comboOrdinal(BetType::Quinella, " 1- 3"))] = -1;
    EXPECT_THAT(listOf(BetType::Quinella, race), ElementsAre(" 3- 5"));
}

// Resetting the analysis also clears the flags, so they are set again on the now odds-less
// analysis.
TEST(BetGeneration, ARaceWithoutOddsHasEmptyLists) {
    BetTestRace race(12);
    race.axes({3}).partners({1, 5});
    race.analysis = RaceAnalysis{};
    race.axes({3}).partners({1, 5});
    for (const BetList& list : buildBetLists(race.records, race.analysis, {}))
        EXPECT_THAT(combinations(list), IsEmpty()) << int(list.type);
}

// One axis with 17 partners gives more than 306 trifecta candidates. The list holds the header
// plus 306 rows, taken from the start of the candidates' sorted set, and numbers them
// right-aligned in four characters.
TEST(BetGeneration, TrioAndTrifectaShowTheLowest306Combinations) {
    BetTestRace race(18);
    race.axes({1}).partners({2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18});
    const BetSource source = betSource(race.records, race.analysis, {});
    const std::set<std::string> all = betCandidates(BetType::Trifecta, source);
    ASSERT_GT(all.size(), 306u);
    const BetList list = generateBetList(BetType::Trifecta, source);
    ASSERT_EQ(list.rows.size(), 307u);
    EXPECT_EQ(list.cell(1, BetColumn::Combination), *all.begin());
    EXPECT_EQ(list.cell(306, BetColumn::Combination), *std::next(all.begin(), 305));
    EXPECT_EQ(list.cell(306, BetColumn::Number), " 306");
}

// Trifecta shows 1234.5 right-aligned in nine characters, its popularity 321 in four and its
// number in four. Win writes odds in six characters, and bracket quinella leaves the popularity
// pattern empty.
TEST(BetGeneration, RowsCarryTheirFixedWidthTexts) {
    BetTestRace race(12);
    race.axes({3}).partners({7, 9});
    race.analysis.SRTOdds[size_t(comboOrdinal(BetType::Trifecta, " 3- 7- 9"))] = 1234.5;
    race.analysis.SRTNinki[size_t(comboOrdinal(BetType::Trifecta, " 3- 7- 9"))] = 321;
    const BetSource source = betSource(race.records, race.analysis, {});
    const BetList trifecta = generateBetList(BetType::Trifecta, source);
    EXPECT_EQ(trifecta.rows[1], (BetRow{"", "   1", " 3- 7- 9", "   1234.5", " 321", " 3- 7- 9", "", "", "", "", "", "",
                                        "", "", ""}));
    const BetList win = generateBetList(BetType::Win, source);
    EXPECT_EQ(win.rows[1], (BetRow{"", " 1", " 3", "  10.0", " 3", "", "", "", "", "", "", ""}));
    const BetList bracket = generateBetList(BetType::BracketQuinella, source);
    EXPECT_EQ(bracket.cell(1, BetColumn::PopularityPattern), "");
    EXPECT_EQ(bracket.cell(1, BetColumn::Odds), "   10.0");
}

} // namespace
} // namespace zefa
