// A year of sample race days imported into an empty program folder (the accumulated import with
// final odds), beside (a) the store's per-record path (load, change, save with flush per record) on
// the first eight days of the same feed, scaled per record, and (b) the physical limit: reading the
// feed and writing the same output bytes once, with one flush.
//
//   ImportBench [--days N] [--keep FOLDER]     (default 104 race days, as `zefa-cli sample --days 104`)
#include "acquire/AccumulatedImport.h"
#include "acquire/FeedFolder.h"
#include "acquire/FeedJvLink.h"
#include "acquire/ImportRouting.h"
#include "app/ImportCommands.h"
#include "jvdata/Clock.h"
#include "sample/SampleData.h"
#include "store/PastRuns.h"
#include "store/StoredFileSink.h"
#include "store/WholeFile.h"
#include "UnseenUser.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using namespace zefa;
using Timer = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr int kLiteralDays = 8;
constexpr DateTime kEnd{2024, 12, 29, 0, 0, 0};
constexpr DateTime kNow{2025, 1, 5, 12, 0, 0};
constexpr std::string_view kSid = "ZEFA0000000000000000000000/Ver.1.20";

double seconds(Timer::duration d) { return std::chrono::duration<double>(d).count(); }

struct Timed {
    double seconds = 0;
    long long records = 0;
    long long bytesWritten = 0;
};

// The import as `zefa-cli import --odds` runs it, from before the first feed file.
Timed importFeed(const fs::path& feed, const fs::path& home) {
    FixedClock clock(kNow);
    FeedJvLink link(feed, clock);
    link.JVInit(kSid);
    bench::UnseenUser user;
    fs::create_directories(home);
    AccumulatedImport import(ProgramFolder(home), link, user, clock, {std::nullopt, home / "zefa.ini", [](const std::string&) {}});
    ImportDriving driving;
    driving.pollInterval = std::chrono::milliseconds(0);
    driving.readCallsPerStep = 4096;
    const auto start = Timer::now();
    runAccumulatedImport(import, {2000, 1, 1, 0, 0, 0}, false, true, driving);
    const double took = seconds(Timer::now() - start);
    if (import.summary().outcome != ImportSummary::Outcome::Completed) {
        std::fprintf(stderr, "the import did not complete\n");
        std::exit(1);
    }
    return {took, import.summary().recordsRead, 0};
}

// The feed's record files in the order JVOpen serves them.
std::vector<FeedFile> feedFiles(const fs::path& feed) {
    std::vector<FeedFile> files;
    for (const char* spec : {"RACE", "DIFN"}) {
        const auto some = timestampedFiles(feed / spec);
        files.insert(files.end(), some->begin(), some->end());
    }
    std::stable_sort(files.begin(), files.end(), [](const FeedFile& a, const FeedFile& b) { return a.timestamp < b.timestamp; });
    return files;
}

// The store's per-record path on the first days' files of the feed.
Timed literalPath(const fs::path& feed, const fs::path& home) {
    std::vector<std::string> records;
    int days = 0;
    for (const auto& file : feedFiles(feed)) {
        if (!file.path.filename().string().ends_with("-day.jvd")) continue;
        const auto read = readFeedRecords(file.path).records;
        records.insert(records.end(), read.begin(), read.end());
        if (++days == kLiteralDays) break;
    }
    const ProgramFolder folder(home);
    const ImportRules rules{20000101, pastYearLimit(kNow), true};
    LiteralStoredFiles literal;
    const auto start = Timer::now();
    for (const auto& record : records) {
        RoutedRecord routed = routeRecord(record, folder, rules);
        storeRoutedRecord(routed, literal);
    }
    return {seconds(Timer::now() - start), (long long)records.size(), 0};
}

// Reads every feed file and writes the bytes the import wrote, each file once, with one flush.
Timed physicalLimit(const fs::path& feed, const fs::path& imported, const fs::path& copy) {
    std::vector<std::pair<fs::path, std::string>> outputs;
    for (const auto& entry : fs::recursive_directory_iterator(imported))
        if (entry.is_regular_file()) outputs.emplace_back(copy / fs::relative(entry.path(), imported), *readFileIfExists(entry.path()));
    const auto start = Timer::now();
    long long read = 0;
    for (const auto& file : feedFiles(feed)) read += (long long)readFileIfExists(file.path)->size();
    long long written = 0;
    for (const auto& [path, bytes] : outputs) {
        fs::create_directories(path.parent_path());
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        written += ::write(fd, bytes.data(), bytes.size());
        ::close(fd);
    }
    const int root = ::open(copy.c_str(), O_RDONLY | O_DIRECTORY);
    ::syncfs(root);
    ::close(root);
    return {seconds(Timer::now() - start), read, written};
}

} // namespace

int main(int argc, char** argv) {
    int days = 104;
    fs::path folder = fs::temp_directory_path() / "zefa-import-bench";
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::strcmp(argv[i], "--days") == 0) days = std::atoi(argv[i + 1]);
        if (std::strcmp(argv[i], "--keep") == 0) folder = argv[i + 1];
    }
    fs::remove_all(folder);
    const fs::path feed = folder / "feed";

    auto start = Timer::now();
    SampleOptions sample;
    sample.home = folder / "sample";
    sample.days = days;
    sample.end = kEnd;
    sample.feed = feed;
    makeSample(sample);
    std::printf("sample of %d race days with its feed made in %.1f s (not timed below); build %s\n", days,
                seconds(Timer::now() - start), ZEFA_BUILD_TYPE);

    const Timed import = importFeed(feed, folder / "imported");
    const Timed literal = literalPath(feed, folder / "literal");
    const Timed physical = physicalLimit(feed, folder / "imported", folder / "copy");

    const double importPerRecord = import.seconds / double(import.records);
    const double literalPerRecord = literal.seconds / double(literal.records);
    std::printf("import of the whole feed:           %8.2f s  %9lld records  %9.0f records/s\n", import.seconds, import.records,
                import.records / import.seconds);
    std::printf("per-record path, first %d days:      %8.2f s  %9lld records  %9.0f records/s  (a year so: %.0f s)\n",
                kLiteralDays, literal.seconds, literal.records, literal.records / literal.seconds, literalPerRecord * double(import.records));
    std::printf("physical limit (read feed %lld MB, write %lld MB once): %.2f s\n", physical.records >> 20,
                physical.bytesWritten >> 20, physical.seconds);
    std::printf("per record, the import is %.1f times faster than the per-record path (aim: at least 20)\n",
                literalPerRecord / importPerRecord);
    std::printf("the import takes %.2f times the physical limit (aim: at most 2)\n", import.seconds / physical.seconds);
    fs::remove_all(folder);
    return 0;
}
