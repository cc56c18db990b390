// Times the sample generator for 8 and 104 race days (four weekends, a year of them) in days per
// second, beside a plain copy of the files it wrote: the least that writing them can cost.
#include "sample/SampleData.h"

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

using Clock = std::chrono::steady_clock;

double secondsSince(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

struct Written {
    long files = 0;
    double megabytes = 0;
};

Written written(const std::filesystem::path& folder) {
    Written w;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (entry.is_regular_file()) {
            ++w.files;
            w.megabytes += double(entry.file_size()) / 1e6;
        }
    return w;
}

long peakKilobytes() {
    rusage usage{};
    ::getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

void timeSample(const std::filesystem::path& root, int days, bool feed) {
    const std::string name = std::to_string(days) + (feed ? "-feed" : "");
    const std::filesystem::path home = root / ("home-" + name);
    auto start = Clock::now();
    const zefa::SampleSummary made =
        zefa::makeSample({home, 1, days, {2026, 12, 6}, feed ? std::optional(root / ("feed-" + name)) : std::nullopt});
    const double sample = secondsSince(start);
    const Written w = written(home);
    start = Clock::now();
    std::filesystem::copy(home, root / ("copy-" + name), std::filesystem::copy_options::recursive);
    const double copy = secondsSince(start);
    std::printf("  %3d days%s: %6.2f s, %6.1f days/s | plain copy of its %ld files (%.0f MB): %6.2f s, %6.1f days/s\n", days,
                feed ? " with --feed" : "            ", sample, days / sample, w.files, w.megabytes, copy, days / copy);
    std::printf("            %d races, %d runners, %d past-run files; peak memory of the program so far %ld MB\n", made.races,
                made.runners, made.horseFiles, peakKilobytes() / 1024);
    std::filesystem::remove_all(home);
    std::filesystem::remove_all(root / ("copy-" + name));
    std::filesystem::remove_all(root / ("feed-" + name));
}

} // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zefa-sample-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    std::printf("sample generation (%s build of the core); every file saved whole and flushed to the disk,\n"
                "the copy neither flushes nor builds anything\n",
                ZEFA_BUILD_TYPE);
    timeSample(root, 8, false);
    timeSample(root, 8, true);
    timeSample(root, 104, false);
    std::filesystem::remove_all(root);
}
