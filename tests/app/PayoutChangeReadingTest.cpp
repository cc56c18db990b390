/*
 * Checks how payout records (HR) and post-time change records (TC) are read into a day that is
 * already loaded. The fixture writes the day's files when it is built. Each test then saves payout
 * or change lines, loads a race slot and calls a read handler. It checks the in-memory runner
 * lines, the per-race analyses and the files on disk. Payout places set finishing positions only
 * in the session's store. Change lines rewrite the post time in the race file and move that race's
 * odds fetch times.
 */
#include "app/fetch/ChangeReading.h"
#include "app/fetch/PayoutReading.h"
#include "FetchFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using test::FetchFixture;
using test::LineBuilder;

// finishOf reads the two characters at this offset of a runner line, so "01" there marks first
// place and "00" no place.
constexpr size_t kFinishPosition = 334; // 0-based SE 335..336

class PayoutChangeReadingTest : public ::testing::Test, protected FetchFixture {
protected:
    // Writing the day here gives every test the same starting files. The post-time test calls
    // writeDay again for each case so that one case's rewrite of the race file does not carry into
    // the next.
    PayoutChangeReadingTest() { writeDay(); }

    // Places go 13 columns apart from column 142, in finishing order. Four places land at 142,
    // 155, 168 and 181, and each holds a horse number as text.
    static std::string payoutLine(const std::string& raceKey, std::vector<std::string_view> places) {
        LineBuilder line(RecordKind::HR);
        line.raceKey(raceKey);
        for (size_t n = 0; n < places.size(); ++n) line.put(142 + 13 * int(n), places[n]);
        return line;
    }
    // The announcement time goes at column 28 and the new-time field at column 36 of a TC line for
    // the given race.
    static std::string changeLine(const std::string& raceKey, std::string_view announced, std::string_view newTime) {
        return LineBuilder(RecordKind::TC).raceKey(raceKey).put(28, announced).put(36, newTime);
    }
    // Horse numbers are 1-based and runners are 0-based, so horse 7 reads runners[6]. The result
    // is copied into a std::string so it can be compared after the store changes.
    std::string finishOf(int slot, int horse) { return std::string(session().store.slot(slot).runners[size_t(horse - 1)].substr(kFinishPosition, 2)); }
};

// Places 07, 03 and 12 make horses 7, 3 and 12 first, second and third. The seventh stored runner
// line (index 6) still reads "00", which shows the mark is not written back to the file. The
// summary still gets one entry per race slot.
TEST_F(PayoutChangeReadingTest, PlaceEntriesMarkFinishingPositionsInMemoryOnly) {
    saveLines(data(".jvHR"), {payoutLine(key("06", "01"), {"07", "03", "12", "00"})});
    load(0);
    hrReadBtnClick(session());
    EXPECT_EQ(finishOf(0, 7), "01");
    EXPECT_EQ(finishOf(0, 3), "02");
    EXPECT_EQ(finishOf(0, 12), "03");
    EXPECT_EQ(finishOf(0, 1), "00"); // the entry with horse number 0 changes nothing
    EXPECT_EQ(loadLines(data("中山.jvSEr"))[6].substr(kFinishPosition, 2), "00");
    EXPECT_EQ(session().analyses[0].PayoutPresent, 1);
    EXPECT_EQ(session().payoutSummary.size(), size_t(kRaceSlots));
}

// Key 06/05 names a race the day lacks, so only slot 1 (race 02) is marked as having payouts, and
// only its runners get places.
TEST_F(PayoutChangeReadingTest, APayoutOfARaceNotInTheDayIsIgnored) {
    saveLines(data(".jvHR"), {payoutLine(key("06", "05"), {"01"}), payoutLine(key("06", "02"), {"02"})});
    load(1);
    hrReadBtnClick(session());
    for (int k = 0; k < kRaceSlots; ++k) EXPECT_EQ(session().analyses[size_t(k)].PayoutPresent, k == 1 ? 1 : 0) << k;
    EXPECT_EQ(finishOf(1, 2), "01");
    EXPECT_EQ(finishOf(1, 1), "00");
}

