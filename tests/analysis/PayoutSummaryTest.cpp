/*
 * Checks how an HR payout record becomes rows grouped by bet type, and how a RaceDayStore becomes
 * one summary entry per race slot. Each PayoutRow holds a horse number, a combination text, a
 * favourite rank and a payout in yen. LineBuilder writes field text at fixed offsets into an
 * otherwise blank HR record. Blank or all-zero fields must read as a default PayoutRow.
 * rewritePayoutSummary, run over an older summary, must leave exactly what a fresh payoutSummary
 * gives.
 */
#include "analysis/PayoutSummary.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::LineBuilder;

TEST(PayoutSummaryTest, BlankRecordHasTheRowsOfEveryBetTypeWithoutPayouts) {
    const PayoutSummaryEntry entry = payoutSummaryOf(std::string(size_t(recordLength(RecordKind::HR)), ' '));
    // Row counts are indexed by the BetType value rather than by position in kBetTypes. Even an
    // all-blank record must still yield every row.
    const size_t expected[] = {3, 5, 3, 3, 7, 6, 3, 6};
    for (const BetTypeRow& type : kBetTypes) {
        ASSERT_EQ(entry.of(type.type).size(), expected[size_t(type.type)]) << type.name;
        for (const PayoutRow& row : entry.of(type.type)) EXPECT_EQ(row, PayoutRow{}) << type.name;
    }
}

TEST(PayoutSummaryTest, CombinationsAreWrittenLikeBetCombinations) {
    // Traced for the win field "07000000540 3": horse 07, a 9-digit payout of 540, and favourite "
    // 3". The trio field "010715000012345101" splits into 01-07-15, a payout of 000012345 and a
    // rank of 101.
    const std::string record = LineBuilder(RecordKind::HR)
                                   .put(103, "07000000540 3")   // win: horse 7, 540 yen, 3rd favourite
                                   .put(207, "36000001230 5")   // bracket quinella 3-6
                                   .put(246, "0312000000456012") // quinella 3-12
                                   .put(550, "010715000012345101") // trio 1-7-15
                                   .record();
    const PayoutSummaryEntry entry = payoutSummaryOf(record);
    EXPECT_EQ(entry.of(BetType::Win)[0], (PayoutRow{7, "", 3, 540}));
    // Multi-horse bets leave the horse number 0. They write each number right-aligned in two
    // characters, joined by '-'.
    EXPECT_EQ(entry.of(BetType::BracketQuinella)[0], (PayoutRow{0, " 3- 6", 5, 1230}));
    EXPECT_EQ(entry.of(BetType::Quinella)[0], (PayoutRow{0, " 3-12", 12, 456}));
    EXPECT_EQ(entry.of(BetType::Trio)[0], (PayoutRow{0, " 1- 7-15", 101, 12345}));
}

TEST(PayoutSummaryTest, TwoQuinellaPlaceWinnersLeaveTheOtherEntriesEmpty) {
    LineBuilder hr(RecordKind::HR);
    // Each wide entry is 16 characters: two horse numbers, 9 payout digits and 3 rank digits.
    // "0305000000250002" gives 3-5, 250 yen, rank 2.
    hr.put(294, "0305000000250002").put(310, "0308000000410005");
    hr.put(326, "0000000000000000"); // a zero combination is no payout either
    const PayoutSummaryEntry entry = payoutSummaryOf(hr.record());
    const auto& wide = entry.of(BetType::Wide);
    EXPECT_EQ(wide[0], (PayoutRow{0, " 3- 5", 2, 250}));
    EXPECT_EQ(wide[1], (PayoutRow{0, " 3- 8", 5, 410}));
    // Entries after the two filled ones, including the all-zero one, must stay default rows.
    for (size_t n = 2; n < wide.size(); ++n) EXPECT_EQ(wide[n], PayoutRow{}) << n;
}

TEST(PayoutSummaryTest, AComboWithANumberMissingHasNoText) {
    // The third horse number is blank, so the combination text is dropped. The payout 000000123 is
    // still read as 123.
    const PayoutSummaryEntry entry = payoutSummaryOf(LineBuilder(RecordKind::HR).put(604, "0307  0000001230001").record());
    const auto& trifecta = entry.of(BetType::Trifecta);
    EXPECT_EQ(trifecta[0].combination, "");
    EXPECT_EQ(trifecta[0].payout, 123);
}

TEST(PayoutSummaryTest, TheDaySummaryHasAnEntryPerRaceSlot) {
    RaceDayStore store;
    // Place field "11000000150 1" gives horse 11, 150 yen, favourite 1.
    store.slot(5).payout = LineBuilder(RecordKind::HR).put(142, "11000000150 1").record();
    const auto summary = payoutSummary(store);
    ASSERT_EQ(summary.size(), size_t(kRaceSlots));
    EXPECT_EQ(summary[5].of(BetType::Place)[0], (PayoutRow{11, "", 1, 150}));
    // Slots without a payout record give empty rows.
    EXPECT_EQ(summary[4].of(BetType::Place)[0], PayoutRow{});
}

TEST(PayoutSummaryTest, ASummaryWrittenOverAnotherDaysIsTheFreshSummary) {
    RaceDayStore before, after;
    // Slot 5 holds data only in the older summary. The rewrite must clear it rather than keep
    // stale rows.
    before.slot(5).payout = LineBuilder(RecordKind::HR).put(142, "11000000150 1").put(604, "0307  0000001230001").record();
    after.slot(4).payout = LineBuilder(RecordKind::HR).put(142, "03000000990 2").record();
    std::vector<PayoutSummaryEntry> summary = payoutSummary(before);
    rewritePayoutSummary(after, summary);
    const auto fresh = payoutSummary(after);
    ASSERT_EQ(summary.size(), fresh.size());
    for (size_t k = 0; k < fresh.size(); ++k) EXPECT_EQ(summary[k].rows, fresh[k].rows) << k;
}

} // namespace
} // namespace zefa
