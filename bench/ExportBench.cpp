// The verification export of a year of sample race days (every stored day replayed: day load,
// each race opened, its bets built, a line per race with a win payout), timed as the user waits
// for it (wall clock) with the days side by side on every core and one after the other, beside a
// plain read of the same folders (open, one read, close per file).
//
//   ExportBench [--days N] [--keep FOLDER]   (default 104 race days; a kept folder is reused as it is)
#include "CpuTime.h"
#include "UnseenUser.h"
#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/verify/ExportDays.h"
#include "jvdata/Clock.h"
#include "sample/SampleData.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

using namespace zefa;
using Timer = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kRounds = 5;
constexpr DateTime kEnd{2026, 12, 6, 0, 0, 0};
constexpr DateTime kNow{2026, 12, 20, 12, 0, 0};

double seconds(Timer::duration d) { return std::chrono::duration<double>(d).count(); }

size_t plainRead(const fs::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(fd, &status);
    const std::unique_ptr<char[]> buffer(new char[size_t(status.st_size) + 1]);
    const ssize_t got = ::read(fd, buffer.get(), size_t(status.st_size));
    ::close(fd);
    return size_t(std::max<ssize_t>(got, 0));
}

// The files a replay of every day reads: the day files, the past-run files of the runners and the
// race archives of their runs elsewhere.
std::vector<fs::path> replayedFiles(const ProgramFolder& folder) {
    std::vector<fs::path> files;
    for (const fs::path& part : {folder.data(), folder.sei(), folder.seir()})
        for (const auto& entry : fs::recursive_directory_iterator(part))
            if (entry.is_regular_file()) files.push_back(entry.path());
    return files;
}

struct Program {
    explicit Program(const fs::path& home)
        : clock(kNow), jvLink(home / "no-feed", clock), registry(home / "no-registry.ini"),
          session(ProgramFolder(home), jvLink, port, clock, registry) {
        mainFormCreate(session);
    }
    FixedClock clock;
    FeedJvLink jvLink;
    FileRegistry registry;
    bench::UnseenUser port;
    Session session;
};

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

} // namespace

int main(int argc, char** argv) {
    int days = 104;
    fs::path folder;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--days") == 0) days = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--keep") == 0) folder = argv[i + 1];
    }
    const bool kept = !folder.empty();
    if (!kept) folder = fs::temp_directory_path() / "zefa-export-bench";
    if (!kept || !fs::exists(folder / "Data")) {
        fs::remove_all(folder);
        const auto start = Timer::now();
        makeSample({folder, 1, days, kEnd, std::nullopt});
        std::printf("sample of %d race days made in %.1f s (not timed below)\n", days, seconds(Timer::now() - start));
    }
    Program program(folder);
    const std::vector<std::string> exported = exportedDays(program.session.dayList, "000000");
    std::printf("verification export of %zu race days, %u processor cores, %s build of the core; wall clock, medians of %d rounds\n",
                exported.size(), std::thread::hardware_concurrency(), ZEFA_BUILD_TYPE, kRounds);

    const std::vector<fs::path> files = replayedFiles(program.session.folder);
    std::vector<double> plain, parallel;
    size_t bytes = 0, lines = 0;
    double parallelCpu = 0;
    for (int round = 0; round < kRounds; ++round) {
        auto start = Timer::now();
        bytes = 0;
        for (const fs::path& file : files) bytes += plainRead(file);
        plain.push_back(seconds(Timer::now() - start));

        start = Timer::now();
        const double cpuBefore = bench::processSeconds();
        lines = exportDaysInParallel(program.session, exported).lines.size();
        parallel.push_back(seconds(Timer::now() - start));
        parallelCpu = bench::processSeconds() - cpuBefore;
    }
    const auto start = Timer::now();
    const double cpuBefore = bench::processSeconds();
    const size_t literalLines = exportDaysOneByOne(program.session, exported).lines.size();
    const double oneByOne = seconds(Timer::now() - start);
    const double oneByOneCpu = bench::processSeconds() - cpuBefore;

    std::printf("  days side by side:        %7.3f s  (%zu lines; %.2f s of processor time)  aim: under 2 s\n", median(parallel),
                lines, parallelCpu);
    std::printf("  one day after the other:  %7.3f s  (%zu lines, one round; %.2f s of processor time)\n", oneByOne, literalLines,
                oneByOneCpu);
    std::printf("  baseline, plain reads:    %7.3f s  (%zu files, %.1f MB of Data, SEI and SEIR)\n", median(plain), files.size(),
                double(bytes) / 1e6);
    std::printf("  side by side / plain reads: %.1f\n", median(parallel) / median(plain));
    // On a machine busy with other work the wall clock waits for it; the processor time does not.
    double load = 0;
    if (FILE* file = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(file, "%lf", &load) != 1) load = 0;
        std::fclose(file);
    }
    std::printf("  load average of the machine: %.1f; the days' processor time over the cores: %.3f s\n", load,
                parallelCpu / std::max(1u, std::thread::hardware_concurrency()));
    if (!kept) fs::remove_all(folder);
    return lines == literalLines ? 0 : 1;
}
