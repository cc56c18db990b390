/*
 * Checks saveFilesTogether, which writes several files as one batch. On success each file holds
 * exactly its new bytes, line endings kept, and no temporary file remains. On a failure the error
 * names the file that failed, and no target file is changed.
 */
#include "store/FileBatch.h"
#include "store/WholeFile.h"
#include "jvdata/Error.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace zefa {
namespace {

size_t entries(const std::filesystem::path& folder) {
    // Counts every file and folder at any depth, so a stray temporary file anywhere raises the
    // count.
    return size_t(std::distance(std::filesystem::recursive_directory_iterator(folder), {}));
}

TEST(FileBatch, SavesEveryFileAndLeavesNoTemporaryFile) {
    test::TempFolder folder;
    std::filesystem::create_directory(folder / "sub");
    saveFileWhole(folder / "a.txt", "old");
    saveFilesTogether({{folder / "a.txt", "new\r\n"}, {folder / "sub" / "b.txt", "b\r\n"}, {folder / "c.txt", ""}});
    EXPECT_EQ(readFileIfExists(folder / "a.txt"), "new\r\n");
    EXPECT_EQ(readFileIfExists(folder / "sub" / "b.txt"), "b\r\n");
    EXPECT_EQ(readFileIfExists(folder / "c.txt"), "");
    EXPECT_EQ(entries(folder.path()), 4u); // three files and the sub-folder
    // An empty batch must return without throwing.
    saveFilesTogether({});
}

TEST(FileBatch, AFailureNamesTheFileAndChangesNothing) {
    test::TempFolder folder;
    saveFileWhole(folder / "kept.txt", "old");
    // The second file's folder is missing: nothing is renamed, no temporary file stays.
    try {
        saveFilesTogether({{folder / "kept.txt", "new"}, {folder / "missing" / "lost.txt", "x"}});
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("lost.txt"), std::string::npos) << e.what();
    }
    // The first file keeps its old text and stays the only entry, so neither a renamed file nor a
    // temporary one is left behind.
    EXPECT_EQ(readFileIfExists(folder / "kept.txt"), "old");
    EXPECT_EQ(entries(folder.path()), 1u);
}

} // namespace
} // namespace zefa
