/*
 * Drives startup and shutdown (mainFormCreate, mainFormShow, mainFormCloseQuery) against a
 * temporary home folder given by StartupFixture. The tests check the created folders, the default
 * rule file, the trimmed error log, the settings taken from zefa.ini and a fake registry, the day
 * list, the cleanup of stale temporary files, and the JV-Link presence and version checks. What
 * the user would see is captured as ScriptedUserPort events. SaveCounter watches a folder with
 * inotify, so the close test can count how often the settings file is replaced.
 */
#include "app/MenuCommands.h"
#include "app/Startup.h"
#include "bets/DefaultUserRules.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "store/TextLines.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <sys/inotify.h>
#include <unistd.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;

class StartupTest : public ::testing::Test, protected test::StartupFixture {
protected:
    // Returns "<missing>" for an absent file, so an assertion shows absence rather than failing on
    // an empty optional.
    std::string file(const std::string& name) { return readFileIfExists(home() / name).value_or("<missing>"); }
};

TEST_F(StartupTest, AFreshStartCreatesTheFoldersTheRuleFileAndTheLog) {
    mainFormCreate(session());
    mainFormShow(session());

    for (const auto name : ProgramFolder::kStartupFolders)
        EXPECT_TRUE(std::filesystem::is_directory(home() / name)) << name;

    const auto rules = loadLines(home() / "userkaimeset.dat");
    ASSERT_EQ(rules.size(), 85u);
    EXPECT_EQ(rules, defaultUserRuleLines());
    EXPECT_EQ(rules[3], "05 3 1 100050050");
    EXPECT_EQ(rules[61].size(), 16u + 120u);
    // The bytes are CP932, so the 5 bytes taken are a 2-byte ideographic space, the 1-byte "U" and
    // the 2-byte "複".
    EXPECT_EQ(toUtf8(rules[61].substr(16, 5)), "　U複"); // the comment opens with an ideographic space
    EXPECT_EQ(session().userRules, rules);

    // The log is written in CP932 with CRLF endings: a start line stamped with the fixture's clock
    // time, then the root folder path.
    EXPECT_EQ(file("ErrorLog.txt"),
              toCp932("ソフト起動：2024/01/06 09:30:05\r\n") + ProgramFolder(home()).root().string() + "\r\n");
    EXPECT_EQ(session().errorLogLines.size(), 2u);

    EXPECT_EQ(mainFormPlacement(session()), (WindowPlacement{10, 10, 1200, 800}));
    EXPECT_TRUE(port.events().empty()) << port.events().front().text;
    EXPECT_EQ(file("zefa.ini"), "<missing>"); // nothing is written before the window closes

    mainFormCloseQuery(session(), {30, 40, 1000, 700});
    // Closing writes the window place as a [locate] section with CRLF endings, and the session's
    // placement follows it.
    EXPECT_EQ(file("zefa.ini"), "[locate]\r\ntop=30\r\nleft=40\r\nwidth=1000\r\nheight=700\r\n");
    EXPECT_EQ(mainFormPlacement(session()), (WindowPlacement{30, 40, 1000, 700}));
}

TEST_F(StartupTest, AnExistingRuleFileAndLogAreKept) {
    saveLines(home() / "userkaimeset.dat", {"0101 1 100050005"});
    std::vector<std::string> log;
    // From 150 old lines only the last 100 are kept (51 to 150), plus the two start lines, giving
    // 102.
    for (int i = 1; i <= 150; ++i) log.push_back("line " + std::to_string(i));
    saveLines(home() / "ErrorLog.txt", log);

    mainFormCreate(session());

    EXPECT_EQ(session().userRules, (std::vector<std::string>{"0101 1 100050005"}));
    const auto lines = loadLines(home() / "ErrorLog.txt");
    ASSERT_EQ(lines.size(), 102u);
    EXPECT_EQ(lines.front(), "line 51");
}

