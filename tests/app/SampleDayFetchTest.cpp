/*
 * Fetches the sample day's real-time feed and checks that it rebuilds the files of the complete
 * sample day. Two program folders are made from the same sample, and the feed is written from the
 * complete one. The live folder's odds, payout and change files are removed. Sessions made at set
 * clock times then run the fetch commands into the live folder. The results are compared file by
 * file, then race by race through the display and the bet lists of a reference session.
 */
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/RaceDisplay.h"
#include "app/fetch/FetchCommands.h"
#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "sample/RealTimeFeed.h"
#include "sample/SampleData.h"
#include "jvdata/FixedText.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RaRecord.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/SampleDayProgram.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// The day's files are named with this text as their stem.
const std::string kDay = "2026年12月06日";

// A program folder with the sample day loaded at a set time.
struct Program : test::SampleDayProgram {
    // Each Program is a fresh session built at the given clock time over the given folder and
    // feed, with the day loaded.
    Program(const std::filesystem::path& home, const std::filesystem::path& feed, DateTime now)
        : SampleDayProgram(home, feed, now, kDay) {}
};

// The sample's real-time feed, fetched into a folder holding only the day's race card, gives the
// complete day's files, and with them the same race display.
TEST(SampleDayFetchTest, FetchingTheLiveDayMakesTheCompleteDaysFiles) {
    test::TempFolder folder;
    const auto complete = folder.path() / "complete", live = folder.path() / "live", feed = folder.path() / "feed";
    for (const auto& home : {complete, live}) makeSample({home, 1, 1, {2026, 12, 6}, std::nullopt});
    writeRealTimeFeed(DayFileSet(ProgramFolder(complete), kDay), feed);
    const auto data = [&](const std::filesystem::path& home, std::string_view extension) {
        return home / "Data" / (kDay + std::string(extension));
    };
    const auto changes = [&](const std::filesystem::path& home) { return home / "CHG" / (kDay + ".TC"); };
    // These are the files the fetches must rebuild. The complete folder keeps its copies as the
    // reference.
    for (const char* extension : {".jvO1", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6", ".jvO1a", ".jvHR"})
        std::filesystem::remove(data(live, extension));
    std::filesystem::remove(changes(live));

    // At the morning odds fetch's time, before the first latest odds of any race.
    Program morning(live, feed, {2026, 12, 6, 9, 45, 0});
    n1A1Click(morning.session);
    // A second session at 23:00, after every race, runs the later fetches: odds, results and the
    // day's data.
    Program evening(live, feed, {2026, 12, 6, 23, 0, 0});
    n1O1Click(evening.session);
    kekkaGetBtnClick(evening.session);
    getKaisaiBtnClick(evening.session);
    EXPECT_TRUE(evening.session.fetch.failures.empty());

    for (const char* extension : {".jvO1", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6", ".jvO1a"})
        EXPECT_EQ(readFileIfExists(data(live, extension)), readFileIfExists(data(complete, extension))) << extension;
    EXPECT_EQ(readFileIfExists(changes(live)), readFileIfExists(changes(complete)));
    auto fetchedPayouts = loadLines(data(live, ".jvHR"));
    const auto storedPayouts = loadLines(data(complete, ".jvHR"));
    ASSERT_EQ(fetchedPayouts.size(), storedPayouts.size());
    for (size_t i = 0; i < fetchedPayouts.size(); ++i) {
        // Columns 2 to 10 of a stored payout line hold zeros, while the fetched line keeps the
        // received digits. Each fetched line is therefore checked for non-zero digits, then
        // overwritten with zeros in place before it is compared. That in-place overwrite is why
        // the vector is not const.
        EXPECT_NE(fetchedPayouts[i].substr(2, 9), "000000000"); // kept as received
        EXPECT_EQ(fetchedPayouts[i].replace(2, 9, "000000000"), storedPayouts[i]) << i;
    }

    // The reference session reads the complete folder at the same time, so both sessions show the
    // same list of races.
    Program reference(complete, feed, {2026, 12, 6, 23, 0, 0});
    ASSERT_EQ(evening.session.raceList, reference.session.raceList);
    for (int slot = 0; slot < int(reference.session.raceList.size()); ++slot) {
        ASSERT_TRUE(datListClick(evening.session, slot));
        ASSERT_TRUE(datListClick(reference.session, slot));
        const RaceDisplay fetched = raceDisplay(evening.session), stored = raceDisplay(reference.session);
        EXPECT_EQ(fetched.results.lines, stored.results.lines) << slot;
        for (size_t type = 0; type < evening.session.betLists.size(); ++type) {
            const BetList& a = evening.session.betLists[type];
            const BetList& b = reference.session.betLists[type];
            EXPECT_EQ(a.rows, b.rows) << slot << " " << type; // the bets, their odds, stakes and hits
            for (size_t label = 0; label < a.labels.size(); ++label)
                EXPECT_EQ(a.labels[label].text, b.labels[label].text) << slot << " " << type << " " << label;
        }
    }
}

// The records of a feed file, each without its CR LF.
std::vector<std::string> feedRecords(const std::filesystem::path& file) {
    // Splits on CR LF. Bytes after the last CR LF are dropped: "a\r\nb\r\nc" gives {"a", "b"}. A
    // missing file gives no records.
    std::vector<std::string> records;
    const std::string bytes = readFileIfExists(file).value_or("");
    for (size_t at = 0, end; (end = bytes.find("\r\n", at)) != std::string::npos; at = end + 2) records.push_back(bytes.substr(at, end - at));
    return records;
}

// The stored line of a race in a per-race day file.
std::string raceLine(const std::filesystem::path& file, std::string_view raceKey) {
    // Returns the first line whose race key matches, or an empty string if none does.
    for (auto& line : loadLines(file))
        if (fieldOf(line, RaRecord::RaceKey) == raceKey) return line;
    return "";
}

// A race's odds fetched between two announcements are the earlier one's; at post they are the final ones.
TEST(SampleDayFetchTest, FetchingARacesOddsStoresTheLatestSnapshotAnnouncedByThen) {
    test::TempFolder folder;
    const auto complete = folder.path() / "complete", live = folder.path() / "live", feed = folder.path() / "feed";
    for (const auto& home : {complete, live}) makeSample({home, 1, 1, {2026, 12, 6}, std::nullopt});
    writeRealTimeFeed(DayFileSet(ProgramFolder(complete), kDay), feed);
    const char* const extensions[] = {".jvO1", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6"};
    const auto data = [&](const std::filesystem::path& home, std::string_view extension) {
        return home / "Data" / (kDay + std::string(extension));
    };
    for (const char* extension : extensions) std::filesystem::remove(data(live, extension));

    Program card(live, feed, {2026, 12, 6, 9, 0, 0});
    // The last race of the day is the one fetched.
    const int slot = int(card.session.raceList.size()) - 1;
    ASSERT_GE(slot, 0);
    const std::string race(card.session.store.slot(slot).race.view());
    const std::string key(fieldOf(race, RaRecord::RaceKey)), post(fieldOf(race, RaRecord::PostTime));
    // Turns "1530" into 15:30:00 on the sample day.
    const auto at = [](std::string_view hhmm) {
        return DateTime{2026, 12, 6, int(fieldNumber(hhmm.substr(0, 2))), int(fieldNumber(hhmm.substr(2, 2))), 0};
    };
    // An ASSERT inside this lambda returns only from the lambda, so the test goes on after a
    // failed assertion here.
    const auto fetch = [&](DateTime now) {
        Program program(live, feed, now);
        ASSERT_TRUE(datListClick(program.session, slot));
        sokuhoOddsBtnClick(program.session);
        EXPECT_TRUE(program.session.fetch.failures.empty());
    };

    // With a post at 1530, the announcement is 1510 and the fetch runs at 1515. That fetch reads
    // the snapshot file 20261206151000-latest.jvd, which holds one record per extension in the
    // listed order.
    const std::string announced = addMinutes(post, -20);
    fetch(at(addMinutes(post, -15)));
    const auto snapshot = feedRecords(feed / "0B30" / key / ("20261206" + announced + "00-latest.jvd"));
    ASSERT_EQ(snapshot.size(), std::size(extensions));
    for (size_t i = 0; i < snapshot.size(); ++i) {
        const std::string stored = raceLine(data(live, extensions[i]), key);
        EXPECT_EQ(stored, normalised(snapshot[i])) << extensions[i];
        EXPECT_EQ(fieldOf(stored, OddsRecordView::AnnouncedAt), "1206" + announced) << extensions[i];
        EXPECT_NE(stored, raceLine(data(complete, extensions[i]), key)) << extensions[i]; // the odds have moved since
    }

    // At the post time the stored lines equal the complete day's final odds.
    fetch(at(post));
    for (const char* extension : extensions)
        EXPECT_EQ(raceLine(data(live, extension), key), raceLine(data(complete, extension), key)) << extension;
}

} // namespace
} // namespace zefa
