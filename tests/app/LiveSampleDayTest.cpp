#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "app/schedule/TimerReplay.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "sample/LiveSampleDay.h"
#include "sample/RealTimeFeed.h"
#include "sample/SampleData.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/SampleDayProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <map>

namespace zefa {
namespace {

const std::string kDay = "2026年12月06日";
constexpr DateTime kLoaded{2026, 12, 6, 7, 0, 0};
constexpr DateTime kEnd{2026, 12, 6, 18, 30, 0};
constexpr int kOddsTickSeconds = 40;
const char* const kLatestOddsFiles[] = {".jvO1", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6"};

// A program folder with the sample day loaded at a set time.
struct Program : test::SampleDayProgram {
    Program(const std::filesystem::path& home, const std::filesystem::path& feed, DateTime now)
        : SampleDayProgram(home, feed, now, kDay) {}
};

struct Fetch {
    DateTime at;
    FetchReport report;
};

// The records of a feed file, each without its CR LF.
std::vector<std::string> feedRecords(const std::filesystem::path& file) {
    std::vector<std::string> records;
    const std::string bytes = readFileIfExists(file).value_or("");
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) records.push_back(bytes.substr(at, end - at));
    return records;
}

// The snapshot of a race's odds that the feed had announced at `now`: its file, or none.
std::optional<std::filesystem::path> announcedSnapshot(const std::filesystem::path& feed, const std::string& key, const DateTime& now) {
    std::optional<std::filesystem::path> newest;
    const std::string limit = formatDateTime(now, "yyyymmddhhnnss");
    for (const auto& entry : std::filesystem::directory_iterator(feed / "0B30" / key)) {
        const std::string name = entry.path().filename().string();
        if (name.substr(0, 14) <= limit && (!newest || name > newest->filename().string())) newest = entry.path();
    }
    return newest;
}

// The first tick of the odds timer (every 40 seconds from the load) within the minute hhmm.
DateTime firstTickIn(std::string_view hhmm) {
    DateTime t = kLoaded;
    while (formatDateTime(t, "hhnn") < hhmm) t = addSeconds(t, kOddsTickSeconds);
    return t;
}

std::string lineOfRace(const std::filesystem::path& file, std::string_view key) {
    for (auto& line : loadLines(file))
        if (fieldOf(line, RaRecord::RaceKey) == key) return line;
    return "";
}

// The newest sample day, left as its morning's race card, replayed from 07:00 to 18:30 on the
// timers: every fetch happens when the schedule says, and at the end the day's files are those of
// the complete day, the latest odds those the feed had announced when each race was fetched.
TEST(LiveSampleDayTest, AReplayedRaceDayFetchesOnScheduleAndEndsWithTheCompleteDaysFiles) {
    test::TempFolder folder(test::memoryFolder());
    const auto complete = folder.path() / "complete", live = folder.path() / "live", feed = folder.path() / "feed";
    for (const auto& home : {complete, live}) makeSample({home, 1, 1, {2026, 12, 6}, std::nullopt});
    writeRealTimeFeed(DayFileSet(ProgramFolder(complete), kDay), feed);
    makeLiveSampleDay(ProgramFolder(live), kDay);
    const auto data = [&](const std::filesystem::path& home, std::string_view extension) {
        return home / "Data" / (kDay + std::string(extension));
    };
    const auto changes = [&](const std::filesystem::path& home) { return home / "CHG" / (kDay + ".TC"); };

    std::vector<Fetch> fetches;
    std::vector<std::string> races, postsAtLoad; // by race slot: RaceKey and post time on the card
    {
        Program day(live, feed, kLoaded);
        ASSERT_TRUE(day.session.liveDay);
        ASSERT_TRUE(day.session.acquisition.timer1.enabled);
        for (int k = 0; k < int(day.session.raceList.size()); ++k) {
            races.emplace_back(fieldOf(day.session.store.slot(k).race, RaRecord::RaceKey));
            postsAtLoad.emplace_back(fieldOf(day.session.store.slot(k).race, RaRecord::PostTime));
        }
        day.session.fetch.onFetched = [&](const FetchReport& report) { fetches.push_back({day.clock.now(), report}); };
        replayTimers(day.session, day.clock, kEnd);
    }

    // The files the day brings are the complete day's.
    EXPECT_EQ(readFileIfExists(data(live, ".jvO1a")), readFileIfExists(data(complete, ".jvO1a")));
    EXPECT_EQ(readFileIfExists(changes(live)), readFileIfExists(changes(complete)));
    auto fetchedPayouts = loadLines(data(live, ".jvHR"));
    const auto storedPayouts = loadLines(data(complete, ".jvHR"));
    ASSERT_EQ(fetchedPayouts.size(), storedPayouts.size());
    ASSERT_EQ(storedPayouts.size(), races.size()); // results for every race
    for (size_t i = 0; i < fetchedPayouts.size(); ++i) EXPECT_EQ(fetchedPayouts[i].replace(2, 9, "000000000"), storedPayouts[i]) << i;

    // Each race's fetches at the minutes the schedule implies: the morning odds once at 09:45, the
    // latest odds ten minutes before its post (as moved by the change), and two minutes later only
    // when the odds got were announced more than five minutes before the first time.
    const std::vector<std::string> postsAtEnd = [&] {
        std::vector<std::string> posts;
        for (const auto& key : races) posts.emplace_back(fieldOf(lineOfRace(data(live, ".jvRA"), key), RaRecord::PostTime));
        return posts;
    }();
    int moved = 0;
    std::map<std::string, DateTime> lastOddsFetch;
    for (size_t k = 0; k < races.size(); ++k) {
        const std::string& key = races[k];
        std::vector<DateTime> morning, latest;
        for (const auto& fetch : fetches) {
            if (fetch.report.key != key) continue;
            EXPECT_TRUE(fetch.report.failure.empty()) << key << " " << fetch.report.failure;
            (fetch.report.loop == ReadLoop::MorningOdds ? morning : latest).push_back(fetch.at);
        }
        EXPECT_EQ(morning, std::vector<DateTime>{firstTickIn("0945")}) << key;
        const std::string time1 = addMinutes(postsAtEnd[k], -10);
        std::vector<DateTime> expected{firstTickIn(time1)};
        const auto first = announcedSnapshot(feed, key, expected.front());
        ASSERT_TRUE(first) << key;
        if (addMinutes(first->filename().string().substr(8, 4), 5) < time1) expected.push_back(firstTickIn(addMinutes(time1, 2)));
        EXPECT_EQ(latest, expected) << key;
        if (postsAtEnd[k] != postsAtLoad[k]) ++moved;
        if (!latest.empty()) lastOddsFetch[key] = latest.back();
    }
    EXPECT_EQ(moved, 1); // the day's one post-time change moved that race's fetch

    // The latest odds files hold the snapshot announced at each race's (last) fetch.
    for (const auto& key : races) {
        const auto snapshot = announcedSnapshot(feed, key, lastOddsFetch[key]);
        ASSERT_TRUE(snapshot);
        std::map<std::string, std::string> byKind;
        for (const auto& record : feedRecords(*snapshot)) byKind[record.substr(0, 2)] = normalised(record);
        for (const char* extension : kLatestOddsFiles)
            EXPECT_EQ(lineOfRace(data(live, extension), key), byKind[std::string(extension).substr(3, 2)]) << key << extension;
    }

    // Results every ten minutes from 09:20 (after the first post less 40 minutes) to 18:00;
    // changes every five minutes from 08:45 (after the first post less 70 minutes) on.
    std::vector<DateTime> results, changeFetches, expectedResults, expectedChanges;
    for (const auto& fetch : fetches) {
        if (fetch.report.loop == ReadLoop::Results) results.push_back(fetch.at);
        if (fetch.report.loop == ReadLoop::Changes) changeFetches.push_back(fetch.at);
    }
    const std::string firstPost = postsAtLoad.front();
    for (DateTime t = addSeconds(kLoaded, 600); t <= kEnd; t = addSeconds(t, 600))
        if (formatDateTime(t, "hhnn") > addMinutes(firstPost, -40) && formatDateTime(t, "hhnn") <= "1800") expectedResults.push_back(t);
    for (DateTime t = addSeconds(kLoaded, 300); t <= kEnd; t = addSeconds(t, 300))
        if (formatDateTime(t, "hhnn") > addMinutes(firstPost, -70)) expectedChanges.push_back(t);
    EXPECT_EQ(results, expectedResults);
    EXPECT_EQ(changeFetches, expectedChanges);

    // The race display of the replayed day shows the bet lists of those odds: the same as a complete
    // day whose latest odds files hold the same snapshots.
    for (const char* extension : kLatestOddsFiles) std::filesystem::copy_file(data(live, extension), data(complete, extension),
                                                                               std::filesystem::copy_options::overwrite_existing);
    Program replayed(live, feed, kEnd), reference(complete, feed, kEnd);
    ASSERT_EQ(replayed.session.raceList, reference.session.raceList);
    for (int slot = 0; slot < int(reference.session.raceList.size()); ++slot) {
        ASSERT_TRUE(datListClick(replayed.session, slot));
        ASSERT_TRUE(datListClick(reference.session, slot));
        for (size_t type = 0; type < replayed.session.betLists.size(); ++type) {
            EXPECT_EQ(replayed.session.betLists[type].rows, reference.session.betLists[type].rows) << slot << " " << type;
        }
    }
}

} // namespace
} // namespace zefa
