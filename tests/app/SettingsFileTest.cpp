/*
 * Checks SettingsFile against zefa.ini in a temporary folder, with a clock fixed at 2024-01-06
 * 10:00. It covers defaults from the settings table when the file is missing, parsing and range
 * limits for strings and numbers, and CP932 writes with CR LF that keep other lines. It also
 * covers errors that name the file and key, changes made by other programs, and SteadyReads scopes
 * that hold one view of the file. A final pair of checks covers the settings table itself.
 */
#include "app/SettingsFile.h"
#include "jvdata/Clock.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <ctime>
#include <fcntl.h>
#include <functional>
#include <set>
#include <sys/stat.h>

namespace zefa {
namespace {

class SettingsFileTest : public ::testing::Test {
protected:
    // Writes the raw bytes given, as another program would, bypassing SettingsFile.
    void store(const std::string& text) { saveFileWhole(folder / "zefa.ini", text); }
    // A missing file reads as "<missing>", which no valid file content matches here.
    std::string stored() const { return readFileIfExists(folder / "zefa.ini").value_or("<missing>"); }

    test::TempFolder folder;
    // Defaults that depend on the date, such as StartCSV, are computed from this clock.
    FixedClock clock{{2024, 1, 6, 10, 0, 0}};
    SettingsFile settings{folder / "zefa.ini", folder.path(), clock};
};

TEST_F(SettingsFileTest, AMissingFileReadsTheMasterTableDefaults) {
    EXPECT_EQ(settings.readInt(Setting::LocateWidth), 1200);
    EXPECT_EQ(settings.readInt(Setting::TanMiokuri2), 1200);
    EXPECT_TRUE(settings.readBool(Setting::IncludeFukushoba));
    EXPECT_FALSE(settings.readBool(Setting::Keshi, 3));
    EXPECT_EQ(settings.readString(Setting::TimeFirst), "0945");
    EXPECT_EQ(settings.readString(Setting::DirZPCTohyo2), "");
    EXPECT_EQ(settings.readString(Setting::DirJikeiretu), folder.path().string());
    EXPECT_EQ(settings.readString(Setting::DirYoso), (folder / "ylzh").string());
    EXPECT_EQ(settings.readString(Setting::StartCSV), "202301"); // 365 days before 2024-01-06
    EXPECT_EQ(stored(), "<missing>"); // reading never creates the file
}

TEST_F(SettingsFileTest, StringValuesLoseTheirQuotesAndBrackets) {
    // A value loses one surrounding pair of quotes or of ｢｣ marks, and its surrounding spaces. A
    // lone or mismatched mark stays. CP932 bytes read back as UTF-8 text.
    const struct { std::string stored, read; } cases[] = {
        {"\"\"", ""},
        {"\xA2\xA3", ""},                 // ｢｣
        {"\"0930\"", "0930"},
        {"\xA2" "0930" "\xA3", "0930"},   // ｢0930｣
        {"\"", "\""},                     // one quote is not a pair
        {"\"0930", "\"0930"},
        {"\"0930\xA3", "\"0930｣"},        // mixed marks stay
        {"  0930  ", "0930"},
        {"\x92\x86\x8E\x52", "中山"},
    };
    for (const auto& c : cases) {
        store("[Time]\r\nFirst=" + c.stored + "\r\n");
        EXPECT_EQ(settings.readString(Setting::TimeFirst), c.read) << c.stored;
    }
}

// Only an optional sign and decimal digits, with surrounding spaces, read as a number. Anything
// else, or a value too large for an int, gives LocateTop's default of 10. For booleans, 0 reads
// false, 2 reads true and "yes" reads false.
TEST_F(SettingsFileTest, NumbersThatAreNotNumbersReadAsTheirDefault) {
    const struct { std::string stored; int read; } cases[] = {
        {"25", 25}, {" -3 ", -3}, {"+7", 7}, {"", 10}, {"abc", 10}, {"12px", 10}, {"99999999999", 10}, {"0x10", 10},
    };
    for (const auto& c : cases) {
        store("[locate]\r\ntop=" + c.stored + "\r\n");
        EXPECT_EQ(settings.readInt(Setting::LocateTop), c.read) << c.stored;
    }
    store("[nohyokaba]\r\nincludefukushoba=0\r\n[Option]\r\nKeshi2=2\r\nKeshi3=yes\r\n");
    EXPECT_FALSE(settings.readBool(Setting::IncludeFukushoba));
    EXPECT_TRUE(settings.readBool(Setting::Keshi, 2));
    EXPECT_FALSE(settings.readBool(Setting::Keshi, 3));
}

// The existing top line is updated in place and height is added under [locate]. New sections are
// appended at the end, and the comment line is kept. Text is stored as CP932 and reads back as
// UTF-8.
TEST_F(SettingsFileTest, WritesAreCp932WithCrLfAndKeepTheOtherLines) {
    store("; kept\r\n[locate]\r\ntop=1\r\n");
    settings.writeInt(Setting::LocateTop, 40);
    settings.writeInt(Setting::LocateHeight, 700);
    settings.writeBool(Setting::Miokuri, true, 6);
    settings.writeString(Setting::DirZPCTohyo2, "/opt/投票");
    EXPECT_EQ(stored(), "; kept\r\n[locate]\r\ntop=40\r\nheight=700\r\n[Option]\r\nmiokuri6=1\r\n[Dir]\r\nZPCTohyo2=/opt/" +
                            toCp932("投票") + "\r\n");
    EXPECT_EQ(settings.readString(Setting::DirZPCTohyo2), "/opt/投票");
    EXPECT_TRUE(settings.readBool(Setting::Miokuri, 6));
}

// A lone 0x81 is a CP932 lead byte with no trail byte, so reading yoso throws an error that names
// the file and the key. A directory in the file's place makes both reads and writes throw.
TEST_F(SettingsFileTest, UnreadableFilesAndBadBytesAreErrorsNamingTheFile) {
    store("[Dir]\r\nyoso=\x81\r\n");
    try {
        settings.readString(Setting::DirYoso);
        FAIL() << "expected an error";
    } catch (const Error& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("zefa.ini"), std::string::npos) << message;
        EXPECT_NE(message.find("yoso"), std::string::npos) << message;
    }
    EXPECT_EQ(settings.readInt(Setting::LocateTop), 10); // other keys still read

