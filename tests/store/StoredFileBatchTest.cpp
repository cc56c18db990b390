/*
 * Tests StoredFileBatch, which gathers line updates and folder creations for many stored files and
 * writes them at commit. The main test runs one seeded mix of keyed, runner-slot and master
 * updates through both the batch and LiteralStoredFiles, each on its own copy of the same starting
 * files. It then compares the two folder trees byte for byte. Other tests check that failures name
 * the path at fault and leave files, temporaries and journal as they were. The last test checks
 * that discardUnfinishedSave removes what a save cut short left behind.
 */
#include "jvdata/Error.h"
#include "store/MasterLines.h"
#include "store/SaveJournal.h"
#include "store/StoredFileBatch.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/FolderTree.h"
#include "support/ImportRecords.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <random>
#include <unistd.h>

namespace zefa {
namespace {

using test::folderTree;
using test::raceKeyOf;

// One update as both paths receive it: a path relative to the root, the stored line and the rule
// that places the line in the file.
struct Update {
    std::string file;
    std::string line;
    LineUpdate how;
};

// A mixed run of updates as an import makes them: keyed files with both rules, runner grids and
// masters, the same keys coming again in another order.
std::vector<Update> mixedUpdates(unsigned seed) {
    std::mt19937 random(seed);
    // Gives a value from 0 to n-1 by remainder.
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    std::vector<Update> updates;
    for (int i = 0; i < 400; ++i) {
        // Only a few distinct keys are drawn, so the same keys come back in later updates in
        // another order.
        const std::string key = raceKeyOf("2024010" + std::to_string(6 + pick(2)), pick(2) ? "06" : "09", 1 + pick(12));
        switch (pick(4)) {
        case 0:
            updates.push_back({"Data/races.jvRA", normalised(storedLineOf(test::raRecord(key, "0123456789"[pick(10)]))),
                               {LineUpdate::Kind::Keyed, kRaceFileRule, {}}});
            break;
        case 1:
            // One of three past-run files in a single year folder, so updates to each file pile
            // up.
            updates.push_back({"SEI/2019/2019100" + std::to_string(100 + pick(3)) + ".jvSEI",
                               normalised(storedLineOf(test::seRecord(key, 1 + pick(18), "2019100100"))),
                               {LineUpdate::Kind::Keyed, kPastRunFileRule, {}}});
            break;
        case 2:
            updates.push_back({"Data/grid.jvSEr", storedLineOf(test::seRecord(key, 1 + pick(18), "2019100100", '2')),
                               {LineUpdate::Kind::RunnerSlot, {}, {}}});
            break;
        default:
            updates.push_back({"KSCH/010Kish.jvKS",
                               storedLineOf(test::masterRecord(RecordKind::KS, "010" + test::twoDigits(pick(20)), char('1' + pick(3)))),
                               {LineUpdate::Kind::Master, {}, kPersonMasterKey}});
        }
    }
    return updates;
}

// Files already stored before the updates: a race file whose first line is blank and a grid cut short.
void storeEarlierFiles(const std::filesystem::path& root) {
    std::filesystem::create_directories(root / "Data");
    // The 1270-space first line is the blank line both paths must handle the same way.
    saveLines(root / "Data/races.jvRA", {std::string(1270, ' '), normalised(storedLineOf(test::raRecord(raceKeyOf("20240106", "06", 5))))});
    saveLines(root / "Data/grid.jvSEr", {storedLineOf(test::seRecord(raceKeyOf("20240106", "06", 1), 1, "2019100100"))});
}

TEST(StoredFileBatch, GivesTheSameFilesAsTheStoresPerRecordPath) {
    for (unsigned seed : {1u, 2u, 3u}) {
        test::TempFolder literalRoot, batchRoot;
        storeEarlierFiles(literalRoot.path());
        storeEarlierFiles(batchRoot.path());
        LiteralStoredFiles literal;
        // The journal sits under the batch's root, so the tree comparison passes only if no
        // journal is left after the commit.
        StoredFileBatch batch(saveJournalFile(batchRoot.path()));
        for (const Update& u : mixedUpdates(seed)) {
            literal.update(literalRoot / u.file, u.line, u.how);
            batch.update(batchRoot / u.file, u.line, u.how);
        }
        literal.makeFolder(literalRoot / "SEI/2023");
        batch.makeFolder(batchRoot / "SEI/2023");
        EXPECT_FALSE(std::filesystem::exists(batchRoot / "KSCH/010Kish.jvKS")) << "nothing is written before the commit";
        batch.commit();
        EXPECT_EQ(batch.filesWritten(), 6); // races, grid, three horses, jockeys
        EXPECT_EQ(batch.pendingFiles(), 0u);
        const auto expected = folderTree(literalRoot.path());
        const auto got = folderTree(batchRoot.path());
        // On a mismatch, treeDifferences lists each path that differs or is in only one tree.
        EXPECT_EQ(got, expected) << test::treeDifferences(expected, got);
    }
}

TEST(StoredFileBatch, AFolderThatCannotBeMadeIsToldWithItsPathAndLeavesTheFilesWhole) {
    test::TempFolder root;
    std::filesystem::create_directories(root / "Data");
    saveLines(root / "Data/a.jvHR", {"old"});
    // A file where the SEI folder should be makes any folder below it impossible to create.
    saveFileWhole(root / "SEI", "a file where a folder should be");
    StoredFileBatch batch(saveJournalFile(root.path()));
    const std::string line = normalised(storedLineOf(test::hrRecord(raceKeyOf("20240106", "06", 1))));
    // Queued but not written, so after the failures the old line must still be in the file.
    batch.update(root / "Data/a.jvHR", line, {LineUpdate::Kind::Keyed, kPayoutFileRule, {}});
    try {
        batch.makeFolder(root / "SEI/2019");
        FAIL() << "the folder cannot be made";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find((root / "SEI").string()), std::string::npos) << e.what();
    }
    batch.update(root / "SEIR/2024/2024030944.jvSERA", line, {LineUpdate::Kind::Keyed, kPastRunFileRule, {}});
    // The SEIR folder is blocked only after the update is queued, so the failure happens inside
    // commit.
    saveFileWhole(root / "SEIR", "made a file before the commit");
    try {
        batch.commit();
        FAIL() << "the commit must fail";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find((root / "SEIR").string()), std::string::npos) << e.what();
    }
    // A failed commit leaves the earlier file untouched, no temporary file anywhere in the tree
    // and no journal.
    EXPECT_EQ(loadLines(root / "Data/a.jvHR"), std::vector<std::string>{"old"});
    const auto tree = folderTree(root.path());
    for (const auto& [name, bytes] : tree) EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;
    EXPECT_FALSE(std::filesystem::exists(saveJournalFile(root.path())));
}

