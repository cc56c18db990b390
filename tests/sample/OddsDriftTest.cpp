/*
 * Tests driftedOdds and the real-time feed written from one sample day. A suite fixture makes the
 * sample once in a temporary folder and writes the feed beside it. The tests index the day's
 * morning odds and six final odds files by race key and compare them with the feed. Drift 0 must
 * keep the morning win, place and bracket odds, and drift 1 must give the final records. Every
 * latest snapshot must be well formed, lie between morning and final odds, move towards the final
 * ones, and rank popularity by odds.
 */
#include "sample/OddsDrift.h"

#include "jvdata/OddsRecords.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RecordKind.h"
#include "sample/RealTimeFeed.h"
#include "sample/SampleData.h"
#include "store/DayFileSet.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace zefa {
namespace {

const std::string kDay = "2026年12月06日";
// finalOf returns records in this order, so records[0] is the O1 win record and records[1] the
// quinella record; the snapshot test relies on both indices.
constexpr DayFile kFinalFiles[] = {DayFile::WinOdds, DayFile::QuinellaOdds, DayFile::WideOdds,
                                   DayFile::ExactaOdds, DayFile::TrioOdds, DayFile::TrifectaOdds};

// One sample day and its real-time feed, made once for all tests here.
class OddsDriftTest : public testing::Test {
protected:
    // Runs once before the suite's tests. The sample must exist before writeRealTimeFeed reads the
    // day's files.
    static void SetUpTestSuite() {
        // Allocated here and deleted in TearDownTestSuite, so the folder outlives every test of
        // the suite.
        folder_ = new test::TempFolder;
        makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
        writeRealTimeFeed(DayFileSet(ProgramFolder(home()), kDay), feed());
    }
    static void TearDownTestSuite() { delete folder_; }
    static std::filesystem::path home() { return folder_->path() / "home"; }
    static std::filesystem::path feed() { return folder_->path() / "feed"; }
    static DayFileSet day() { return DayFileSet(ProgramFolder(home()), kDay); }

    // Each race's line of a day file, by RaceKey.
    static std::map<std::string, std::string> byRace(DayFile file) {
        std::map<std::string, std::string> lines;
        // map::emplace keeps the first line of a race key if a file held two.
        for (auto& line : loadLines(day().file(file))) lines.emplace(std::string(fieldOf(line, RaRecord::RaceKey)), line);
        return lines;
    }
    static std::vector<std::string> finalOf(const std::string& key) {
        std::vector<std::string> records;
        // at throws if a final file lacks the race, failing the test instead of comparing empty
        // records.
        for (const DayFile file : kFinalFiles) records.push_back(byRace(file).at(key));
        return records;
    }

    static test::TempFolder* folder_;
};

test::TempFolder* OddsDriftTest::folder_ = nullptr;

std::vector<std::string> recordsOf(const std::string& bytes) {
    std::vector<std::string> records;
    // Splits at each CR LF and keeps those two bytes on each record. Bytes after the last CR LF
    // are dropped.
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2)
        records.push_back(bytes.substr(at, end - at + 2));
    return records;
}

// Reads the WinOdds field of the given horse's entry in the O1 win block as a number.
long long winOdds(std::string_view record, int horse) { return fieldNumber(fieldOf(record, O1Record::Win.field(horse, O1Record::WinOdds))); }

TEST_F(OddsDriftTest, AtTheEndsTheOddsAreTheMorningAndTheFinalOnes) {
    for (const auto& [key, morning] : byRace(DayFile::MorningOdds)) {
        const auto final = finalOf(key);
        const std::string announced(fieldOf(final.front(), OddsRecordView::AnnouncedAt));
        // At drift 1.0 with the final announcement time, the output must equal the final records
        // byte for byte.
        EXPECT_EQ(driftedOdds(morning, final, 1.0, announced), final) << key;
        // At drift 0.0 only the win, place and bracket quinella blocks are compared. Each is one
        // span of entries times entrySize bytes from block.first, so bytes outside those spans may
        // differ.
        const auto start = driftedOdds(morning, final, 0.0, "12060930");
        for (const Block block : {O1Record::Win, O1Record::Place, O1Record::BracketQuinella})
            EXPECT_EQ(fieldOf(start.front(), {block.first, block.entries * block.entrySize}),
                      fieldOf(morning, {block.first, block.entries * block.entrySize}))
                << key;
    }
}

