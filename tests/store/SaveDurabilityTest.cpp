/*
 * Tests the order of file-system calls in a whole-file save, and how temporary files left by saves
 * are recognised and removed. fsync and rename are replaced for the whole test program by wrappers
 * that find the next definition with dlsym. While the listening pointer is set, each wrapper
 * appends a line naming the file to the vector it points at. One test sets the pointer around a
 * single save and compares the record; the others check temporary names and removeStaleTemporaries
 * on a laid-out folder.
 */
#include "store/StaleTemporaries.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>
#include <vector>

// The file-system calls of a save, recorded in order while a test listens. These definitions take
// the place of the C library's for the whole test program and pass every call on.
namespace {

// Set only for the length of a recorded save; while it is null the wrappers just pass calls on.
std::vector<std::string>* listening = nullptr;

std::string whatIsOpen(int fd) {
    char target[4096];
    // readlink adds no terminator, so the returned length builds the string, and a failed lookup
    // gives a question mark.
    const ssize_t length = ::readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), target, sizeof target - 1);
    return length < 0 ? std::string("?") : std::string(target, size_t(length));
}

} // namespace

extern "C" int fsync(int fd) {
    // The real function is looked up once, on the first call, in the libraries that come after
    // this program in search order.
    static const auto real = reinterpret_cast<int (*)(int)>(::dlsym(RTLD_NEXT, "fsync"));
    if (listening) listening->push_back("fsync " + whatIsOpen(fd));
    return real(fd);
}

extern "C" int rename(const char* from, const char* to) {
    static const auto real = reinterpret_cast<int (*)(const char*, const char*)>(::dlsym(RTLD_NEXT, "rename"));
    if (listening) listening->push_back(std::string("rename ") + to);
    return real(from, to);
}

namespace zefa {
namespace {

TEST(SaveDurability, TheFileIsFlushedThenRenamedThenItsFolderIsFlushed) {
    test::TempFolder folder;
    // The path is made canonical because descriptor links report resolved paths, which must equal
    // the expected strings.
    const auto real = std::filesystem::canonical(folder.path());
    std::vector<std::string> calls;
    listening = &calls;
    saveFileWhole(real / "zefa.ini", "[locate]\r\n");
    listening = nullptr;
    // The temporary file is flushed, renamed onto the target, and then the folder is flushed so
    // the rename itself reaches the disk.
    EXPECT_EQ(calls, (std::vector<std::string>{"fsync " + temporaryFileOf(real / "zefa.ini").string(),
                                               "rename " + (real / "zefa.ini").string(), "fsync " + real.string()}));
}

TEST(SaveDurability, TemporaryFilesOfTheSavePatternAreKnown) {
    const std::string own = temporaryFileOf("Data/x.jvRA").filename().string();
    EXPECT_TRUE(isTemporaryFileName(own)) << own;
    // Accepted names end in .tmp followed by digits only; a name with nothing, a letter or a space
    // after .tmp, or one that is only the suffix, is refused.
    for (const char* name : {"zefa.ini.tmp1", "2024年01月06日.jvO6.tmp4242"}) EXPECT_TRUE(isTemporaryFileName(name)) << name;
    for (const char* name : {"zefa.ini", "x.tmp", "x.tmpx", "x.tmp12a", ".tmp12", "notes.tmp 1"})
        EXPECT_FALSE(isTemporaryFileName(name)) << name;
}

TEST(SaveDurability, LeftoversOlderThanTheProgramAreRemovedAndNothingElse) {
    test::TempFolder folder;
    const auto lay = [&](const std::string& relative, std::filesystem::file_time_type written) {
        const auto file = folder / relative;
        std::filesystem::create_directories(file.parent_path());
        saveFileWhole(file, "x");
        std::filesystem::last_write_time(file, written);
        return file;
    };
    const auto before = programStartTime();
    // An hour before the program's start marks leftovers of an earlier run; an hour after marks a
    // save by a program still running.
    const auto old = before - std::chrono::hours(1);
    const auto leftovers = {lay("Data/2024年01月06日.jvRA.tmp4242", old), lay("SEI/2020/2020100001.jvSEI.tmp7", old),
                            lay("zefa.ini.tmp1", old)};
    const auto kept = {lay("Data/2024年01月06日.jvRA", old),                  // no temporary
                       lay("CSV/notes.tmpx", old), lay("CSV/x.tmp", old),      // not of the pattern
                       lay("zefa.ini.tmp2", before + std::chrono::hours(1))};  // a save of a program running now
    std::filesystem::create_directories(folder / "Kaime" / "d.tmp12"); // a folder is never removed
    // The link's name fits the pattern, yet it must stay as well.
    std::filesystem::create_symlink(folder / "Data", folder / "link.tmp3");

    EXPECT_EQ(removeStaleTemporaries(folder.path(), before), leftovers.size());
    for (const auto& file : leftovers) EXPECT_FALSE(std::filesystem::exists(file)) << file;
    for (const auto& file : kept) EXPECT_TRUE(std::filesystem::exists(file)) << file;
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Kaime" / "d.tmp12"));
    EXPECT_TRUE(std::filesystem::is_symlink(folder / "link.tmp3"));
    // A root that does not exist removes nothing and does not throw.
    EXPECT_EQ(removeStaleTemporaries(folder / "missing", before), 0u);
}

} // namespace
} // namespace zefa
