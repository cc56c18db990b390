/*
 * Tests the verification CSV export over sample days built once per suite. A Program starts a
 * session the way the main window does, stores the start month, then runs csv1Click or the export
 * functions directly. The tests check which days are exported, the file's header, line ends and
 * line count, and that parallel export matches a one-day-at-a-time replay. They also check the
 * confirm, overwrite and name refusals, progress and cancel, and the errors when the CSV folder
 * cannot be written or is a file. Each test starts with no CSV folder, because SetUp removes it.
 */
#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/verify/CsvExport.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "sample/SampleData.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"
#include "verify/ExportLine.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <unistd.h>

namespace zefa {
namespace {

namespace fs = std::filesystem;
using Kind = ScriptedUserPort::Kind;

// Four sample days over a month's end: 2026年11月28日, 29日, 12月05日, 06日.
class ExportCommandTest : public ::testing::Test {
protected:
    // The sample home is made once for the whole suite, and all tests share it. Only the CSV
    // folder is reset between tests.
    static void SetUpTestSuite() {
        folder_ = new test::TempFolder;
        made_ = makeSample({home(), 1, 4, {2026, 12, 6}, std::nullopt});
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    // Removing earlier output means a test only meets the overwrite question when it writes a file
    // itself.
    void SetUp() override { fs::remove_all(home() / "CSV"); }

    static fs::path home() { return folder_->path() / "home"; }
    static fs::path csvFile(const std::string& name) { return home() / "CSV" / (name + ".csv"); }
    static const std::vector<std::string>& sampleDays() { return made_.days; }

    // The program started over the sample folder, as the main window starts.
    struct Program {
        // Members are initialised in declaration order. The clock must come before jvLink, and all
        // of the members before session, which takes references to them. The link points at a feed
        // folder that does not exist, and the registry at an ini file that does not exist.
        explicit Program(int startYear = 2026, int startMonth = 11)
            : clock({2026, 12, 20, 12, 0, 0}),
              jvLink(home() / "no-feed", clock),
              registry(home() / "no-registry.ini"),
              session(ProgramFolder(home()), jvLink, port, clock, registry) {
            mainFormCreate(session);
            writeStartCsv(session, {startYear, startMonth});
            // Startup events are cleared, so each test sees only the port events of its own
            // command.
            port.clear();
        }
        FixedClock clock;
        FeedJvLink jvLink;
        FileRegistry registry;
        ScriptedUserPort port;
        Session session;
    };

    // Lines are joined, so outputs compare equal however they are split into lines.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string all;
        for (const auto& line : lines) all += line;
        return all;
    }

private:
    static inline test::TempFolder* folder_ = nullptr;
    static inline SampleSummary made_;
};

TEST(ExportDays, FromStartCsvOnOldestFirst) {
    const std::vector<std::string> stored{"2024年05月05日", "2024年04月07日", "2024年04月06日", "2024年03月31日",
                                          "2023年12月28日"};
    // With start month 202404, the days from April 6 on are kept, March 31 and December are left
    // out, and the result is ordered oldest first. With 202312 every day is kept, in reverse of
    // the stored order.
    EXPECT_EQ(exportedDays(stored, "202404"),
              (std::vector<std::string>{"2024年04月06日", "2024年04月07日", "2024年05月05日"}));
    EXPECT_EQ(exportedDays(stored, "202312"), (std::vector<std::string>(stored.rbegin(), stored.rend())));
    EXPECT_TRUE(exportedDays(stored, "202406").empty());
}

TEST_F(ExportCommandTest, WritesTheRacesOfTheDaysFromStartCsvOn) {
    Program program(2026, 12);
    // Start month December 2026 keeps only the two December sample days.
    const auto summary = csv1Click(program.session, "KenshoAll");
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->days, (std::vector<std::string>{"2026年12月05日", "2026年12月06日"})) << "November is left out";
    EXPECT_EQ(program.port.texts(Kind::Confirm),
              std::vector<std::string>{"2026年12月以降の検証用CSVファイルを出力します。\n"
                                       "多量のデータ処理を行うため、PCスペックにより多くの時間がかかる場合があります。\n"
                                       "処理を開始すると途中中断はできません。\n\n開始してよろしいですか？"});
    EXPECT_EQ(program.port.texts(Kind::Information).back(), "KenshoAll.csvを出力しました。");
    EXPECT_FALSE(program.port.progress()) << "the progress window is closed";
    EXPECT_FALSE(program.session.batchMode);

