// Times showing each race of a full sample day (three venues, 36 races) as a race selection does:
// the eight bet lists with stakes, evaluation and hits, then the display models of the header, the
// index table, the results page and the detailed entry grid. The baseline, timed in the same run,
// copies everything a show makes: the least that making it again could cost. The first show of a
// race reads its combination odds from its records, so it is also timed on its own.
#include "CpuTime.h"
#include "LoadedSampleDay.h"
#include "app/DaySelector.h"
#include "app/RaceDisplay.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace {

constexpr int kShowsPerRace = 50;

// What a show makes: the bet lists (kept in the session) and the display models.
struct Shown {
    std::array<zefa::BetList, zefa::kBetTypes.size()> betLists;
    zefa::RaceDisplay display;
    zefa::EntryGrid entries;
};

// The sizes keep the work from being dropped.
size_t rows(const Shown& shown) {
    size_t rows = shown.display.indexTable.rows.size() + shown.entries.rows.size();
    for (const zefa::BetList& list : shown.betLists) rows += list.rows.size();
    return rows;
}

// One race selection and everything the window then shows.
void showRace(zefa::Session& session, int slot, Shown& shown) {
    zefa::datListClick(session, slot);
    shown.display = zefa::raceDisplay(session);
    shown.entries = zefa::raceEntryGrid(session, {});
}

} // namespace

int main() {
    zefa::bench::LoadedSampleDay day("zefa-show-bench");
    zefa::Session& session = day.session;

    std::printf("showing each race of %s (%d shows per race, processor time, %s build of the core)\n", session.selectedDay.c_str(),
                kShowsPerRace, ZEFA_BUILD_TYPE);
    std::printf("  race      show       first show  baseline, copying what it made\n");
    double longest = 0, total = 0, copies = 0, firstTotal = 0, firstLongest = 0;
    size_t rows = 0;
    const int races = int(session.raceList.size());
    for (int slot = 0; slot < races; ++slot) {
        double start = zefa::bench::cpuSeconds();
        double first = 0;
        Shown shown;
        for (int i = 0; i < kShowsPerRace; ++i) {
            showRace(session, slot, shown);
            rows += shown.display.indexTable.rows.size() + shown.entries.rows.size();
            if (i == 0) first = (zefa::bench::cpuSeconds() - start) * 1000;
        }
        const double perShow = (zefa::bench::cpuSeconds() - start) * 1000 / kShowsPerRace;
        shown.betLists = session.betLists;
        start = zefa::bench::cpuSeconds();
        for (int i = 0; i < kShowsPerRace; ++i) {
            const Shown copy = shown;
            rows += ::rows(copy);
        }
        const double perCopy = (zefa::bench::cpuSeconds() - start) * 1000 / kShowsPerRace;
        std::printf("  %-8s %6.3f ms  %6.3f ms    %6.3f ms\n", session.raceList[size_t(slot)].c_str(), perShow, first, perCopy);
        longest = std::max(longest, perShow);
        total += perShow;
        copies += perCopy;
        if (slot == 0) continue; // the load showed it already
        firstLongest = std::max(firstLongest, first);
        firstTotal += first;
    }
    const int counted = std::max(races, 1);
    std::printf("  mean     %6.3f ms  %6.3f ms    %6.3f ms (aim: a show at most 0.25 ms)\n  longest  %6.3f ms  %6.3f ms\n",
                total / counted, firstTotal / std::max(races - 1, 1), copies / counted, longest, firstLongest);
    std::printf("  (show: the mean of a race's %d shows; first show: its first, which reads its combination odds,\n"
                "   but for the first race, which the day load showed; %zu rows made)\n",
                kShowsPerRace, rows);
}
