/*
 * Tests the checks readFileIfExists makes before reading a stored file. Only regular files are
 * read, reached directly or through a link, and only up to a size limit chosen by the file's
 * extension. Each refused case is laid in its own folder and must raise an Error whose message
 * holds both the file name and a word for the reason. The other tests check the limits table
 * against real file sizes, and that a file exactly at its limit, or a link to it, is still read.
 */
#include "jvdata/Error.h"
#include "store/StoredFileLimits.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <sys/stat.h>

namespace zefa {
namespace {

// Something in a stored file's place that must be refused with a message naming it, never read.
struct Refused {
    const char* what;
    std::string name;
    // Makes the refused thing at the given path; the message must hold both the name and the
    // words.
    std::function<void(const std::filesystem::path&)> lay;
    std::string words; // part of the message besides the file's name
};

TEST(StoredFileRead, OnlyRegularFilesOfAReasonableSizeAreRead) {
    test::TempFolder folder;
    // Files of a set size are made by resizing an empty file, so cases can pass limits of many
    // megabytes quickly.
    const auto sparse = [](std::uintmax_t size) {
        return [size](const std::filesystem::path& file) {
            saveFileWhole(file, "");
            std::filesystem::resize_file(file, size); // takes no disk space
        };
    };
    const Refused cases[] = {
        {"a FIFO", "2024年01月06日.jvRA", [](const auto& file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "FIFO"},
        {"a folder", "userkaimeset.dat", [](const auto& file) { std::filesystem::create_directory(file); }, "フォルダ"},
        {"a link to an endless device", "zefa.ini",
         [](const auto& file) { std::filesystem::create_symlink("/dev/zero", file); }, "デバイス"},
        {"a link loop", "ErrorLog.txt",
         [](const auto& file) {
             // Each link points at the other, so resolving either one never ends.
             std::filesystem::create_symlink(file.string() + "-other", file);
             std::filesystem::create_symlink(file, file.string() + "-other");
         },
         "symbolic links"},
        {"a name too long", std::string(300, 'x') + ".jvSEI", [](const auto&) {}, "too long"},
        {"a trifecta file far beyond any day's", "2024年01月06日.jvO6", sparse(sizeLimitOf("x.jvO6") + 1), "大きすぎる"},
        {"a settings file of megabytes", "zefa.ini", sparse(5 * kMiB), "大きすぎる"},
        {"a file of a kind without its own limit", "20240106180000-day.jvd", sparse(kGeneralFileLimit + 1), "大きすぎる"},
    };
    for (const Refused& c : cases) {
        SCOPED_TRACE(c.what);
        // The case's index in the array names its folder, so every case starts in an empty place.
        const auto place = folder / std::to_string(&c - cases);
        std::filesystem::create_directory(place);
        const auto file = place / c.name;
        c.lay(file);
        try {
            readFileIfExists(file);
            ADD_FAILURE() << "read";
        } catch (const Error& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.name), std::string::npos) << message;
            EXPECT_NE(message.find(c.words), std::string::npos) << message;
        }
    }
}

TEST(StoredFileRead, EveryKindHasALimitFarAboveItsRealFiles) {
    // The limit must be at least twenty times the size of a real file.
    EXPECT_GE(sizeLimitOf("Data/2024年01月06日.jvO6"), 20 * 3 * kMiB); // a real day's trifecta file: about 3 MB
    EXPECT_EQ(sizeLimitOf("Data/2024年01月06日.JVO6"), sizeLimitOf("x.jvO6")); // names are compared without case
    EXPECT_EQ(sizeLimitOf("feed/RACE/20240106180000-day.jvd"), kGeneralFileLimit);
    // No kind has a limit under one mebibyte.
    for (const StoredFileLimit& limit : kStoredFileLimits) EXPECT_GE(limit.bytes, kMiB) << limit.extension;
}

TEST(StoredFileRead, ALinkToARegularFileAndAFileJustAtItsLimitAreRead) {
    test::TempFolder folder;
    const auto settings = folder / "zefa.ini";
    // A file of exactly the limit, filled with semicolons, must still be read in full.
    saveFileWhole(settings, std::string(sizeLimitOf(settings.native()), ';'));
    EXPECT_EQ(readFileIfExists(settings)->size(), sizeLimitOf(settings.native()));
    std::filesystem::create_symlink(settings, folder / "link.ini");
    EXPECT_EQ(readFileIfExists(folder / "link.ini")->size(), sizeLimitOf(settings.native()));
    // A missing file gives no value instead of an error.
    EXPECT_EQ(readFileIfExists(folder / "missing.ini"), std::nullopt);
}

} // namespace
} // namespace zefa
