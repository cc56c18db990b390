/*
 * Starts the command-line program with posix_spawn, sending its output to files, to test the
 * import command over a sample feed made once for the whole suite. The tests cover a full import
 * and its repeat, a refused start date, kills at random moments, and an interrupt. Program owns
 * one child process; run starts one and waits for it, and output reads back the files of the last
 * run named run. storedData gathers the Data, SEI and SEIR folders an import writes, and
 * lastTimeOf reads LastTime from the settings file, which the tests take as the mark of a complete
 * import.
 */
#include "cli/ImportCommand.h"
#include "sample/SampleData.h"
#include "store/IniText.h"
#include "store/WholeFile.h"
#include "support/FolderTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <iostream>
#include <csignal>
#include <fcntl.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>

// The environment of this process, handed unchanged to every spawned child.
extern char** environ;

namespace zefa {
namespace {

using Clock = std::chrono::steady_clock;

// `zefa-cli` started as a user starts it, its output going to files of the test folder.
class Program {
public:
    // The argument strings are copied so that argv can hold non-const pointers into them; the
    // copies outlive the posix_spawn call.
    Program(const std::vector<std::string>& arguments, const std::filesystem::path& output) {
        std::vector<char*> argv;
        std::string program = ZEFA_CLI_PROGRAM;
        argv.push_back(program.data());
        std::vector<std::string> copies = arguments;
        for (auto& a : copies) argv.push_back(a.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        const std::string out = output.string() + ".out", err = output.string() + ".err";
        // Standard output and error go to the output path plus .out and .err, truncated at each
        // start, so a later run with the same name replaces them.
        posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        EXPECT_EQ(posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ), 0);
        posix_spawn_file_actions_destroy(&actions);
    }
    void kill() { ::kill(pid_, SIGKILL); }
    void interrupt() { ::kill(pid_, SIGINT); }
    // The exit code, or -1 when a signal ended it.
    int wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t pid_ = 0;
};

class ImportCommandTest : public ::testing::Test {
protected:
    // One sample feed for every test of the suite.
    static void SetUpTestSuite() {
        // The sample is made once and shared by every test until TearDownTestSuite deletes it.
        sampleRoot_ = new test::TempFolder;
        SampleOptions options;
        options.home = sampleRoot_->path() / "sample";
        options.end = {2024, 3, 10};
        options.feed = sampleRoot_->path() / "feed";
        makeSample(options);
    }
    static void TearDownTestSuite() { delete sampleRoot_; }

    static std::filesystem::path feed() { return sampleRoot_->path() / "feed"; }

    std::vector<std::string> importArguments(const std::filesystem::path& home) const {
        // --from is at index 6 of this list, which ABadFromDateIsRefused replaces; the fixed --now
        // keeps runs independent of the clock.
        return {"import", "--home", home.string(), "--feed", feed().string(), "--from", "20240201", "--odds", "--now", "20240320120000"};
    }

    int run(const std::vector<std::string>& arguments) {
        Program program(arguments, folder / "run");
        return program.wait();
    }

    // Reads the output of the last run made under the name run; a missing file gives an empty
    // string.
    std::string output(const char* which = ".out") { return readFileIfExists(folder / ("run" + std::string(which))).value_or(""); }

    // The stored data of a program folder: what an import writes.
    static test::FolderTree storedData(const std::filesystem::path& home) {
        test::FolderTree tree;
        // Only the stored data folders are compared, so the settings file and other files in the
        // home do not count.
        for (const char* part : {"Data", "SEI", "SEIR"}) tree.merge(test::folderTree(home, part));
        return tree;
    }

    static std::optional<std::string> lastTimeOf(const std::filesystem::path& home) {
        const auto text = readFileIfExists(home / "zefa.ini");
        // A missing settings file or a missing LastTime key gives nullopt.
        return text ? IniText(*text).value("JvDataGet", "LastTime") : std::nullopt;
    }

