/*
 * Tests how readRaceOdds and DayOddsFiles fill the odds records of one RaceDayStore slot from the
 * day's odds files in a temporary program folder. The fixture makes the folder, gives slot 0 a
 * race record and saves each odds file whole from records built with LineBuilder. The tests cover
 * which record is chosen, slots and files that must stay unchanged, and a file that is read once
 * and then serves several slots. They also check errors that name the bad file and leave the
 * slot's odds as they were.
 */
#include "jvdata/Error.h"
#include "store/RaceOddsReader.h"
#include "store/WholeFile.h"
#include "support/RecordBuilder.h"
#include "support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

namespace zefa {
namespace {

using test::LineBuilder;

class RaceOddsReaderTest : public ::testing::Test {
protected:
    RaceOddsReaderTest() {
        // Makes the program folder's data directory before any test saves a day file into it.
        std::filesystem::create_directories(home.data());
        // Every test starts with slot 0 holding a race record for this key, which the reader
        // matches odds records against.
        slot().race = LineBuilder(RecordKind::RA).raceKey("2024010606010111").record();
    }
    RaceSlotRecords& slot() { return store.slot(0); }

    // A record of the file's kind for a race key, told apart by its announcement time.
    static std::string record(DayFile file, std::string_view key, std::string_view mark) {
        return LineBuilder(dayFileRow(file).kind).raceKey(key).put(28, mark).record();
    }
    void write(DayFile file, const std::vector<std::string>& records) {
        std::string bytes;
        for (const auto& r : records) bytes += r;
        // Records are joined with no separator because each built record already ends in its own
        // CR LF, as the no-line-end case below relies on.
        saveFileWhole(day.file(file), bytes);
    }