    const std::string bytes = *readFileIfExists(csvFile("KenshoAll"));
    // The file starts with the header line. Each body line ends in CRLF, so the counts of LF and
    // CR must match, and the LF count must equal the line count in the summary.
    ASSERT_TRUE(bytes.starts_with(verificationCsvHeaderLine()));
    const std::string body = bytes.substr(verificationCsvHeaderLine().size());
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), summary->lines);
    EXPECT_GT(summary->lines, 40);
    EXPECT_EQ(std::count(body.begin(), body.end(), '\n'), std::count(body.begin(), body.end(), '\r'));
    // Each body line must start with a quoted December date, compared as CP932 bytes.
    for (size_t at = 0; at < body.size(); at = body.find('\n', at) + 1)
        EXPECT_TRUE(body.substr(at).starts_with(toCp932("\"2026年12月0"))) << toUtf8(body.substr(at, 40));
}

// Every core on a session of its own gives the file of a replay that loads one day after the
// other into the main session and opens each race, as the main window would.
TEST_F(ExportCommandTest, DaysSideBySideGiveTheLinesOfOneDayAtATime) {
    Program literal;
    // The one-by-one export is the reference for every thread count below.
    const ExportedLines oneByOne = exportDaysOneByOne(literal.session, sampleDays());
    ASSERT_FALSE(oneByOne.cancelled);
    ASSERT_GT(oneByOne.lines.size(), 80u);
    for (const int threads : {1, 2, 3, 0}) {
        Program program;
        // The options are a progress callback, a cancel check and a thread count, tried here as 1,
        // 2, 3 and 0.
        const ExportedLines parallel = exportDaysInParallel(program.session, sampleDays(), {{}, {}, threads});
        EXPECT_EQ(joined(parallel.lines), joined(oneByOne.lines)) << threads << " threads";
        EXPECT_EQ(program.port.texts(Kind::Information), literal.port.texts(Kind::Information));
        // The parallel export must leave the main session's selection untouched.
        EXPECT_EQ(program.session.selectedRaceSlot, -1) << "the main session stays as it was";
    }
}

TEST_F(ExportCommandTest, ProgressCountsTheDaysAndACancelWritesNothing) {
    Program program;
    std::vector<ExportProgress> seen;
    // Records every progress report. The last report must show all four days done and the
    // summary's line count.
    const auto summary = csv1Click(program.session, "KenshoAll", {[&](const ExportProgress& p) { seen.push_back(p); }, {}, 0});
    ASSERT_TRUE(summary);
    ASSERT_FALSE(seen.empty());
    EXPECT_EQ(seen.back().daysDone, 4);
    EXPECT_EQ(seen.back().days, 4);
    EXPECT_EQ(seen.back().lines, summary->lines);
    EXPECT_FALSE(program.port.texts(Kind::Progress).empty()) << "the progress window showed the days";

    fs::remove_all(home() / "CSV");
    Program cancelled;
    // A cancel check that returns true at once gives a cancelled summary, no file and a closed
    // progress window.
    const auto stopped = csv1Click(cancelled.session, "KenshoAll", {{}, [] { return true; }, 0});
    ASSERT_TRUE(stopped);
    EXPECT_TRUE(stopped->cancelled);
    EXPECT_FALSE(fs::exists(csvFile("KenshoAll")));
    EXPECT_FALSE(cancelled.port.progress());
}

TEST_F(ExportCommandTest, ANameTypedWithFullWidthBlanksIsWrittenWithout) {
    Program program(2026, 12);
    // The full-width and ASCII blanks inside and around the name are all removed.
    ASSERT_TRUE(csv1Click(program.session, "　Kensho　All "));
    EXPECT_TRUE(fs::exists(csvFile("KenshoAll")));
    EXPECT_EQ(program.port.texts(Kind::Information).back(), "KenshoAll.csvを出力しました。");
}

