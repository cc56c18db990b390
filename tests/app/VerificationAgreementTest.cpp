#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/verify/ExportDays.h"
#include "app/verify/TallyCommands.h"
#include "sample/SampleData.h"
#include "support/TempFolder.h"
#include "verify/ExportLine.h"
#include "verify/Simulation.h"
#include "verify/SimulationFile.h"
#include "verify/TallySummary.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// The two ways a user judges the method agree over the sample: the simulation without filters over
// the verification file of some days gives the day tallies' totals summed over those days (every
// sample race that paid has a win payout, more than 3 runners and paid every bet type it had bets on).
TEST(VerificationAgreement, SimulationOverTheExportSumsTheDayTallies) {
    test::TempFolder folder;
    const SampleSummary made = makeSample({folder.path(), 1, 4, {2026, 12, 6}, std::nullopt});
    FixedClock clock({2026, 12, 20, 12, 0, 0});
    FeedJvLink jvLink(folder.path() / "no-feed", clock);
    FileRegistry registry(folder.path() / "no-registry.ini");
    ScriptedUserPort port;
    Session session(ProgramFolder(folder.path()), jvLink, port, clock, registry);
    mainFormCreate(session);

    const ExportedLines exported = exportDaysOneByOne(session, made.days);
    std::string file = verificationCsvHeaderLine();
    for (const auto& line : exported.lines) file += line;
    const SimulationFile read = readSimulationFile(file);
    ASSERT_EQ(read.unreadableLines, 0);
    const SimulationResult simulated = simulate(read, SimulationFilters{});
    ASSERT_EQ(simulated.targets.size(), exported.lines.size());

    SummaryTotals tallied{};
    for (const std::string& day : made.days) {
        session.selectedDay = day;
        dateComboChange(session);
        const auto totals = dayTallyTotals(session);
        ASSERT_TRUE(totals) << day;
        addSummaryTotals(tallied, *totals);
    }
    std::int64_t races = 0;
    for (size_t bet = 0; bet < tallied.size(); ++bet)
        for (size_t k = 0; k < kSummaryClasses; ++k) {
            const ClassTotals& a = simulated.totals[bet][k];
            const ClassTotals& b = tallied[bet][k];
            EXPECT_EQ(a.races, b.races) << "bet type " << bet << " class " << k;
            EXPECT_EQ(a.hits, b.hits) << "bet type " << bet << " class " << k;
            EXPECT_EQ(a.investment, b.investment) << "bet type " << bet << " class " << k;
            EXPECT_EQ(a.returns, b.returns) << "bet type " << bet << " class " << k;
            races += a.races;
        }
    EXPECT_GT(races, 0) << "the sample must bet on some races for the comparison to say anything";
}

} // namespace
} // namespace zefa