    test::TempFolder folder;
    ProgramFolder home{folder.path()};
    // Tests and reader take day file paths from this one set, so both look at the same files.
    DayFileSet day{home, "2024年01月06日"};
    RaceDayStore store;
};

TEST_F(RaceOddsReaderTest, TakesTheFirstRecordOfTheVenueAndRaceFromEveryOddsFile) {
    for (const DayFile file : kOddsFiles)
        write(file, {record(file, "2024010606010110", "10000000"), record(file, "2024010605010111", "20000000"),
                     record(file, "2024010606020311", "30000000"), // another meeting and day: venue and race decide
                     record(file, "2024010606010111", "40000000")});
    // Per the inline comment only venue and race are compared, so the third record matches, and
    // being first it wins over the later record with the slot's exact key.
    readRaceOdds(day, slot());
    for (const DayFile file : kOddsFiles)
        EXPECT_EQ(slot().oddsRecord(file), record(file, "2024010606020311", "30000000")) << dayFileRow(file).extension;
}

TEST_F(RaceOddsReaderTest, MissingFilesAndRacesLeaveTheSlotAsItWas) {
    const std::string earlier = record(DayFile::WinOdds, "2024010606010111", "09450000");
    slot().oddsRecord(DayFile::WinOdds) = earlier;
    // The win odds file holds only another race, so the slot's earlier record must survive, while
    // the trio file holds this race and replaces the slot's record.
    write(DayFile::WinOdds, {record(DayFile::WinOdds, "2024010606010112", "10000000")});
    write(DayFile::TrioOdds, {record(DayFile::TrioOdds, "2024010606010111", "10000000")});
    // A copy of the whole slot taken before the read gives the expected value for the file that
    // does not exist.
    const RaceSlotRecords before = slot();

    readRaceOdds(day, slot());

    EXPECT_EQ(slot().oddsRecord(DayFile::WinOdds), earlier);
    EXPECT_EQ(slot().oddsRecord(DayFile::QuinellaOdds), before.oddsRecord(DayFile::QuinellaOdds)); // no file
    EXPECT_EQ(slot().oddsRecord(DayFile::TrioOdds), record(DayFile::TrioOdds, "2024010606010111", "10000000"));
}

TEST_F(RaceOddsReaderTest, ASlotWithoutRaceNumberReadsNothing) {
    // A blank and a zero race number; the odds file holds a record with the same number, so a
    // reader that matched those bytes alone would change the slot.
    for (const std::string_view number : {"  ", "00"}) {
        // Clearing the store drops the fixture's race record, so only the blank number is set.
        store.clear();
        slot().race = LineBuilder(RecordKind::RA).put(26, number).record();
        const std::string blankKey = LineBuilder(RecordKind::O1).put(26, number).put(28, "10000000").record();
        write(DayFile::WinOdds, {blankKey});
        const std::string before(slot().oddsRecord(DayFile::WinOdds));
        readRaceOdds(day, slot());
        EXPECT_EQ(slot().oddsRecord(DayFile::WinOdds), before) << '"' << number << '"';
    }
}

TEST_F(RaceOddsReaderTest, OnePassServesEverySlotAndKeepsReportingABadFile) {
    write(DayFile::WinOdds, {record(DayFile::WinOdds, "2024010606010111", "10000000"),
                             record(DayFile::WinOdds, "2024010606010112", "20000000")});
    store.slot(1).race = LineBuilder(RecordKind::RA).raceKey("2024010606010112").record();
    DayOddsFiles odds(day);
    odds.readRace(slot());
    // The new bytes are not records and would fail a second read, so slot 1 getting its record
    // shows the first read was kept.
    saveFileWhole(day.file(DayFile::WinOdds), "changed after the first read");
    odds.readRace(store.slot(1)); // the file was read once, at its first use
    EXPECT_EQ(store.slot(1).oddsRecord(DayFile::WinOdds), record(DayFile::WinOdds, "2024010606010112", "20000000"));

    saveFileWhole(day.file(DayFile::TrioOdds), "x");
    DayOddsFiles damaged(day);
    // The second throw shows a bad file is reported again for each slot, not only the first time.
    EXPECT_THROW(damaged.readRace(slot()), Error);
    EXPECT_THROW(damaged.readRace(store.slot(1)), Error);
}

TEST_F(RaceOddsReaderTest, AFileThatCannotBeReadAsRecordsIsAnErrorNamingItAndChangesNothing) {
    const auto race = [](DayFile file) { return record(file, "2024010606010111", "10000000"); };
    std::string noLineEnd = race(DayFile::WideOdds);
    // Swapping the last two bytes keeps a whole record's size but removes its line end.
    noLineEnd.replace(noLineEnd.size() - 2, 2, "xx");
    const struct {
        const char* what;
        std::function<void(const std::filesystem::path&)> make;
    } cases[] = {
        {"size not a whole number of records", [&](const auto& path) { saveFileWhole(path, race(DayFile::WideOdds) + "x"); }},
        {"a record without CR LF", [&](const auto& path) { saveFileWhole(path, noLineEnd); }},
        {"a folder in the file's place", [](const auto& path) { std::filesystem::create_directory(path); }},
    };
    for (const auto& c : cases) {
        store.clear();
        slot().race = race(DayFile::Races);
        // remove_all clears the file or folder a previous case left, so each case starts with
        // nothing at this path.
        std::filesystem::remove_all(day.file(DayFile::WideOdds));
        // A readable win odds file comes first, so the check after the error shows that a record
        // read before the failure is dropped.
        write(DayFile::WinOdds, {race(DayFile::WinOdds)});
        c.make(day.file(DayFile::WideOdds));
        const RaceSlotRecords before = slot();
        try {
            readRaceOdds(day, slot());
            ADD_FAILURE() << c.what << ": no error";
        } catch (const Error& e) {
            EXPECT_THAT(e.what(), ::testing::HasSubstr(displayPath(day.file(DayFile::WideOdds)))) << c.what;
        }
        EXPECT_EQ(slot().odds, before.odds) << c.what; // the O1 read before the error is not kept

        // Read for the store, which then holds the files: the same error, the slot as it was.
        std::string copied, held;
        try {
            readRaceOdds(day, slot());
        } catch (const Error& e) {
            copied = e.what();
        }
        // A DayOddsFiles built with the store must fail with the very message of the plain read.
        try {
            DayOddsFiles(day, store).readRace(slot());
        } catch (const Error& e) {
            held = e.what();
        }
        EXPECT_EQ(held, copied) << c.what;
        EXPECT_EQ(slot().odds, before.odds) << c.what;
    }
}

} // namespace
} // namespace zefa