TEST(SaveJournal, TheNextStartRemovesTheTemporaryFilesOfASaveCutShort) {
    test::TempFolder root;
    const auto journalFile = saveJournalFile(root.path());
    SaveJournal journal(journalFile);
    // The journal lists the targets before any temporary is written, so a later start can find
    // them.
    journal.begin({root / "a.jvRA", root / "b.jvHR", root / "SEI"});
    // The save is left half done: a temporary file, a temporary folder tree beside its target, and
    // one target already whole.
    saveFileWhole(SaveJournal::temporaryOf(root / "a.jvRA"), "half");
    std::filesystem::create_directories(SaveJournal::temporaryOf(root / "SEI") / "2019");
    saveFileWhole(SaveJournal::temporaryOf(root / "SEI") / "2019/2019100100.jvSEI", "a folder built beside its place");
    saveFileWhole(root / "b.jvHR", "whole");
    saveFileWhole(root / "c.txt", "not the journal's");
    // The process is killed here; the next start finds the journal.
    EXPECT_EQ(discardUnfinishedSave(journalFile), 2);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(root.path())) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"b.jvHR", "c.txt"}));
    // The 2 above counts the temporary file and the temporary folder; a second call finds nothing
    // to discard.
    EXPECT_EQ(discardUnfinishedSave(journalFile), 0);
}

} // namespace
} // namespace zefa
