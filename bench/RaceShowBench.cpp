// Times showing each race of a full sample day (three venues, 36 races) as a race selection does:
// the eight bet lists with stakes, evaluation and hits, then the display models of the header, the
// index table, the results page and the detailed entry grid.
#include "UnseenUser.h"
#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/RaceDisplay.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "sample/SampleData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kShowsPerRace = 50;

double milliseconds(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

// One race selection and everything the window then shows; the sizes keep the work from being dropped.
size_t showRace(zefa::Session& session, int slot) {
    zefa::datListClick(session, slot);
    const zefa::RaceDisplay display = zefa::raceDisplay(session);
    const zefa::EntryGrid entries = zefa::raceEntryGrid(session, {});
    size_t rows = display.indexTable.rows.size() + entries.rows.size();
    for (const zefa::BetList& list : session.betLists) rows += list.rows.size();
    return rows;
}

} // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zefa-show-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    const zefa::SampleSummary made = zefa::makeSample({root, 1, 8, {2026, 12, 6}, std::nullopt});

    const zefa::FixedClock clock({2026, 12, 20, 12, 0, 0});
    zefa::FeedJvLink jvLink(root / "no-feed", clock);
    zefa::bench::UnseenUser port;
    const zefa::FileRegistry registry(root / "no-registry.ini");
    zefa::Session session(zefa::ProgramFolder(root), jvLink, port, clock, registry);
    session.selectedDay = made.days.back();
    zefa::dateComboChange(session);

    std::printf("showing each race of %s (%d shows per race, %s build of the core)\n", session.selectedDay.c_str(),
                kShowsPerRace, ZEFA_BUILD_TYPE);
    double longest = 0, total = 0;
    size_t rows = 0;
    const int races = int(session.raceList.size());
    for (int slot = 0; slot < races; ++slot) {
        const auto start = Clock::now();
        for (int i = 0; i < kShowsPerRace; ++i) rows += showRace(session, slot);
        const double perShow = milliseconds(Clock::now() - start) / kShowsPerRace;
        std::printf("  %-8s %6.3f ms\n", session.raceList[size_t(slot)].c_str(), perShow);
        longest = std::max(longest, perShow);
        total += perShow;
    }
    std::printf("  mean     %6.3f ms\n  longest  %6.3f ms\n  (%zu rows made)\n", total / std::max(races, 1), longest, rows);
    std::filesystem::remove_all(root);
}
