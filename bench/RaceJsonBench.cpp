// Times the output of `zefa-cli race --race all` over a full sample day (three venues, 36 races):
// with --json, against its baseline, the same command's text output, both timed in the same run
// after one day load and each including the race selections that make what it writes.
#include "CpuTime.h"
#include "LoadedSampleDay.h"
#include "app/DaySelector.h"
#include "cli/JsonWriter.h"
#include "cli/RaceJson.h"
#include "cli/RaceText.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <sstream>
#include <vector>

namespace {

constexpr int kRounds = 15;

// The median processor time of writing every race of the day, and the bytes written.
std::pair<double, size_t> medianOutput(zefa::Session& session, const std::function<void(std::ostream&, int)>& writeRace) {
    std::vector<double> times;
    size_t bytes = 0;
    for (int round = 0; round < kRounds; ++round) {
        std::ostringstream out;
        const double start = zefa::bench::cpuSeconds();
        for (int slot = 0; slot < int(session.raceList.size()); ++slot) {
            zefa::datListClick(session, slot);
            writeRace(out, slot);
        }
        times.push_back(zefa::bench::cpuSeconds() - start);
        bytes = out.str().size();
    }
    std::ranges::sort(times);
    return {times[times.size() / 2], bytes};
}

} // namespace

int main() {
    zefa::bench::LoadedSampleDay day("zefa-json-bench");
    zefa::Session& session = day.session;

    const auto [text, textBytes] = medianOutput(session, [&](std::ostream& out, int slot) { zefa::cli::printRaceText(out, session, slot); });
    const auto [json, jsonBytes] = medianOutput(session, [&](std::ostream& out, int slot) {
        zefa::cli::JsonWriter writer(out);
        zefa::cli::writeRaceJson(writer, session, slot);
    });

    std::printf("race --race all of %s (%zu races, %s build of the core), processor time, medians of %d rounds\n",
                session.selectedDay.c_str(), session.raceList.size(), ZEFA_BUILD_TYPE, kRounds);
    std::printf("  --json:                  %7.2f ms (%.1f MB)\n", json * 1000, double(jsonBytes) / 1e6);
    std::printf("  baseline, text output:   %7.2f ms (%.1f MB)\n", text * 1000, double(textBytes) / 1e6);
    std::printf("  --json / text:           %7.2f (aim: about 2 at most)\n", json / text);
}
