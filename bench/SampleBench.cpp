// Times the sample generator for 8 and 104 race days (four weekends, a year of them) in days per
// second, beside two copies of the files it wrote: a plain copy, the least that writing them can
// cost, and a copy that saves every file as the store saves one (written whole and flushed).
#include "sample/SampleData.h"
#include "store/WholeFile.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Totals for the files under one folder, with sizes counted in decimal megabytes (1e6 bytes each).
struct Written {
    long files = 0;
    double megabytes = 0;
};

// Walks the folder and all its subfolders, and counts and sizes only regular files, so directories
// add nothing to either total.
Written written(const std::filesystem::path& folder) {
    Written w;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            ++w.files;
            w.megabytes += double(entry.file_size()) / 1e6;
        }
    return w;
}

// The process's peak resident size, a high-water mark over the whole run, so a later run's line
// never shows less than an earlier one's.
long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Each run works in folders of its own under root, named by days and feed: for example, 8 days
// with feed gives home-8-feed, copy-8-feed, saved-8-feed and feed-8-feed. All four are removed at
// the end, so the next run starts with no files left from this one.
void timeSample(const std::filesystem::path& root, int days, bool feed) {
    const std::string name = std::to_string(days) + (feed ? "-feed" : "");
    const std::filesystem::path home = root / ("home-" + name);
    auto start = Clock::now();
    const zefa::SampleSummary made =
        zefa::makeSample({home, 1, days, {2026, 12, 6}, feed ? std::optional(root / ("feed-" + name)) : std::nullopt});
    // Only the generation is timed here; counting what it wrote comes after the clock stops.
    const double sample = secondsSince(start);
    const Written w = written(home);
    start = Clock::now();
    std::filesystem::copy(home, root / ("copy-" + name), std::filesystem::copy_options::recursive);
    const double copy = secondsSince(start);
    start = Clock::now();
    // The walk yields each directory before its contents, so create_directories has made a file's
    // folder before that file is saved into it.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(home)) {
        const std::filesystem::path target = root / ("saved-" + name) / std::filesystem::relative(entry.path(), home);
        if (entry.is_directory()) std::filesystem::create_directories(target);
        else zefa::saveFileWhole(target, *zefa::readFileIfExists(entry.path()));
    }
    const double saved = secondsSince(start);
    // Rates are days divided by seconds: for example, 104 days in 2.0 s prints 52.0 days/s.
    std::printf("  %3d days%s: %6.2f s, %5.1f days/s | its %ld files (%.0f MB): plain copy %6.2f s, %5.1f days/s;"
                " each saved and flushed %6.2f s, %5.1f days/s\n",
                days, feed ? " with --feed" : "            ", sample, days / sample, w.files, w.megabytes, copy, days / copy, saved,
                days / saved);
    std::printf("            %d races, %d runners, %d past-run files; peak memory of the program so far %ld MB\n", made.races,
                made.runners, made.horseFiles, peakKilobytes() / 1024);
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(root / ("copy-" + name));
    std::filesystem::remove_all(root / ("saved-" + name));
    // The feed folder is removed even when no feed was asked for; removing a path that does not
    // exist is not an error.
    std::filesystem::remove_all(root / ("feed-" + name));
}

} // namespace

int main() {
    // mkdtemp rewrites the XXXXXX in place, so the pattern must be a writable string.
    std::string pattern = (std::filesystem::temp_directory_path() / "zefa-sample-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    std::printf("sample generation (%s build of the core): every file saved whole, each day's files flushed together\n",
                ZEFA_BUILD_TYPE);
    // The 104-day run comes last, so its peak memory also covers the two 8-day runs.
    timeSample(root, 8, false);
    timeSample(root, 8, true);
    timeSample(root, 104, false);
    std::filesystem::remove_all(root);
}