TEST_F(ExportCommandTest, QuestionsAndRefusals) {
    // Answers are queued in order: the first goes to the start confirmation and the second to the
    // overwrite question.
    const std::string earlier = "earlier\r\n";
    const struct {
        const char* what;
        const char* name;
        bool earlierFile;
        std::vector<bool> answers;
        bool written;
        std::vector<std::string> shown; // information texts
    } cases[] = {
        {"No to starting", "KenshoAll", false, {false}, false, {}},
        {"No to overwriting", "KenshoAll", true, {true, false}, false, {}},
        {"Yes to overwriting", "KenshoAll", true, {true, true}, true, {"KenshoAll.csvを出力しました。"}},
        {"a name that leaves the folder", "../Data/x", false, {true}, false, {"出力ファイル名に「/」は使えません。"}},
        {"no name", "　　", false, {true}, false, {"出力ファイル名を指定してください。"}},
    };
    for (const auto& c : cases) {
        fs::remove_all(home() / "CSV");
        // The comma expression creates the CSV folder before the path is used for the earlier
        // file.
        if (c.earlierFile) saveFileWhole((fs::create_directories(home() / "CSV"), csvFile("KenshoAll")), earlier);
        Program program(2026, 12);
        for (const bool answer : c.answers) program.port.answer(answer);
        const auto summary = csv1Click(program.session, c.name);
        EXPECT_EQ(summary.has_value(), c.written) << c.what;
        EXPECT_EQ(program.port.texts(Kind::Information), c.shown) << c.what;
        if (c.earlierFile) {
            // The overwrite question is the second confirmation, after the start confirmation.
            EXPECT_EQ(program.port.texts(Kind::Confirm).at(1), "[KenshoAll.csv]は存在しています。\n上書きしてもよろしいですか？");
            EXPECT_EQ(*readFileIfExists(csvFile("KenshoAll")) == earlier, !c.written) << c.what;
        } else {
            EXPECT_EQ(fs::exists(csvFile("KenshoAll")), c.written) << c.what;
        }
        // A name with a slash must never produce a file outside the CSV folder, whatever the case.
        EXPECT_FALSE(fs::exists(home() / "Data" / "x.csv")) << c.what;
    }
}

// A folder that takes no new file: its permissions say so, and for the superuser, who passes
// over permissions, the immutable attribute.
bool makeUnwritable(const fs::path& folder, bool unwritable) {
    // As an ordinary user, removing the owner's write permission is enough.
    if (::geteuid() != 0) {
        fs::permissions(folder, unwritable ? fs::perms::owner_read | fs::perms::owner_exec : fs::perms::owner_all);
        return true;
    }
    // The superuser needs the immutable attribute. If chattr fails, the function returns false and
    // the test is skipped.
    const std::string command = std::string("chattr ") + (unwritable ? "+i" : "-i") + " '" + folder.string() + "' 2>/dev/null";
    return std::system(command.c_str()) == 0;
}

TEST_F(ExportCommandTest, AFolderThatCannotBeWrittenSaysSoAndKeepsTheEarlierFile) {
    fs::create_directories(home() / "CSV");
    saveFileWhole(csvFile("KenshoAll"), "earlier\r\n");
    // An earlier file is written first, so the test can check that a failed export keeps it.
    if (!makeUnwritable(home() / "CSV", true)) GTEST_SKIP() << "no way to make a folder unwritable here";
    Program program(2026, 12);
    std::string message;
    try {
        csv1Click(program.session, "KenshoAll");
    } catch (const Error& e) {
        message = e.what();
    }
    // Write access is restored before the checks, so the folder can be removed by the next SetUp.
    makeUnwritable(home() / "CSV", false);
    EXPECT_TRUE(message.starts_with("[KenshoAll.csv]を出力できませんでした。\n")) << message;
    EXPECT_NE(message.find("KenshoAll.csv"), std::string::npos);
    EXPECT_EQ(*readFileIfExists(csvFile("KenshoAll")), "earlier\r\n");
    EXPECT_FALSE(program.port.progress());
    EXPECT_FALSE(program.session.batchMode);
}

TEST_F(ExportCommandTest, ACsvFolderThatIsAFileSaysSo) {
    Program program(2026, 12);
    fs::remove_all(home() / "CSV");
    // A plain file takes the CSV folder's place, so the export cannot create its folder.
    saveFileWhole(home() / "CSV", "not a folder");
    try {
        csv1Click(program.session, "KenshoAll");
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_TRUE(std::string(e.what()).starts_with("[KenshoAll.csv]を出力できませんでした。\n")) << e.what();
    }
    // The file is removed so later tests start without it.
    fs::remove(home() / "CSV");
}

TEST_F(ExportCommandTest, AStartCsvThatIsNoMonthIsRefused) {
    Program program;
    // 2026-1 is not a six-digit month, so the export throws before any confirmation.
    program.session.settings.writeString(Setting::StartCSV, "2026-1");
    EXPECT_THROW(csv1Click(program.session, "KenshoAll"), Error);
    EXPECT_TRUE(program.port.texts(Kind::Confirm).empty());
    EXPECT_FALSE(startCsvMonth(program.session));
    writeStartCsv(program.session, {2026, 4});
    // writeStartCsv stores the month as six digits, zero-padded, so April 2026 gives 202604.
    EXPECT_EQ(program.session.settings.readString(Setting::StartCSV), "202604");
}

} // namespace
} // namespace zefa