TEST_F(StartupTest, CompanionFoldersComeFromTheRegistryOnlyWhileTheSettingIsBlank) {
    // The fake registry gives both companion programs an install path. In zefa.ini the ZPCTohyo2
    // entry is set and the jikeiretu entry holds only spaces, so only the jikeiretu entry is taken
    // from the registry, with "/Data" appended.
    writeRegistry("[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZPC投票プラグイン２_is1]\n"
                  "Inno Setup: App Path=/opt/zpc\n"
                  "[SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ゼファ時系列ビューア２ for JRA-VAN Data Lab._is1]\n"
                  "Inno Setup: App Path=/opt/jikeiretu\n");
    saveFileWhole(home() / "zefa.ini", "[Dir]\r\nZPCTohyo2=/home/me/zpc\r\njikeiretu=  \r\n");

    mainFormCreate(session());

    EXPECT_EQ(session().settings.readString(Setting::DirZPCTohyo2), "/home/me/zpc");
    EXPECT_EQ(session().settings.readString(Setting::DirJikeiretu), "/opt/jikeiretu/Data");
}

TEST_F(StartupTest, MissingRegistryKeysLeaveTheFoldersEmpty) {
    mainFormCreate(session());
    // With no registry key, nothing is stored rather than an empty string.
    EXPECT_EQ(session().settings.storedString(Setting::DirZPCTohyo2), std::nullopt);
    EXPECT_EQ(session().settings.storedString(Setting::DirJikeiretu), std::nullopt);
}

TEST_F(StartupTest, MenuChecksAndTheDistributionMethodComeFromTheSettings) {
    saveFileWhole(home() / "zefa.ini", "[KaimeMode]\r\nSelected=7\r\n[nohyokaba]\r\nincludefukushoba=0\r\n"
                                       "[Develop]\r\ntenkai5=1\r\n[KaimeSet]\r\nHaibunSet=2\r\n");
    mainFormCreate(session());
    EXPECT_EQ(session().menu.kaimeMode, 7); // checks none of the four items
    EXPECT_FALSE(session().menu.ifnothyokaba);
    EXPECT_TRUE(session().menu.tenkaiJoi5);
    EXPECT_FALSE(session().menu.ninkiJoi5);
    EXPECT_EQ(session().haibunSet, 2);

    // Menu clicks write to the settings at once. The ifnothyokaba toggle flips false to true, so
    // IncludeFukushoba reads back true.
    kaimeModeClick(session(), 3);
    ifnothyokabaClick(session());
    EXPECT_EQ(session().settings.readInt(Setting::KaimeModeSelected), 3);
    EXPECT_TRUE(session().settings.readBool(Setting::IncludeFukushoba));
}

TEST_F(StartupTest, TheDayListHoldsTheStoredDaysNewestFirst) {
    std::filesystem::create_directories(home() / "Data");
    // Only .jvRA files named by a date count. The .jvHR file for the same day adds no second
    // entry, and "notes.jvRA" is ignored.
    for (const char* name : {"2023年12月30日.jvRA", "2024年01月06日.jvRA", "2024年01月06日.jvHR", "notes.jvRA"})
        saveFileWhole(home() / "Data" / name, "");
    mainFormCreate(session());
    EXPECT_EQ(session().dayList, (std::vector<std::string>{"2024年01月06日", "2023年12月30日"}));
    EXPECT_TRUE(session().selectedDay.empty());
}

TEST_F(StartupTest, AFolderThatCannotBeCreatedEndsTheStart) {
    // A plain file where the "SEI" folder must go makes folder creation fail, and the start ends
    // by throwing Error.
    saveFileWhole(home() / "SEI", "a file where the folder should be");
    EXPECT_THROW(mainFormCreate(session()), Error);
}