    test::TempFolder folder;
    static inline test::TempFolder* sampleRoot_ = nullptr;
};

TEST_F(ImportCommandTest, ImportsTheFeedAndTellsWhatItStored) {
    auto arguments = importArguments(folder / "home");
    arguments.push_back("--json");
    ASSERT_EQ(run(arguments), 0) << output(".err");
    const auto summary = nlohmann::json::parse(output());
    // files_read must equal read_count, and LastTime must be the same in the summary and in the
    // settings file.
    EXPECT_EQ(summary["outcome"], "completed");
    EXPECT_EQ(summary["files_read"], summary["read_count"]);
    EXPECT_GT(summary["stored"]["races"].get<int>(), 0);
    EXPECT_GT(summary["stored"]["odds"].get<int>(), 0);
    EXPECT_EQ(summary["last_time"], "2024/03/10 18:00:00");
    EXPECT_NE(output(".err").find("データ作成が完了しました。"), std::string::npos);
    EXPECT_EQ(lastTimeOf(folder / "home"), "2024/03/10 18:00:00");

    // Nothing newer the second time, which is no failure.
    ASSERT_EQ(run({"import", "--home", (folder / "home").string(), "--feed", feed().string(), "--now", "20240320120000"}), 0);
    // The second run has no --from and no --odds and finds nothing newer; it still exits 0, and
    // the summary reports no_data.
    EXPECT_NE(output(".err").find("最新のデータがありません。"), std::string::npos);
    EXPECT_NE(output().find("no_data"), std::string::npos);
}

TEST_F(ImportCommandTest, ABadFromDateIsRefused) {
    auto arguments = importArguments(folder / "home");
    // Index 6 is the --from value. A day that does not exist in the calendar is refused with exit
    // code 1, and the message names --from.
    arguments[6] = "20240231";
    EXPECT_EQ(run(arguments), 1);
    EXPECT_NE(output(".err").find("--from"), std::string::npos);
}

// A user kills the import at any moment, again and again: every stored file keeps its old or its
// new whole content, the next start leaves no temporary file, and LastTime moves only with a
// complete import.
TEST_F(ImportCommandTest, AnImportKilledAtAnyMomentLeavesEveryFileWhole) {
    // A clean import into a separate folder gives the complete state that every partial result is
    // compared with, and its duration bounds the kill moments.
    const auto clean = folder / "clean";
    const auto started = Clock::now();
    ASSERT_EQ(run(importArguments(clean)), 0) << output(".err");
    const auto duration = Clock::now() - started;
    const test::FolderTree complete = storedData(clean);

    const auto home = folder / "home";
    // A fixed seed makes the kill moments repeat from run to run.
    std::mt19937 random(20240320);
    // Kill moments run from zero to 6/5 of the clean import's duration, so some kills land after
    // the import ends; e.g. a 5-second import gives moments up to 6 seconds.
    std::uniform_int_distribution<long long> moment(0, std::chrono::duration_cast<std::chrono::microseconds>(duration).count() * 6 / 5);
    int completed = 0;
    for (int attempt = 0; attempt < 16; ++attempt) {
        // The state before this attempt is recorded, because a file may still hold what an earlier
        // attempt left.
        const test::FolderTree before = storedData(home);
        Program import(importArguments(home), folder / "killed");
        std::this_thread::sleep_for(std::chrono::microseconds(moment(random)));
        import.kill();
        import.wait();

        for (const auto& [name, bytes] : storedData(home)) {
            if (name.find(".tmp") != std::string::npos) continue; // the next start removes it
            const auto old = before.find(name);
            const auto whole = complete.find(name);
            // Each file must equal its state before the attempt or its state after a complete
            // import; a file found in neither fails.
            const bool isOld = old != before.end() && old->second == bytes;
            const bool isNew = whole != complete.end() && whole->second == bytes;
            EXPECT_TRUE(isOld || isNew) << "attempt " << attempt << ": " << name;
        }
        // start must succeed on whatever the kill left, and then no temporary or journal file may
        // remain anywhere in the home.
        ASSERT_EQ(run({"start", "--home", home.string(), "--feed", feed().string(), "--now", "20240320120000"}), 0);
        const test::FolderTree after = test::folderTree(home);
        for (const auto& [name, bytes] : after) {
            EXPECT_EQ(name.find(".tmp"), std::string::npos) << "attempt " << attempt << ": " << name;
            EXPECT_EQ(name.find("SaveJournal"), std::string::npos) << "attempt " << attempt << ": " << name;
        }
        // Only a complete import writes LastTime, so when LastTime is present the stored data must
        // equal the complete state.
        if (lastTimeOf(home)) {
            ++completed;
            EXPECT_EQ(storedData(home), complete) << "attempt " << attempt;
            std::filesystem::remove(home / "zefa.ini"); // so that the next attempt has something to do
        }
    }
    // A final uninterrupted import must bring the home to the complete state, whatever the kills
    // left.
    ASSERT_EQ(run(importArguments(home)), 0);
    EXPECT_EQ(storedData(home), complete) << test::treeDifferences(complete, storedData(home));
    // Shows how many kill moments fell after the import had ended; the count is printed, not
    // checked.
    std::cout << completed << " of 16 imports completed before their kill\n";
}

TEST_F(ImportCommandTest, CtrlCCancelsAndKeepsWhatWasRead) {
    const auto home = folder / "home";
    Program import(importArguments(home), folder / "run");
    // Interrupt once the reading has begun.
    for (int wait = 0; wait < 2000 && output(".err").find("データ読込み中") == std::string::npos; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    import.interrupt();
    const int code = import.wait();
    // If the import completed before the interrupt arrived, the test is skipped rather than
    // failed.
    if (output().find("completed") != std::string::npos) GTEST_SKIP() << "the import ended before the interrupt";
    // A cancelled import exits with 1, reports cancelled on standard output and the cancel text on
    // standard error, and writes no LastTime.
    EXPECT_EQ(code, 1);
    EXPECT_NE(output().find("cancelled"), std::string::npos);
    EXPECT_NE(output(".err").find("JVCancel:キャンセルされました"), std::string::npos);
    EXPECT_FALSE(lastTimeOf(home));
}

} // namespace
} // namespace zefa