    std::filesystem::remove(folder / "zefa.ini");
    std::filesystem::create_directory(folder / "zefa.ini");
    EXPECT_THROW(settings.readInt(Setting::LocateTop), Error);
    EXPECT_THROW(settings.writeInt(Setting::LocateTop, 1), Error);
}

// Another program changes the file between two reads, each time in a way that leaves some of the
// file's stamp as it was: the file's time set back, the same size, the file replaced or removed.
TEST_F(SettingsFileTest, AChangeMadeByAnotherProgramIsSeenAtTheNextRead) {
    const std::filesystem::path file = folder / "zefa.ini";
    // Sets only the modification time, an hour back; UTIME_OMIT leaves the access time unchanged.
    const auto setBack = [&] { // modified an hour ago, as a copy that keeps its time would be
        const struct timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
        ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), times, 0), 0);
    };
    // Opening with r+b rewrites the same file in place at the same size, rather than replacing it.
    const auto overwriteInPlace = [&](const std::string& text) {
        std::FILE* out = std::fopen(file.c_str(), "r+b");
        ASSERT_NE(out, nullptr);
        std::fwrite(text.data(), 1, text.size(), out);
        std::fclose(out);
    };
    const struct {
        const char* change;
        std::function<void()> make;
        int read;
    } changes[] = {
        {"same size, written in place, time set back", [&] { overwriteInPlace("[locate]\r\ntop=22\r\n"); setBack(); }, 22},
        {"same size, replaced, time set back", [&] { store("[locate]\r\ntop=33\r\n"); setBack(); }, 33},
        {"longer, time set back", [&] { store("[locate]\r\ntop=444\r\n"); setBack(); }, 444},
        {"removed", [&] { std::filesystem::remove(file); }, 10},
        {"made again", [&] { store("[locate]\r\ntop=55\r\n"); }, 55},
        {"same size, written in place at once", [&] { overwriteInPlace("[locate]\r\ntop=66\r\n"); }, 66},
    };
    store("[locate]\r\ntop=11\r\n");
    setBack();
    EXPECT_EQ(settings.readInt(Setting::LocateTop), 11);
    // Each change keeps the size, time or file the same, so the read must detect it by other
    // means. Reading twice shows the new value is kept and not read only once.
    for (const auto& c : changes) {
        c.make();
        EXPECT_EQ(settings.readInt(Setting::LocateTop), c.read) << c.change;
        EXPECT_EQ(settings.readInt(Setting::LocateTop), c.read) << c.change; // and stays so
    }
    // The write starts from the file as last made (top=66), so the file ends up holding top=77
    // alone.
    settings.writeInt(Setting::LocateTop, 77);
    EXPECT_EQ(settings.readInt(Setting::LocateTop), 77);
    EXPECT_EQ(stored(), "[locate]\r\ntop=77\r\n");
}