// Before each read, the race amount is set to 7000 and the bet amount to 100. The bet amount
// changes to 7000 only when the read finds payouts for the first time and shows the race again. On
// the second read the payouts are already there, so it stays at 100.
TEST_F(PayoutChangeReadingTest, TheRaceOnShowIsShownAgainOnlyAtItsFirstPayouts) {
    saveLines(data(".jvHR"), {payoutLine(key("06", "11"), {"01"})});
    load(2);
    const struct {
        const char* what;
        bool refreshed;
    } steps[] = {{"first payouts", true}, {"payouts already there", false}};
    for (const auto& step : steps) {
        session().raceAmountList[2] = "7000";
        session().kaimeAmount = 100;
        hrReadBtnClick(session());
        EXPECT_EQ(session().kaimeAmount, step.refreshed ? 7000 : 100) << step.what;
    }
}

// The first fetch time is 10 minutes and the second 8 minutes before the post: 1545 gives 1535 and
// 1537. A new time of 0000 is written to the file, but the slot keeps 1010, so its fetch times
// become 1000 and 1002.
TEST_F(PayoutChangeReadingTest, APostTimeChangeMovesTheFetchTimesAndTheRaceFile) {
    const struct {
        const char* newTime;
        const char* filePost;
        const char* storePost;
        const char* fetch1;
        const char* fetch2;
    } cases[] = {
        {"1545", "1545", "1545", "1535", "1537"},
        {"0000", "0000", "1010", "1000", "1002"}, // the slot keeps its post time
    };
    for (const auto& c : cases) {
        writeDay();
        saveLines(changeFile(), {changeLine(key("06", "01"), "01060900", std::string(c.newTime) + "1010")});
        load(0);
        kaisaiReadBtnClick(session()); // the day load read it too; a second reading changes nothing more
        EXPECT_EQ(loadLines(data(".jvRA"))[0].substr(873, 4), c.filePost) << c.newTime;
        EXPECT_EQ(session().store.slot(0).race.substr(873, 4), c.storePost) << c.newTime;
        EXPECT_EQ(session().analyses[0].OddsFetchTime1, c.fetch1) << c.newTime;
        EXPECT_EQ(session().analyses[0].OddsFetchTime2, c.fetch2) << c.newTime;
        EXPECT_EQ(session().analyses[1].OddsFetchTime1, "1030") << c.newTime; // other races as they were
    }
}

// The fourth line of the state file holds 01060930. The change to race 01 was announced at
// 01060900, which is not later, so slot 0 keeps 1010. The change to race 02 was announced at
// 01061000, which is later, so slot 1 moves to 1120.
TEST_F(PayoutChangeReadingTest, ChangesAnnouncedNoLaterThanTheStateFileAreSkipped) {
    saveLines(changeFile(), {changeLine(key("06", "01"), "01060900", "11001010"), changeLine(key("06", "02"), "01061000", "11201040")});
    saveLines(home() / "CHG" / (std::string(kDay) + ".NEW"), {"", "", "", "01060930", ""});
    load(0);
    EXPECT_EQ(session().store.slot(0).race.substr(873, 4), "1010");
    EXPECT_EQ(session().store.slot(1).race.substr(873, 4), "1120");
}

// An unchanged write time shows the race file was not rewritten when no change file exists.
TEST_F(PayoutChangeReadingTest, WithoutAChangeFileNothingIsWritten) {
    load(0);
    const auto before = std::filesystem::last_write_time(data(".jvRA"));
    kaisaiReadBtnClick(session());
    EXPECT_EQ(std::filesystem::last_write_time(data(".jvRA")), before);
}

} // namespace
} // namespace zefa