// Every latest snapshot holds valid odds records announced at its time, whose odds lie on the way
// from the morning odds to the final ones, and whose popularity follows the odds.
TEST_F(OddsDriftTest, TheLatestSnapshotsAreValidOddsMovingTowardsTheFinalOnes) {
    const auto morning = byRace(DayFile::MorningOdds);
    int snapshots = 0;
    // Each folder under feed/0B30 is named by its race key.
    for (const auto& raceFolder : std::filesystem::directory_iterator(feed() / "0B30")) {
        const std::string key = raceFolder.path().filename().string();
        std::vector<std::filesystem::path> latest;
        for (const auto& file : std::filesystem::directory_iterator(raceFolder))
            if (file.path().filename().string().ends_with("-latest.jvd")) latest.push_back(file.path());
        // Sorting by name orders the snapshots in time, and the check against previous needs that
        // order.
        std::sort(latest.begin(), latest.end());
        // Only a race whose post comes within 12 minutes of the morning odds fetch (09:45) has none.
        const std::string post(fieldOf(byRace(DayFile::Races).at(key), RaRecord::PostTime));
        // Post times compare as four-digit text, so text order is clock order.
        ASSERT_EQ(latest.empty(), post <= "0957") << key;
        if (latest.empty()) continue;
        const auto final = finalOf(key);
        // Holds the last win odds per horse number 1 to 18; index 0 is unused, and 0 means no
        // earlier snapshot.
        std::vector<long long> previous(19, 0);
        for (const auto& file : latest) {
            ++snapshots;
            // The first 14 characters of the file name are a stamp, and its characters from index
            // 4, eight long, must equal each record's AnnouncedAt.
            const std::string stamp = file.filename().string().substr(0, 14);
            const auto records = recordsOf(readFileIfExists(file).value_or(""));
            ASSERT_EQ(records.size(), final.size()) << file;
            for (size_t i = 0; i < records.size(); ++i) {
                const auto kind = recordKindOf(records[i]);
                ASSERT_TRUE(kind) << file;
                EXPECT_EQ(*kind, recordKindOf(final[i])) << file;
                EXPECT_EQ(records[i].size(), size_t(recordLength(*kind))) << file;
                EXPECT_EQ(fieldOf(records[i], RaceRecordView::DataCategory), "1") << file;
                EXPECT_EQ(fieldOf(records[i], OddsRecordView::AnnouncedAt), stamp.substr(4, 8)) << file;
            }
            const O1Record now(records.front());
            std::vector<int> popularities;
            for (int h = 1; h <= 18; ++h) {
                const long long m = winOdds(morning.at(key), h), f = winOdds(final.front(), h), n = now.winOdds(h);
                // Horses without positive morning and final odds are skipped, so they get no
                // bounds or popularity check.
                if (f <= 0 || m <= 0) continue;
                EXPECT_GE(n, std::min(m, f)) << file << " " << h;
                EXPECT_LE(n, std::max(m, f)) << file << " " << h;
                if (previous[size_t(h)] > 0) {
                    // The distance to the final odds may not grow from one snapshot to the next,
                    // allowing 1 of slack.
                    EXPECT_LE(std::abs(f - n), std::abs(f - previous[size_t(h)]) + 1) << file << " " << h;
                }
                previous[size_t(h)] = n;
                popularities.push_back(now.winPopularity(h));
                // Any earlier horse with lower positive odds must have a smaller popularity
                // number.
                for (int other = 1; other < h; ++other)
                    if (now.winOdds(other) > 0 && now.winOdds(other) < n) {
                        EXPECT_LT(now.winPopularity(other), now.winPopularity(h)) << file;
                    }
            }
            std::sort(popularities.begin(), popularities.end());
            // Sorted, the popularities of priced horses must run 1, 2, 3 and so on, with no gaps
            // or repeats.
            for (size_t i = 0; i < popularities.size(); ++i) EXPECT_EQ(popularities[i], int(i + 1)) << file;
            // The day file's quinella line gets CR LF appended to take the same form as the
            // snapshot records, which keep theirs.
            const std::string lastQuinellaRecord = final[1] + "\r\n";
            const O2Record quinella(records[1]), lastQuinella(lastQuinellaRecord);
            for (int k = 1; k <= O2Record::ordinals(); ++k) {
                EXPECT_EQ(quinella.oddsText(k).find_first_not_of("0123456789") == std::string_view::npos,
                          lastQuinella.oddsText(k).find_first_not_of("0123456789") == std::string_view::npos)
                    << file << " " << k; // priced where the final odds are, "----" and blanks kept
                // Where the final quinella odds are positive, the snapshot's odds must be at least
                // 10.
                if (lastQuinella.odds(k) > 0) {
                    EXPECT_GE(quinella.odds(k), 10) << file << " " << k;
                }
            }
        }
    }
    // Keeps the test from passing with no snapshot checked.
    EXPECT_GT(snapshots, 0);
}

} // namespace
} // namespace zefa
