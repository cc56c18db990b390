/*
 * Runs the analysis over three sample days made from seed 5, through the same day-change handler
 * the program uses. The clock is set after the sample days, so no race is treated as live. Each
 * race with a positive win popularity goes to a check with its name, its RaceAnalysis and its
 * registered runners. The tests cover marks and axis choice in one mode, eliminated horses in all
 * four modes, and recomputing the loaded day when the mode changes.
 */
#include "analysis/AxisSelection.h"
#include "app/DayLoad.h"
#include "app/MenuCommands.h"
#include "sample/SampleData.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// The analysis of whole sample days, as the day load runs it.
class SampleAnalysisTest : public ::testing::Test, protected test::StartupFixture {
protected:
    // made is initialised before the constructor body runs, so the sample files exist before the
    // clock is set.
    SampleAnalysisTest() : made(makeSample({home(), 5, 3, {2026, 12, 6}, std::nullopt})) {
        clock.set({2026, 12, 20, 12, 0, 0}); // long after the sample days: nothing is live
    }
    // Calls `check` for every race of every sample day that has latest odds.
    template <class Check>
    void forEveryRaceWithOdds(Check check) {
        for (const auto& day : made.days) {
            session().selectedDay = day;
            // dateComboChange loads the selected day and fills raceList, analyses and the store
            // that the loop reads.
            dateComboChange(session());
            for (size_t k = 0; k < session().raceList.size(); ++k) {
                const RaceAnalysis& race = session().analyses[k];
                const int runners = session().store.slot(int(k)).registeredRunners();
                // A race whose TanNinki holds no positive value has no odds and is skipped.
                if (std::count_if(race.TanNinki.begin(), race.TanNinki.end(), [](int n) { return n > 0; }) == 0) continue;
                check(day + " " + session().raceList[k], race, runners);
            }
        }
    }
    // Counts the entries of a per-horse flag array that equal 1.
    static int count(const ByHorse<int>& flags) { return int(std::count(flags.begin(), flags.end(), 1)); }

    SampleSummary made;
};

TEST_F(SampleAnalysisTest, SomeRacesHaveMarksAndEveryRaceHasAPlaceFavouriteAxis) {
    session().menu.kaimeMode = int(KaimeMode::FukniMode);
    int races = 0, marked = 0;
    forEveryRaceWithOdds([&](const std::string& name, const RaceAnalysis& race, int) {
        ++races;
        marked += std::any_of(race.HyokaMark.begin(), race.HyokaMark.end(),
                              [](const std::string& mark) { return !mark.empty() && mark != "  X"; });
        // Each race needs exactly one axis horse and at least one partner.
        EXPECT_EQ(count(race.JikuFlag), 1) << name;
        EXPECT_GT(count(race.HimoFlag), 0) << name;
    });
    EXPECT_GT(races, 60);
    EXPECT_GT(marked, 0);
    EXPECT_LT(marked, races);
}

TEST_F(SampleAnalysisTest, NoModeEverChoosesAnEliminatedHorse) {
    // Setting::Keshi is turned on for the indices 1 to 5 before any mode runs, so that some horses
    // are eliminated.
    for (int n = 1; n <= 5; ++n) session().settings.writeBool(Setting::Keshi, true, n);
    for (int mode = 0; mode < 4; ++mode) {
        session().menu.kaimeMode = mode;
        int eliminated = 0, chosen = 0;
        forEveryRaceWithOdds([&](const std::string& name, const RaceAnalysis& race, int runners) {
            for (int h = 1; h <= kMaxHorses; ++h) {
                const size_t i = size_t(h);
                eliminated += race.KeshiFlag[i];
                chosen += race.JikuFlag[i] + race.HimoFlag[i];
                // A horse number beyond the registered runners must also never be chosen.
                if (race.KeshiFlag[i] || h > runners) {
                    EXPECT_FALSE(race.JikuFlag[i] || race.HimoFlag[i]) << name << " horse " << h << " mode " << mode;
                }
            }
        });
        EXPECT_GT(eliminated, 0) << mode;
        EXPECT_GT(chosen, 0) << mode;
    }
}

TEST_F(SampleAnalysisTest, ChangingTheModeRecomputesTheLoadedDay) {
    session().selectedDay = made.days.back();
    dateComboChange(session());
    const auto before = session().analyses;
    // kaimeModeClick stores the mode in settings, read back as 1 here, and reruns the analysis of
    // the day already loaded.
    kaimeModeClick(session(), int(KaimeMode::FukniMode));
    EXPECT_EQ(session().settings.readInt(Setting::KaimeModeSelected), 1);
    int changed = 0;
    // All kRaceSlots are compared, not only the day's races; at least one axis choice must differ.
    for (int k = 0; k < kRaceSlots; ++k) changed += session().analyses[size_t(k)].JikuFlag != before[size_t(k)].JikuFlag;
    EXPECT_GT(changed, 0);
}

} // namespace
} // namespace zefa
