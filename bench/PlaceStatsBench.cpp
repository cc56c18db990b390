// Times the place statistics over sample race days, for every rank kind, against two baselines: one
// plain read of the files the calculation needs (race, runner and both odds files of every day), and
// the plain reading that opens the odds file and the runner file again for every race. Medians of
// the rounds' processor time.
#include "CpuTime.h"
#include "../tests/verify/PlaceStatsPlainReading.h"
#include "sample/SampleData.h"
#include "store/ProgramFolder.h"
#include "store/WholeFile.h"
#include "verify/PlaceStats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 7;
constexpr int kDefaultDays = 26; // a quarter of a year of weekends

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

double medianTime(const std::function<void()>& job) {
    std::vector<double> times;
    for (int round = 0; round < kRounds; ++round) {
        const double start = zefa::bench::cpuSeconds();
        job();
        times.push_back(zefa::bench::cpuSeconds() - start);
    }
    return median(times);
}

bool needed(const std::filesystem::path& file) {
    for (const char* extension : {".jvRA", ".jvSEr", ".jvO1", ".jvO1a"})
        if (file.extension() == extension) return true;
    return false;
}

} // namespace

int main(int argc, char** argv) {
    const int days = argc > 1 ? std::atoi(argv[1]) : kDefaultDays;
    std::string pattern = (std::filesystem::temp_directory_path() / "zefa-place-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    zefa::makeSample({root, 1, days, {2026, 12, 6}, std::nullopt});
    const std::filesystem::path data = zefa::ProgramFolder(root).data();

    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (needed(entry.path())) files.push_back(entry.path());
    size_t bytes = 0;
    const double plainRead = medianTime([&] {
        bytes = 0;
        for (int kind = 0; kind < zefa::kPlaceRanks; ++kind)
            for (const auto& file : files) bytes += zefa::readFileIfExists(file)->size();
    });

    std::int64_t fastRunners = 0, plainRunners = 0;
    const double fast = medianTime([&] {
        fastRunners = 0;
        for (const auto& row : zefa::placeRankRows()) fastRunners += zefa::calculatePlaceStats(data, {2003, row.rank, 0})->counters.runners;
    });
    const double plain = medianTime([&] {
        plainRunners = 0;
        for (const auto& row : zefa::placeRankRows()) plainRunners += zefa::test::plainPlaceStats(data, {2003, row.rank, 0}).counters.runners;
    });
    std::filesystem::remove_all(root);

    std::printf("place statistics, %d sample days, all 7 rank kinds (build %s), median of %d rounds\n", days, ZEFA_BUILD_TYPE, kRounds);
    std::printf("  baseline, the %zu files used read once per rank kind (%.1f MB): %8.1f ms\n", files.size(), double(bytes) / 1e6,
                plainRead * 1000);
    std::printf("  calculation, each file of a day read once:                    %8.1f ms  (%lld runners counted)\n", fast * 1000,
                static_cast<long long>(fastRunners));
    std::printf("  plain reading, odds and runner files again for every race:    %8.1f ms  (%lld runners counted)\n", plain * 1000,
                static_cast<long long>(plainRunners));
    return fastRunners == plainRunners ? 0 : 1;
}
