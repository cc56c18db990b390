#include "acquire/FeedFolder.h"
#include "acquire/ImportFixture.h"
#include "acquire/ImportRouting.h"
#include "acquire/ScriptedJvLink.h"
#include "sample/SampleData.h"
#include "store/PastRuns.h"
#include "store/TextLines.h"

#include <gtest/gtest.h>

#include <set>

namespace zefa {
namespace {

using namespace test;

constexpr DateTime kSampleEnd{2024, 3, 10, 0, 0, 0};

// The sample folder and its feed, made once for the tests of this file.
class SampleImportTest : public ImportFixture {
protected:
    static void SetUpTestSuite() {
        sampleRoot_ = new TempFolder;
        SampleOptions options;
        options.home = sampleRoot_->path() / "sample";
        options.end = kSampleEnd;
        options.feed = sampleRoot_->path() / "feed";
        days_ = makeSample(options).days;
    }
    static void TearDownTestSuite() { delete sampleRoot_; }

    static std::filesystem::path sampleHome() { return sampleRoot_->path() / "sample"; }
    static std::filesystem::path sampleFeed() { return sampleRoot_->path() / "feed"; }

    // Before every file of the feed: the day before the first race day, at midnight, is the oldest.
    static DateTime feedStart() { return {2024, 2, 1, 0, 0, 0}; }

    ImportSummary importSample(const std::filesystem::path& into) {
        std::filesystem::copy(sampleFeed(), feed(), std::filesystem::copy_options::recursive);
        return importFeed(feedStart(), true, into);
    }

    // The runner-grid lines that the earlier runs of the feed's "past" file take in the import's window.
    static std::set<std::pair<std::string, size_t>> slotsOfEarlierRuns() {
        std::set<std::pair<std::string, size_t>> slots;
        const ProgramFolder folder("/");
        const auto files = timestampedFiles(sampleFeed() / "RACE");
        for (const auto& file : *files) {
            if (!file.path.filename().string().ends_with("-past.jvd")) continue;
            for (const auto& record : readFeedRecords(file.path).records) {
                const RoutedRecord routed = routeRecord(record, folder, {20240201, "2009", true});
                for (const auto& d : routed.destinations)
                    if (d.row == ImportRow::Runner) {
                        const int race = std::stoi(d.line.substr(25, 2)), horse = std::stoi(d.line.substr(28, 2));
                        slots.insert({"Data/" + d.file.filename().string(), size_t((race - 1) * 18 + horse - 1)});
                    }
            }
        }
        return slots;
    }

    static inline TempFolder* sampleRoot_ = nullptr;
    static inline std::vector<std::string> days_;
};

TEST_F(SampleImportTest, TheImportedFeedGivesTheSamplesDayAndArchiveFiles) {
    const ImportSummary summary = importSample(home());
    ASSERT_EQ(summary.outcome, ImportSummary::Outcome::Completed);
    EXPECT_EQ(summary.skipped, 0);

    // Data: every race, runner, payout and final odds file the sample wrote, byte for byte, but for
    // the grid slots that one of the sample's made-up earlier runs happens to fall on: those runs are
    // drawn apart from the sample's own race days, and the import stores them where they say.
    const std::set<std::pair<std::string, size_t>> pastRunSlots = slotsOfEarlierRuns();
    const FolderTree written = folderTree(sampleHome(), "Data");
    const FolderTree imported = folderTree(home(), "Data");
    int compared = 0;
    for (const auto& [name, bytes] : written) {
        if (name.ends_with(".jvO1a") || name.ends_with(".yoz")) continue; // not part of accumulated data
        const auto got = imported.find(name);
        ASSERT_NE(got, imported.end()) << name;
        ++compared;
        if (!name.ends_with(".jvSEr")) {
            EXPECT_TRUE(got->second == bytes) << name;
            continue;
        }
        const auto expectedLines = splitLines(*bytes), gotLines = splitLines(*got->second);
        ASSERT_EQ(gotLines.size(), expectedLines.size()) << name;
        for (size_t i = 0; i < gotLines.size(); ++i)
            if (!pastRunSlots.contains({name, i})) {
                EXPECT_EQ(gotLines[i], expectedLines[i]) << name << " line " << i;
            }
    }
    EXPECT_GT(compared, 8 * 9);
    EXPECT_EQ(folderTree(home(), "SEIR"), folderTree(sampleHome(), "SEIR"));
    // The masters of the feed's DIFN file: every horse, jockey and trainer, as the sample keeps them.
    EXPECT_GT(summary.stored[size_t(ImportRow::HorseMaster)], 500);
    EXPECT_EQ(summary.stored[size_t(ImportRow::JockeyMaster)], 60);
    EXPECT_EQ(summary.stored[size_t(ImportRow::TrainerMaster)], 50);
    EXPECT_EQ(folderTree(home(), "UMA"), folderTree(sampleHome(), "UMA"));
    EXPECT_EQ(folderTree(home(), "KSCH"), folderTree(sampleHome(), "KSCH"));

    // SEI: every line the sample wrote, and every final run of the sample days themselves.
    for (const auto& [name, bytes] : folderTree(sampleHome(), "SEI")) {
        if (!bytes) continue;
        const auto lines = splitLines(*bytes);
        const auto importedLines = loadLines(home() / name);
        const std::set<std::string> have(importedLines.begin(), importedLines.end());
        for (const auto& line : lines) EXPECT_TRUE(have.contains(line)) << name;
    }
    for (const auto& [name, bytes] : written) {
        if (!name.ends_with(".jvSEr")) continue;
        for (const auto& line : splitLines(*bytes)) {
            if (trimmed(line).empty()) continue;
            const auto runs = loadLines(*seiFile(ProgramFolder(home()), line.substr(30, 10)));
            EXPECT_NE(std::find(runs.begin(), runs.end(), normalised(line)), runs.end()) << name;
        }
    }
}

TEST_F(SampleImportTest, TheImportWritesWhatTheStoresPerRecordPathWrites) {
    // The earlier runs first, then the first race day, as the feed serves them.
    const auto files = *timestampedFiles(sampleFeed() / "RACE");
    std::vector<std::string> past = readFeedRecords(files.at(0).path).records;
    past.resize(std::min<size_t>(past.size(), 300));
    std::vector<std::string> day = readFeedRecords(files.at(1).path).records;

    const ImportRules rules{20240201, pastYearLimit(clock.now()), true};
    const auto literalHome = root.path() / "literal";
    LiteralStoredFiles literal;
    for (const std::vector<std::string>* records : {&past, &day})
        for (const auto& record : *records) {
            RoutedRecord routed = routeRecord(record, ProgramFolder(literalHome), rules);
            storeRoutedRecord(routed, literal);
        }

    ScriptedJvLink link;
    link.opened = {0, 2, 0, "00000000000000"};
    link.files = {past, day};
    const auto import = importOver(link, home());
    import->start(feedStart(), false, true);
    import->readStep(1 << 20);
    ASSERT_EQ(import->summary().outcome, ImportSummary::Outcome::Completed);

    const auto expected = folderTree(literalHome), got = folderTree(home());
    EXPECT_GT(expected.size(), 100u);
    EXPECT_EQ(got, expected) << treeDifferences(expected, got);
}

} // namespace
} // namespace zefa
