/*
 * Checks that iniBtnClick returns the RaceAnalysis of every race slot to its reset values. Slot 35
 * is first filled with non-reset values, including a trifecta odd read through analyseOdds and
 * readCombinationOdds. The check then walks all slots.
 */
#include "analysis/OddsAnalysis.h"
#include "app/AnalysisCommands.h"
#include "support/RecordBuilder.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::LineBuilder;

class ResetTest : public ::testing::Test, protected test::StartupFixture {};

TEST_F(ResetTest, EveryRaceSlotReturnsToItsResetValues) {
    Session& s = session();
    ASSERT_EQ(s.analyses.size(), size_t(kRaceSlots));
    RaceAnalysis& dirty = s.analyses[35];
    dirty.PositionPattern = "ab";
    dirty.HyokaMark[3] = " AA";
    dirty.AsaRankGap[3] = 4;
    dirty.TanNinki[3] = 1;
    // The trifecta odds read from the slot, which keeps its records through the reset.
    LineBuilder trifecta(RecordKind::O6);
    // The odds text sits 6 characters into the last of kOrderedTriples 17-character entries that
    // start at offset 41. "0001234" reads as tenths, giving 123.4.
    trifecta.raceKey("2024010606010111").put(41 + 17 * (kOrderedTriples - 1) + 6, "0001234");
    s.store.slot(35).oddsRecord(DayFile::TrifectaOdds) = trifecta.record();
    analyseOdds(s.store.slot(35), 0, dirty);
    readCombinationOdds(s.store.slot(35), dirty);
    // This confirms the odd was really read, so the later zero shows the reset and not a field
    // that was never filled.
    ASSERT_EQ(dirty.SRTOdds[kOrderedTriples], 123.4);
    dirty.KeshiFlag[18] = 1;
    dirty.JikuFlag[1] = 1;
    dirty.Rule = {1, 1, 1, 2, 4, 1, 1, 1, 1};
    dirty.OddsFetchTime1 = "1450";

    iniBtnClick(s);

    for (int k = 0; k < kRaceSlots; ++k) {
        RaceAnalysis& a = s.analyses[size_t(k)];
        // The odds are reread from the unchanged store after the reset.
        readCombinationOdds(s.store.slot(k), a);
        EXPECT_EQ(a.PositionPattern, "--");
        EXPECT_EQ(a.Rule, (RuleValues{0, 0, 0, 5, 0, 0, 0, 0, 6}));
        EXPECT_EQ(a.OddsFetchTime1, "");
        EXPECT_EQ(a.MiokuriFlag, 0);
        EXPECT_EQ(a.SRTOdds[kOrderedTriples], 0.0);
        // Only horses 1 to kMaxHorses are checked; index 0 is not.
        for (int h = 1; h <= kMaxHorses; ++h) {
            EXPECT_EQ(a.AsaRankGap[size_t(h)], 999);
            EXPECT_EQ(a.HyokaMark[size_t(h)], "");
            EXPECT_EQ(a.TanNinki[size_t(h)] + a.FukNinki[size_t(h)] + a.TenkaiRank[size_t(h)], 0);
            EXPECT_EQ(a.KeshiFlag[size_t(h)] + a.JikuFlag[size_t(h)] + a.HimoFlag[size_t(h)], 0);
        }
    }
}

} // namespace
} // namespace zefa
