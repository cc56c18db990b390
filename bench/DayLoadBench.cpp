// Times the day load of a full sample day (three venues, 36 races) against its baseline, reading
// the same files (the day's files, the runners' past-run files and the files of their races) with
// plain system calls. Both are timed in turns, and the medians of the rounds' processor time are
// printed.
#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "CpuTime.h"
#include "UnseenUser.h"
#include "jvdata/Clock.h"
#include "jvdata/Cp932.h"
#include "store/WholeFile.h"
#include "jvdata/DateTime.h"
#include "jvdata/SeRecord.h"
#include "sample/SampleData.h"
#include "store/DayBaseName.h"
#include "store/DayFileSet.h"
#include "store/PastRuns.h"

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <memory>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr int kRounds = 31;

// Open, size, one read into a buffer of that size, close: the least any reader of the file does.
size_t plainRead(const std::filesystem::path& file) {
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    struct stat status {};
    ::fstat(fd, &status);
    const std::unique_ptr<char[]> buffer(new char[size_t(status.st_size)]);
    const ssize_t got = ::read(fd, buffer.get(), size_t(status.st_size));
    ::close(fd);
    return size_t(std::max<ssize_t>(got, 0));
}

double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// The median processor time of each job over the rounds, the two taking turns in each round.
std::pair<double, double> medianTimes(const std::function<void()>& first, const std::function<void()>& second) {
    std::vector<double> a, b;
    for (int round = 0; round < kRounds; ++round) {
        double start = zefa::bench::cpuSeconds();
        first();
        a.push_back(zefa::bench::cpuSeconds() - start);
        start = zefa::bench::cpuSeconds();
        second();
        b.push_back(zefa::bench::cpuSeconds() - start);
    }
    return {median(a), median(b)};
}

} // namespace

int main() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zefa-load-bench-XXXXXX").string();
    const std::filesystem::path root = ::mkdtemp(pattern.data());
    const zefa::SampleSummary made = zefa::makeSample({root, 1, 8, {2026, 12, 6}, std::nullopt});
    const std::string day = made.days.back();

    const zefa::FixedClock clock({2026, 12, 20, 12, 0, 0});
    zefa::FeedJvLink jvLink(root / "no-feed", clock);
    zefa::bench::UnseenUser port;
    const zefa::FileRegistry registry(root / "no-registry.ini");
    zefa::Session session(zefa::ProgramFolder(root), jvLink, port, clock, registry);
    session.selectedDay = day;

    zefa::dateComboChange(session); // the store knows the day's runners from here on

    // The same files by plain reads: the day's files, its runners' past-run files and the files
    // holding the races of those runs (earlier days' race files, the archive of races elsewhere).
    std::set<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(session.folder.data()))
        if (entry.path().filename().string().starts_with(day)) files.insert(entry.path());
    for (int k = 0; k < zefa::kRaceSlots; ++k)
        for (const auto& runner : session.store.slot(k).runners)
            if (const auto sei = zefa::seiFile(session.folder, zefa::fieldOf(runner, zefa::SeRecord::HorseId));
                sei && std::filesystem::exists(*sei))
                files.insert(*sei);
    for (int k = 0; k < zefa::kRaceSlots; ++k)
        for (const auto& runs : session.store.slot(k).pastRuns)
            for (const auto& run : runs) {
                const auto date = zefa::fieldOf(run, zefa::SeRecord::RaceDate);
                const auto venue = zefa::fieldOf(run, zefa::SeRecord::VenueCode);
                const long long code = zefa::fieldNumber(venue);
                std::optional<std::filesystem::path> file;
                if (code >= 1 && code <= 10) {
                    if (const auto day = zefa::parseDateTime(date))
                        file = zefa::DayFileSet(session.folder, zefa::dayBaseName(*day)).file(zefa::DayFile::Races);
                } else if (code > 0) {
                    file = zefa::seirFile(session.folder, date, venue);
                }
                if (file && std::filesystem::exists(*file)) files.insert(*file);
            }
    size_t bytes = 0;
    const auto [load, plain] = medianTimes([&] { zefa::dateComboChange(session); },
                                           [&] {
                                               bytes = 0;
                                               for (const auto& file : files) bytes += plainRead(file);
                                           });

    std::printf("day load of %s (%zu races, %s build of the core), processor time, medians of %d rounds\n", day.c_str(),
                session.raceList.size(), ZEFA_BUILD_TYPE, kRounds);
    std::printf("  day load:                %7.2f ms\n", load * 1000);
    std::printf("  baseline, plain reads:   %7.2f ms (%zu files, %.1f MB)\n", plain * 1000, files.size(), double(bytes) / 1e6);
    std::printf("  day load / plain reads:  %7.2f (aim: at most 2)\n", load / plain);
    // The same files read whole with the load's look for bytes that are not CP932.
    size_t notCp932 = 0;
    const auto [checked, unused] = medianTimes(
        [&] {
            notCp932 = 0;
            for (const auto& file : files) notCp932 += zefa::firstNonCp932Byte(*zefa::readFileIfExists(file)).has_value();
        },
        [] {});
    std::printf("  reads with the CP932 check: %7.2f ms (%zu files with bytes that are not CP932)\n", checked * 1000, notCp932);
    std::filesystem::remove_all(root);
}
