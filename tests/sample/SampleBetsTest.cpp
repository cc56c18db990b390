#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "jvdata/NumberFormat.h"
#include "sample/SampleData.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <set>

namespace zefa {
namespace {

// The paid combinations of a bet type as the payout summary decodes them from the HR record,
// written as the bet lists write combinations.
std::set<std::string> paidCombinations(const PayoutSummaryEntry& payouts, const BetTypeRow& type) {
    std::set<std::string> paid;
    for (const PayoutRow& row : payouts.of(type.type)) {
        if (type.size == 1 && row.horseNumber > 0) paid.insert(rightAligned(row.horseNumber, 2));
        if (type.size > 1 && !row.combination.empty()) paid.insert(row.combination);
    }
    return paid;
}

// The bet lists of every race of the whole bundled sample, in every selection mode, against the
// payouts: a row shows a result exactly when its combination was paid.
TEST(SampleBets, EveryHitIsAPaidCombinationAndEveryPaidBetIsAHit) {
    test::StartupFixture start;
    const SampleSummary made = makeSample({start.home(), 1, 8, {2026, 12, 6}, std::nullopt});
    start.clock.set({2026, 12, 20, 12, 0, 0}); // long after the sample days: nothing is live
    Session& session = start.session();
    int lists = 0, hits = 0;
    for (int mode = 0; mode < 4; ++mode) {
        session.menu.kaimeMode = mode;
        for (const auto& day : made.days) {
            session.selectedDay = day;
            dateComboChange(session);
            for (int k = 0; k < int(session.raceList.size()); ++k) {
                if (!datListClick(session, k)) continue;
                for (const BetTypeRow& type : kBetTypes) {
                    const BetList& list = session.betLists[size_t(type.type)];
                    const std::set<std::string> paid = paidCombinations(session.payoutSummary[size_t(k)], type);
                    const std::string where = day + " " + session.raceList[size_t(k)] + " " + std::string(type.name);
                    lists += list.dataRows() > 0 && !blankCell(list.cell(1, BetColumn::Number));
                    for (int row = 1; row <= list.dataRows(); ++row) {
                        const std::string& combination = list.cell(row, BetColumn::Combination);
                        const bool hit = !blankCell(list.cell(row, BetColumn::ResultPayout));
                        EXPECT_EQ(hit, paid.contains(combination)) << where << " " << combination;
                        hits += hit;
                    }
                }
            }
        }
    }
    EXPECT_GT(lists, 1000);
    EXPECT_GT(hits, 100);
}

} // namespace
} // namespace zefa
