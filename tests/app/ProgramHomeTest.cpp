/*
 * Checks how the program folder is chosen. A writable given folder is used as it is. Otherwise the
 * folder is zefa under XDG_DATA_HOME, or under HOME/.local/share when XDG_DATA_HOME is unset. A
 * folder named explicitly wins over ZEFA_HOME, and ZEFA_HOME applies only when none is named.
 */
#include "app/ProgramHome.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace zefa {
namespace {

// Sets an environment variable for one test and puts the old value back.
class ScopedEnvironment {
public:
    // The old value is copied into a string before setenv runs, because setenv may overwrite the
    // storage that getenv's pointer refers to. A null value unsets the variable.
    ScopedEnvironment(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    // Restores the copied value, or unsets the variable if it had none before the object was made.
    ~ScopedEnvironment() { old_ ? ::setenv(name_, old_->c_str(), 1) : ::unsetenv(name_); }

private:
    // Only the pointer is kept, so the name must outlive this object. String literals do here.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(ProgramHomeTest, AWritableProgramFolderIsTheProgramFolder) {
    test::TempFolder folder;
    EXPECT_EQ(defaultProgramFolder(folder.path()), folder.path());
}

TEST(ProgramHomeTest, AnInstalledProgramKeepsItsFilesInTheUsersDataFolder) {
    test::TempFolder folder;
    const auto installed = folder.path() / "not-there" / "bin"; // a folder this user cannot write to
    {
        ScopedEnvironment data("XDG_DATA_HOME", (folder.path() / "data").c_str());
        EXPECT_EQ(defaultProgramFolder(installed), folder.path() / "data" / "zefa");
    }
    // With XDG_DATA_HOME unset, the choice falls back to HOME.
    ScopedEnvironment noData("XDG_DATA_HOME", nullptr);
    ScopedEnvironment home("HOME", folder.path().c_str());
    EXPECT_EQ(defaultProgramFolder(installed), folder.path() / ".local" / "share" / "zefa");
}

TEST(ProgramHomeTest, ANamedFolderAndZefaHomeComeFirst) {
    ScopedEnvironment home("ZEFA_HOME", "/srv/zefa");
    EXPECT_EQ(resolveProgramFolder(std::filesystem::path("/x")), std::filesystem::path("/x"));
    EXPECT_EQ(resolveProgramFolder(std::nullopt), std::filesystem::path("/srv/zefa"));
}

} // namespace
} // namespace zefa