TEST_F(StartupTest, AnUnreadableLogIsReportedAndTheStartGoesOn) {
    // A directory in place of the log makes the log unreadable. One information message names the
    // file, the start goes on, and the default 85 rules are still loaded.
    std::filesystem::create_directories(home() / "ErrorLog.txt");
    mainFormCreate(session());
    ASSERT_EQ(port.texts(Kind::Information).size(), 1u);
    EXPECT_NE(port.texts(Kind::Information)[0].find("ErrorLog.txt"), std::string::npos);
    EXPECT_EQ(session().dayList.size(), 0u);
    EXPECT_EQ(session().userRules.size(), 85u);
}

TEST_F(StartupTest, ALinkLoopInPlaceOfTheRuleFileIsReportedAndTheStartGoesOn) {
    std::filesystem::create_directories(home() / "Data");
    saveFileWhole(home() / "Data" / "2024年01月06日.jvRA", "");
    std::filesystem::create_symlink(home() / "loop", home() / "userkaimeset.dat");
    // The two links point at each other, so resolving the rule file fails with a loop error rather
    // than "not found".
    std::filesystem::create_symlink(home() / "userkaimeset.dat", home() / "loop");
    mainFormCreate(session());
    ASSERT_EQ(port.texts(Kind::Information).size(), 1u);
    EXPECT_NE(port.texts(Kind::Information)[0].find("userkaimeset.dat"), std::string::npos) << port.texts(Kind::Information)[0];
    EXPECT_EQ(session().dayList, std::vector<std::string>{"2024年01月06日"});
    EXPECT_TRUE(std::filesystem::is_symlink(home() / "userkaimeset.dat")); // never replaced by the defaults
}

TEST_F(StartupTest, TheFirstRuleLineThatIsNotCp932IsLogged) {
    auto rules = defaultUserRuleLines();
    rules[3] += "\x81\xff";
    rules[5] += "\xff";
    saveLines(home() / "userkaimeset.dat", rules);
    mainFormCreate(session());
    EXPECT_TRUE(port.texts(Kind::Information).empty());
    EXPECT_EQ(session().userRules, rules); // kept as the bytes they are
    const auto log = loadLines(home() / "ErrorLog.txt");
    ASSERT_EQ(log.size(), 3u);
    // The reported byte number, size minus 1, is the one-based position of the 0x81 that opens the
    // broken pair.
    EXPECT_EQ(toUtf8(log[2]), "【エラー】09:30:05：ファイル[" + (home() / "userkaimeset.dat").string() + "]の4行目の" +
                                  std::to_string(rules[3].size() - 1) + "バイト目にCP932の文字ではないバイトがあります。");
}

TEST_F(StartupTest, TemporaryFilesOfSavesKilledBeforeThisStartAreRemoved) {
    std::filesystem::create_directories(home() / "Data");
    const auto left = home() / "Data" / "2024年01月06日.jvRA.tmp4242";
    const auto running = home() / "zefa.ini.tmp4243";
    for (const auto& file : {left, running}) saveFileWhole(file, "part");
    // Only the left-over file is aged two hours; the other keeps a write time later than the
    // program's start.
    std::filesystem::last_write_time(left, std::filesystem::file_time_type::clock::now() - std::chrono::hours(2));
    mainFormCreate(session());
    EXPECT_FALSE(std::filesystem::exists(left));
    EXPECT_TRUE(std::filesystem::exists(running)); // written after this program started: another one's save
}

TEST_F(StartupTest, JvInitFailureIsShownInWords) {
    // The feed settings inject an error code into JVInit; the expected text shows that code turned
    // into words with the number in brackets.
    writeFeedSettings("[Faults]\nJVInit=-101\n");
    mainFormShow(session());
    EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{
                                 {Kind::Information, "JVInitエラー：sid が設定されていません。(-101)"}}));
}

TEST_F(StartupTest, AnOldJvLinkIsReportedAndTheProgramGoesOn) {
    // Version "0480" is shown as 4.8.0, below the required 4.9.0. The user gets a beep and the
    // message, and the program goes on.
    writeFeedSettings("[JVLink]\nVersion=0480\n");
    mainFormShow(session());
    EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{
                                 {Kind::Beep, ""},
                                 {Kind::Information,
                                  "ご利用中のJV-Linkのバージョンは[4.8.0]です。\r\n"
                                  "本ソフトのご利用にはバージョン[4.9.0]以上が必要です。\r\n"
                                  "JRA-VANのホームページより最新のJV-Linkを入手し、インストールしてください。"}}));
}