// Within one action the file is looked at once: a change by another program meanwhile is seen by
// the next action, a write of the action's own at once.
TEST_F(SettingsFileTest, SteadyReadsKeepToTheFileAsFirstReadUntilTheyEnd) {
    // Inside a scope the first read takes the file, and later outside changes stay unseen until
    // the scope ends. A nested scope does not read the file again. A write reads the file as it is
    // now (top=33), and that becomes the scope's view.
    store("[locate]\r\ntop=11\r\n");
    EXPECT_EQ(settings.readInt(Setting::LocateTop), 11);
    store("[locate]\r\ntop=22\r\n"); // before the action: seen by its first read
    {
        const SettingsFile::SteadyReads action(settings);
        EXPECT_EQ(settings.readInt(Setting::LocateTop), 22);
        store("[locate]\r\ntop=33\r\n");
        EXPECT_EQ(settings.readInt(Setting::LocateTop), 22);
        {
            const SettingsFile::SteadyReads inner(settings);
            EXPECT_EQ(settings.readInt(Setting::LocateTop), 22);
        }
        EXPECT_EQ(settings.readInt(Setting::LocateTop), 22);
        settings.writeInt(Setting::LocateLeft, 5);
        EXPECT_EQ(settings.readInt(Setting::LocateLeft), 5);
        EXPECT_EQ(settings.readInt(Setting::LocateTop), 33); // the write took the file as it is
        store("[locate]\r\ntop=44\r\nleft=5\r\n");
        EXPECT_EQ(settings.readInt(Setting::LocateTop), 33);
    }
    EXPECT_EQ(settings.readInt(Setting::LocateTop), 44);
}

// Limits shown here: AutoOzGet 3 to 59, AutoRdataGet at least 5, DefaultAmount 100 to 999999,
// HaibunSet at most 3, Keshi2CK and SRTMiokuri1 at least 0, JikuChange at most 8, and height at
// most 32767.
TEST_F(SettingsFileTest, NumbersOutsideTheirRangeReadAsTheNearerEnd) {
    const struct {
        Setting setting;
        std::string line; // section and key=value
        int read;
    } cases[] = {
        {Setting::AutoOzGet, "[Time]\r\nAutoOzGet=-2147483648", 3},
        {Setting::AutoOzGet, "[Time]\r\nAutoOzGet=2147483647", 59},
        {Setting::AutoOzGet, "[Time]\r\nAutoOzGet=15", 15},
        {Setting::AutoRdataGet, "[Time]\r\nAutoRdataGet=0", 5},
        {Setting::DefaultAmount, "[KaimeSet]\r\nDefaultAmount=-100", 100},
        {Setting::DefaultAmount, "[KaimeSet]\r\nDefaultAmount=2000000000", 999999},
        {Setting::HaibunSet, "[KaimeSet]\r\nHaibunSet=9", 3},
        {Setting::Keshi2CK, "[Option]\r\nKeshi2CK=-1", 0},
        {Setting::JikuChange, "[Option]\r\nJikuChange=12", 8},
        {Setting::SRTMiokuri1, "[Option]\r\nSRTMiokuri1=-2147483648", 0},
        {Setting::LocateHeight, "[locate]\r\nheight=16777215", 32767},
    };
    for (const auto& c : cases) {
        store(c.line + "\r\n");
        EXPECT_EQ(settings.readInt(c.setting), c.read) << c.line;
    }
    EXPECT_EQ(stored(), cases[std::size(cases) - 1].line + "\r\n"); // reading never rewrites the file
}

// Only integer rows with a text default are checked. Their default text must parse, since the
// result is dereferenced directly.
TEST(SettingsTable, EveryDefaultLiesWithinItsRange) {
    for (const auto& row : settingsTable()) {
        if (row.type != SettingType::Integer || row.source != DefaultSource::Text) continue;
        const int value = *parseSettingInt(row.defaultText);
        const SettingRange range = settingRange(row.setting);
        EXPECT_TRUE(range.lowest <= value && value <= range.highest) << row.section << "/" << row.key;
    }
}

// emplace returns false as its second member when a section and key pair has already been seen,
// which flags the duplicate row.
TEST(SettingsTable, EveryKeyIsListedOnce) {
    std::set<std::pair<std::string, std::string>> keys;
    for (const auto& row : settingsTable())
        EXPECT_TRUE(keys.emplace(row.section, row.key).second) << row.section << "/" << row.key;
}

} // namespace
} // namespace zefa
