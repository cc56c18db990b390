/*
 * Kills saves at chosen moments and checks that each file left behind is whole and that the next
 * start of the program removes the temporary files. killDuring forks a child that saves in an
 * endless loop and sends it SIGKILL after a delay. The test then reads the file, and startAgain
 * runs the start command and checks the whole home for temporary files. The settings file and the
 * rule file are saved in the forked test process itself; the sample files are written by the
 * program, started with execl.
 */
#include "app/ScriptedUserPort.h"
#include "app/SettingsFile.h"
#include "app/UserRuleEditor.h"
#include "bets/DefaultUserRules.h"
#include "bets/UserRuleGrid.h"
#include "jvdata/Clock.h"
#include "sample/SampleData.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <map>
#include <regex>
#include <thread>
#include <sys/wait.h>

namespace zefa {
namespace {

// Saves killed at any moment: every file is the old one or the new one, and the next start of the
// program removes the temporary files they leave.
class KillDuringSaveTest : public ::testing::Test {
protected:
    std::filesystem::path home() const { return folder / "home"; }

    // Runs `saves` in a child process and kills it after `delay`.
    static void killDuring(const std::function<void()>& saves, std::chrono::milliseconds delay) {
        // The child runs the saves, which loop until killed; _exit ends it without running the
        // exit handlers it inherited from the test process.
        const pid_t child = ::fork();
        if (child == 0) {
            saves();
            ::_exit(0);
        }
        // The delays pick different moments, and a short one may kill the child before its first
        // save ends.
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
    }

    // The temporary files of saves anywhere in the program folder.
    std::vector<std::filesystem::path> temporaries() const {
        std::vector<std::filesystem::path> found;
        // isTemporaryFileName decides by file name alone, across the whole home tree.
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home()))
            if (isTemporaryFileName(entry.path().filename().string())) found.push_back(entry.path());
        return found;
    }

    // The next start of the program leaves no temporary file behind.
    void startAgain() {
        // ZEFA_REGISTRY names a file inside the test folder for this run.
        const auto run = test::runProgram(ZEFA_CLI_PROGRAM, {"start", "--home", home().string()},
                                          {{"ZEFA_REGISTRY", (folder / "registry.ini").string()}});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(temporaries(), std::vector<std::filesystem::path>{});
    }

    test::TempFolder folder;
};

const std::chrono::milliseconds kDelays[] = {std::chrono::milliseconds(3), std::chrono::milliseconds(20),
                                             std::chrono::milliseconds(60), std::chrono::milliseconds(150)};

TEST_F(KillDuringSaveTest, TheSettingsFileIsAlwaysWhole) {
    std::filesystem::create_directories(home());
    const auto file = home() / "zefa.ini";
    for (const auto delay : kDelays) {
        killDuring(
            [&] {
                // Each round writes a growing top and a string of 0 to 499 x's, so the file's size
                // keeps changing and a torn write would break the expected shape.
                const FixedClock clock(DateTime{2024, 1, 6, 10, 0, 0});
                SettingsFile settings(file, home(), clock);
                for (int i = 0;; ++i) {
                    settings.writeInt(Setting::LocateTop, i);
                    settings.writeString(Setting::DirZPCTohyo2, std::string(size_t(i % 500), 'x'));
                }
            },
            delay);
        const auto text = readFileIfExists(file);
        if (!text) continue; // killed before the first save ended
        // The whole file must be the locate section, optionally followed by the Dir section; a
        // file that is cut or mixed fails the match.
        EXPECT_TRUE(std::regex_match(*text, std::regex("\\[locate\\]\r\ntop=[0-9]+\r\n(\\[Dir\\]\r\nZPCTohyo2=x*\r\n)?")))
            << *text;
    }
    startAgain();
}

TEST_F(KillDuringSaveTest, TheRuleFileIsAlwaysWhole) {
    std::filesystem::create_directories(home());
    const auto file = home() / "userkaimeset.dat";
    // Every line must be this length or more than 100 bytes longer, so a line cut short fits
    // neither.
    const size_t plain = defaultUserRuleLines().front().size();
    for (const auto delay : kDelays) {
        killDuring(
            [&] {
                ScriptedUserPort port;
                std::vector<std::string> rules = defaultUserRuleLines();
                const auto rows = ruleGridRows(rules);
                for (size_t i = 0;; ++i) {
                    // Rows cycle through the grid and the comment alternates between set and
                    // empty, so the saves keep changing the lines.
                    RuleInput input = ruleInputOfRow(rows[i % rows.size()]);
                    input.comment = i % 2 ? "記録" : "";
                    recordUserRule(rules, input, file, port);
                    port.clear();
                }
            },
            delay);
        const auto text = readFileIfExists(file);
        if (!text) continue;
        // A whole file ends in CRLF and keeps the number of default lines.
        ASSERT_TRUE(text->ends_with("\r\n"));
        const auto lines = splitLines(*text);
        EXPECT_EQ(lines.size(), defaultUserRuleLines().size());
        for (const auto& line : lines) EXPECT_TRUE(line.size() == plain || line.size() > plain + 100) << line;
    }
    startAgain();
}

TEST_F(KillDuringSaveTest, EverySampleFileIsWholeOrNotThereYet) {
    // A one-day reference sample, made in this process, against which the killed runs' files are
    // compared byte by byte.
    const SampleOptions options{folder / "reference", 1, 1, {2026, 12, 6}, std::nullopt};
    makeSample(options);
    std::map<std::filesystem::path, std::string> reference;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(options.home))
        if (entry.is_regular_file()) reference[std::filesystem::relative(entry.path(), options.home)] = *readFileIfExists(entry.path());

    // Kills at 300 ms and 1200 ms cut one run early and one later; the home is emptied first, so
    // only this run's files are there.
    for (const auto delay : {std::chrono::milliseconds(300), std::chrono::milliseconds(1200)}) {
        std::filesystem::remove_all(home());
        const pid_t child = ::fork();
        // The child becomes the program, making the same one-day sample with a fixed now;
        // _exit(127) runs only if execl fails.
        if (child == 0) {
            ::execl(ZEFA_CLI_PROGRAM, ZEFA_CLI_PROGRAM, "sample", "--home", home().c_str(), "--days", "1", "--end", "20261206",
                    "--now", "20261220120000", static_cast<char*>(nullptr));
            ::_exit(127);
        }
        std::this_thread::sleep_for(delay);
        ::kill(child, SIGKILL);
        ::waitpid(child, nullptr, 0);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home())) {
            // Temporary files are skipped; every other file must exist in the reference with the
            // same bytes, so each file is either whole or absent.
            if (!entry.is_regular_file() || isTemporaryFileName(entry.path().filename().string())) continue;
            const auto name = std::filesystem::relative(entry.path(), home());
            ASSERT_TRUE(reference.count(name)) << name;
            EXPECT_EQ(*readFileIfExists(entry.path()), reference[name]) << name;
        }
        startAgain();
    }
}

} // namespace
} // namespace zefa