TEST(JvLinkPresence, AJvLinkThatCannotBeMadeEndsTheProgramWithAdvice) {
    ScriptedUserPort port;
    // A factory that yields no JV-Link makes the function return null after a beep and the install
    // advice.
    EXPECT_EQ(createJvLinkOrExplain([] { return std::unique_ptr<JvLink>(); }, port), nullptr);
    EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{
                                 {Kind::Beep, ""},
                                 {Kind::Information, "JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。"}}));
}

TEST_F(StartupTest, AMalformedFeedIsReportedByItsFileName) {
    writeFeedSettings("[Faults]\nJVOpn=-504\n");
    // A fault injected into JVOpn while the link is made gives a message that names the feed.ini
    // file.
    EXPECT_EQ(createJvLinkOrExplain([&] { return std::make_unique<FeedJvLink>(feed(), clock); }, port), nullptr);
    ASSERT_EQ(port.texts(Kind::Information).size(), 1u);
    EXPECT_NE(port.texts(Kind::Information)[0].find("feed.ini"), std::string::npos);
}

TEST_F(StartupTest, HelpOpensTheManualOrSaysItIsMissing) {
    // Without the manual only a message appears; once Zefa2.pdf exists, an OpenFile event carries
    // its path instead.
    helpButtonClick(session());
    EXPECT_EQ(port.texts(Kind::Information), (std::vector<std::string>{"使用解説書[Zefa2.pdf]が見つかりません。"}));
    port.clear();
    saveFileWhole(home() / "Zefa2.pdf", "%PDF");
    helpButtonClick(session());
    EXPECT_EQ(port.texts(Kind::OpenFile), (std::vector<std::string>{(ProgramFolder(home()).manual()).string()}));
    EXPECT_TRUE(port.texts(Kind::Information).empty());
}

// Counts the files moved into a folder under one name (a whole-file save renames its temporary file).
// The moves out are watched too: the kernel merges identical events that follow each other.
class SaveCounter {
public:
    // The descriptor is non-blocking, so read returns -1 once no events are queued, and that ends
    // the loop in saves.
    explicit SaveCounter(const std::filesystem::path& folder) : fd_(::inotify_init1(IN_NONBLOCK)) {
        ::inotify_add_watch(fd_, folder.c_str(), IN_MOVED_FROM | IN_MOVED_TO);
    }
    ~SaveCounter() { ::close(fd_); }
    int saves(const std::string& name) {
        alignas(inotify_event) char buffer[4096];
        int count = 0;
        // The buffer is drained repeatedly. Each record is an inotify_event header followed by len
        // bytes of name, so the cursor advances by both.
        for (ssize_t size; (size = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (char* at = buffer; at < buffer + size; at += sizeof(inotify_event) + reinterpret_cast<inotify_event*>(at)->len)
                if (const auto* event = reinterpret_cast<inotify_event*>(at);
                    (event->mask & IN_MOVED_TO) && event->len > 0 && name == event->name)
                    ++count;
        return count;
    }

private:
    int fd_;
};

TEST_F(StartupTest, ClosingKeepsTheWindowPlaceInOneSaveOfTheSettingsFile) {
    mainFormCreate(session());
    const auto settings = ProgramFolder(home()).settingsFile();
    // The watch starts after mainFormCreate, so only saves made by closing are counted.
    SaveCounter counter(settings.parent_path());
    mainFormCloseQuery(session(), {60, 50, 1000, 700});
    EXPECT_EQ(counter.saves(settings.filename().string()), 1);
    EXPECT_EQ(mainFormPlacement(session()), (WindowPlacement{60, 50, 1000, 700}));
}

} // namespace
} // namespace zefa
