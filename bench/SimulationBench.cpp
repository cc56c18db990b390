// The CSV simulation over ten years of verification lines, made by repeating a sample day's 24
// races on every Saturday and Sunday, beside a plain read of the same file.
#include "CpuTime.h"
#include "jvdata/Cp932.h"
#include "jvdata/DateTime.h"
#include "store/WholeFile.h"
#include "verify/Simulation.h"
#include "verify/SimulationGrids.h"

#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

namespace {

// 10 years of 52 weekends gives 520 Saturdays and 520 Sundays, 1040 race days in all, and each one
// repeats every data line of the sample.
constexpr int kYears = 10;
// Each stage runs this many times, and only its fastest run is kept.
constexpr int kRepeats = 5;

// The sample's data lines once for each race day, the date field replaced.
std::string tenYearsOfLines(const std::string& sample) {
    // The header line is copied once, together with its CRLF; the +2 moves past those two bytes.
    const size_t headerEnd = sample.find("\r\n") + 2;
    std::string out = sample.substr(0, headerEnd);
    zefa::DateTime day{2014, 1, 4}; // a Saturday
    // Each pass of the loop is one weekend: the Saturday, then addDays(day, 1) for the Sunday,
    // before day moves on by 7.
    for (int week = 0; week < kYears * 52; ++week, day = zefa::addDays(day, 7)) {
        for (const zefa::DateTime& raceDay : {day, zefa::addDays(day, 1)}) {
            // The date is converted to CP932 and quoted so that it matches the file's own fields;
            // 2014-01-04 becomes "2014年01月04日".
            const std::string date = "\"" + zefa::toCp932(zefa::formatDateTime(raceDay, "yyyy年mm月dd日")) + "\"";
            // Each data line keeps everything from its first comma through its CRLF, and the first
            // field is replaced by the day's date. This relies on every line having a comma and
            // ending in CRLF.
            for (size_t at = headerEnd; at < sample.size();) {
                const size_t end = sample.find("\r\n", at) + 2;
                const size_t comma = sample.find(',', at);
                out += date;
                out.append(sample, comma, end - comma);
                at = end;
            }
        }
    }
    return out;
}

// The best of a few runs, in milliseconds of processor time (the machine is shared).
double bestMilliseconds(const std::function<void()>& work) {
    // Starting this high means the first run always sets best.
    double best = 1e300;
    for (int i = 0; i < kRepeats; ++i) {
        // This is processor time, not wall time, so waiting for the shared machine is not counted.
        const double start = zefa::bench::cpuSeconds();
        work();
        best = std::min(best, (zefa::bench::cpuSeconds() - start) * 1000.0);
    }
    return best;
}

} // namespace

int main() {
    const auto sample = zefa::readFileIfExists(ZEFA_TEST_DATA "/simulation/KenshoSample.csv");
    if (!sample) {
        std::fprintf(stderr, "the sample file is missing\n");
        return 1;
    }
    const auto folder = std::filesystem::temp_directory_path() / "zefa-simulation-bench";
    std::filesystem::create_directories(folder);
    const auto path = folder / "KenshoAll.csv";
    zefa::saveFileWhole(path, tenYearsOfLines(*sample));

    std::string bytes;
    // bytes keeps the last read, and that in-memory copy is what the parse stage below uses, so no
    // disk time goes into the load timing.
    const double plainRead = bestMilliseconds([&] { bytes = *zefa::readFileIfExists(path); });
    zefa::SimulationFile file;
    const double parse = bestMilliseconds([&] { file = zefa::readSimulationFile(bytes); });
    zefa::SimulationResult everything, filtered;
    // Empty filters select every line. Later stages use everything, so this run must come before
    // them.
    const double simulateAll = bestMilliseconds([&] { everything = zefa::simulate(file, {}); });
    zefa::SimulationFilters turfGood;
    // The label printed for the filtered run describes these choices and must be kept in step with
    // them.
    turfGood.select(zefa::ListFilter::Track, 0);
    turfGood.select(zefa::ListFilter::Going, 2);
    turfGood.dropSkipped = true;
    turfGood.distance = {1200, 2400};
    const double simulateFiltered = bestMilliseconds([&] { filtered = zefa::simulate(file, turfGood); });
    // Both grids are built from the unfiltered result of the earlier stage, and their values are
    // thrown away because only the time matters.
    const double summary = bestMilliseconds([&] { (void)zefa::summaryGrid(everything.totals); });
    const double targets = bestMilliseconds([&] { (void)zefa::simulationResultGrid(file, everything.targets); });
    // The file is removed before printing; bytes and file stay in memory for the counts shown.
    std::filesystem::remove_all(folder);

    std::printf("CSV simulation, %d years: %d lines, %.1f MB (%s build of the core, processor time, best of %d)\n", kYears, file.lineCount(),
                double(bytes.size()) / 1e6, ZEFA_BUILD_TYPE, kRepeats);
    std::printf("  baseline: plain read of the file            %8.1f ms\n", plainRead);
    std::printf("  reading it into lines and fields (load)     %8.1f ms\n", parse);
    std::printf("  simulation, no filter (%6zu targets)       %8.1f ms\n", everything.targets.size(), simulateAll);
    std::printf("  simulation, 芝 重 除外 1200-2400m (%5zu)     %8.1f ms\n", filtered.targets.size(), simulateFiltered);
    std::printf("  summary grid                                %8.1f ms\n", summary);
    std::printf("  target grid, every line (55 columns)        %8.1f ms\n", targets);
    // This is the sum of three separate best times, not one measured run.
    std::printf("  load + simulation + summary                 %8.1f ms\n", parse + simulateAll + summary);
    return 0;
}
