#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "jvdata/RecordKind.h"
#include "jvdata/RecordView.h"
#include "sample/SampleData.h"
#include "store/PastRuns.h"
#include "store/RecordFile.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

namespace zefa {
namespace {

namespace fs = std::filesystem;

// Every kind of stored file, damaged in every way seen in the field, under `zefa-cli race`: the
// program never crashes or hangs, says what the table expects, and changes nothing in the program
// folder but its error log.

enum class Corruption { Truncated, ExtraBytes, LfOnly, Garbage, NotCp932, Empty, Folder, Fifo, Unreadable, LinkLoop, HugeNumbers };
constexpr Corruption kCorruptions[] = {Corruption::Truncated, Corruption::ExtraBytes, Corruption::LfOnly,  Corruption::Garbage,
                                       Corruption::NotCp932,  Corruption::Empty,      Corruption::Folder,  Corruption::Fifo,
                                       Corruption::Unreadable, Corruption::LinkLoop,  Corruption::HugeNumbers};
constexpr const char* kCorruptionNames[] = {"truncated", "extra bytes", "LF only", "garbage", "not CP932", "empty",
                                            "a folder", "a FIFO", "unreadable", "a link loop", "huge numbers"};

// What the user is told.
enum class Told {
    Nothing,   // the file is not read by this command, or its damage changes nothing it shows
    FileNamed, // a message names the file
    Logged,    // nothing on the screen; the error log names the file
    NoRaces,   // the day has no races to show (exit code 1)
};

// The bytes of a file; nothing for what is no readable file.
std::string bytesOf(const fs::path& file) {
    try {
        return readFileIfExists(file).value_or("");
    } catch (const Error&) {
        return {};
    }
}

void damage(const fs::path& file, Corruption corruption) {
    std::string bytes = bytesOf(file);
    const auto rewrite = [&] {
        fs::remove(file);
        std::ofstream(file, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    };
    switch (corruption) {
    case Corruption::Truncated: bytes.resize(bytes.size() > 7 ? bytes.size() - 7 : 0); return rewrite();
    case Corruption::ExtraBytes: bytes += "EXTRA"; return rewrite();
    case Corruption::LfOnly:
        for (size_t at; (at = bytes.find("\r\n")) != std::string::npos;) bytes.erase(at, 1);
        return rewrite();
    case Corruption::Garbage: {
        bytes.assign(997, '\0');
        unsigned state = 12345;
        for (char& c : bytes) c = char((state = state * 1103515245 + 12345) >> 16);
        return rewrite();
    }
    case Corruption::NotCp932: // two bytes CP932 never uses in every line, the line ends kept
        for (size_t start = 0; start < bytes.size();) {
            const size_t end = std::min(bytes.find("\r\n", start), bytes.size());
            if (end - start > 4) bytes.replace(start + std::min<size_t>(40, end - start - 3), 2, "\xff\xfd");
            start = end + 2;
        }
        return rewrite();
    case Corruption::Empty: bytes.clear(); return rewrite();
    case Corruption::Folder: fs::remove(file); fs::create_directory(file); return;
    case Corruption::Fifo: fs::remove(file); ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); return;
    case Corruption::Unreadable: fs::permissions(file, fs::perms::none); return;
    case Corruption::LinkLoop:
        fs::remove(file);
        fs::create_symlink(file.string() + ".loop", file);
        fs::create_symlink(file, file.string() + ".loop");
        return;
    case Corruption::HugeNumbers:
        for (char& c : bytes)
            if (c >= '0' && c <= '9') c = '9';
        return rewrite();
    }
}

// Every entry of the folder but the error log: its kind and, for files, its bytes.
std::map<fs::path, std::string> snapshot(const fs::path& home) {
    std::map<fs::path, std::string> entries;
    std::error_code error;
    for (auto it = fs::recursive_directory_iterator(home); it != fs::recursive_directory_iterator(); it.increment(error)) {
        const auto name = it->path().lexically_relative(home);
        const auto status = it->symlink_status();
        if (fs::is_symlink(status)) {
            it.disable_recursion_pending();
            entries[name] = "link to " + fs::read_symlink(it->path()).string();
        } else if (fs::is_regular_file(status)) {
            if (name != "ErrorLog.txt") entries[name] = bytesOf(it->path());
        } else {
            entries[name] = fs::is_directory(status) ? "folder" : "special";
        }
    }
    EXPECT_FALSE(error) << error.message();
    return entries;
}

struct StoredKind {
    const char* what;
    fs::path file;                           // inside the program folder
    std::function<Told(Corruption)> expected; // what the command tells for each corruption
};

// The program folder of one made sample day, with a settings file and a rule snapshot added.
class MalformedFileTest : public ::testing::Test {
protected:
    MalformedFileTest() : made(makeSample({folder / "sample", 1, 1, {2026, 12, 6}, std::nullopt})) {
        saveFileWhole(folder / "sample" / "zefa.ini",
                      "[Time]\r\nAutoOzGet=10\r\n[KaimeSet]\r\nDefaultAmount=3000\r\n[Dir]\r\nZPCTohyo2=/opt/zpc/plug-in-folder\r\n");
        run(folder / "sample"); // the start adds the rule file and the log
        fs::create_directories(folder / "sample" / "User");
        fs::copy_file(folder / "sample" / "userkaimeset.dat", folder / "sample" / "User" / "snapshot.dat");
    }

    test::ProgramResult run(const fs::path& home) {
        return test::runProgram(ZEFA_CLI_PROGRAM,
                                {"race", "--home", home.string(), "--now", "20261220120000", "--day", day(), "--race", "0", "--json"},
                                {{"ZEFA_REGISTRY", (folder / "registry.ini").string()}}, std::chrono::seconds(60));
    }
    const std::string& day() const { return made.days.front(); }
    fs::path dayFile(std::string_view suffix) const { return fs::path("Data") / (day() + std::string(suffix)); }

    // A past-run archive of a runner of the day and an archive of races elsewhere that the day's
    // load reads: the newest run before the day, at a venue outside the central ten.
    std::pair<fs::path, fs::path> archivesRead() const {
        const ProgramFolder home(folder / "sample");
        for (const auto& grid : fs::directory_iterator(home.data())) {
            if (grid.path().extension() != ".jvSEr") continue;
            const auto runners = readRecordBytes(grid.path(), RecordKind::SE);
            for (size_t i = 0; i < runners->size(); ++i) {
                const auto sei = seiFile(home, fieldOf((*runners)[i], {31, 10}));
                if (!sei || !fs::exists(*sei)) continue;
                // The day's own run and the five before it, newest first: the load reads those.
                const auto runs = readRecordBytes(*sei, RecordKind::SE);
                for (size_t k = runs->size(); k > 0 && k + 6 > runs->size(); --k) {
                    const std::string_view run = (*runs)[k - 1];
                    const auto seira = seirFile(home, fieldOf(run, {12, 8}), fieldOf(run, {20, 2}));
                    if (seira && fs::exists(*seira)) return {fs::relative(*sei, home.root()), fs::relative(*seira, home.root())};
                }
            }
        }
        return {};
    }

    test::TempFolder folder;
    SampleSummary made;
};

TEST_F(MalformedFileTest, EveryStoredFileKindInEveryDamage) {
    const bool root = ::geteuid() == 0; // root reads files of any permission
    const auto [sei, seira] = archivesRead();
    ASSERT_FALSE(sei.empty());
    // Files read as records of one length: any damage to the framing is named, text that is not
    // CP932 goes into the error log, an empty file is like a missing one.
    const auto records = [root](Corruption c) {
        switch (c) {
        case Corruption::NotCp932: return Told::Logged;
        case Corruption::Empty: return Told::Nothing;
        case Corruption::Unreadable: return root ? Told::Nothing : Told::FileNamed;
        case Corruption::HugeNumbers: return Told::Nothing;
        default: return Told::FileNamed;
        }
    };
    // Files of lines, read leniently: only what is no file at all is named.
    const auto lines = [root](Corruption c) {
        switch (c) {
        case Corruption::Folder: case Corruption::Fifo: case Corruption::LinkLoop: return Told::FileNamed;
        case Corruption::Unreadable: return root ? Told::Nothing : Told::FileNamed;
        default: return Told::Nothing;
        }
    };
    const auto never = [](Corruption) { return Told::Nothing; };
    const StoredKind kinds[] = {
        // Nines make 99 registered runners, which is told.
        {"the races", dayFile(".jvRA"),
         [&](Corruption c) {
             return c == Corruption::Empty ? Told::NoRaces : c == Corruption::HugeNumbers ? Told::FileNamed : records(c);
         }},
        {"the runners", dayFile("中山.jvSEr"), records},
        {"the payouts", dayFile(".jvHR"), records},
        {"the win and place odds", dayFile(".jvO1"), records},
        {"the morning odds", dayFile(".jvO1a"), records},
        {"the quinella odds", dayFile(".jvO2"), records},
        {"the wide odds", dayFile(".jvO3"), records},
        {"the exacta odds", dayFile(".jvO4"), records},
        {"the trio odds", dayFile(".jvO5"), records},
        {"the trifecta odds", dayFile(".jvO6"), records},
        // An odds text that is not a number stops the load with its file's name.
        {"the predicted odds", dayFile(".yoz"), [&](Corruption c) { return c == Corruption::NotCp932 ? Told::FileNamed : records(c); }},
        {"a past-run archive", sei, records},
        {"an archive of races elsewhere", seira, records},
        {"the change file (read by the live day only)", fs::path("CHG") / (day() + ".TC"), never},
        {"the settings file", "zefa.ini", lines},
        {"the user rule file", "userkaimeset.dat", [&](Corruption c) { return c == Corruption::NotCp932 ? Told::Logged : lines(c); }},
        {"a rule snapshot (read by its window only)", fs::path("User") / "snapshot.dat", never},
        {"the error log", "ErrorLog.txt", lines},
    };
    for (const StoredKind& kind : kinds)
        for (const Corruption corruption : kCorruptions) {
            const std::string what = std::string(kind.what) + ", " + kCorruptionNames[size_t(corruption)];
            SCOPED_TRACE(what);
            const fs::path home = folder / "home";
            fs::remove_all(home);
            fs::copy(folder / "sample", home, fs::copy_options::recursive);
            damage(home / kind.file, corruption);
            const auto before = snapshot(home);
            const std::string logBefore = bytesOf(home / "ErrorLog.txt");

            const auto result = run(home);
            ASSERT_TRUE(result.exited) << "signal " << result.signal << (result.timedOut ? ", hung" : "") << "\n" << result.err;
            EXPECT_EQ(snapshot(home), before);
            const std::string name = kind.file.filename().string();
            const bool named = result.err.find(name) != std::string::npos;
            const std::string logAfter = bytesOf(home / "ErrorLog.txt");
            const std::string logAdded = toUtf8(logAfter.substr(std::min(logBefore.size(), logAfter.size())));
            switch (kind.expected(corruption)) {
            case Told::Nothing:
                EXPECT_EQ(result.exitCode, 0);
                EXPECT_EQ(result.err, "");
                break;
            case Told::FileNamed:
                EXPECT_TRUE(named) << result.err;
                break;
            case Told::Logged:
                EXPECT_EQ(result.exitCode, 0);
                EXPECT_EQ(result.err, "");
                EXPECT_NE(logAdded.find(name), std::string::npos) << logAdded;
                break;
            case Told::NoRaces:
                EXPECT_EQ(result.exitCode, 1);
                EXPECT_NE(result.err.find("のレースがありません。"), std::string::npos) << result.err;
                break;
            }
            if (corruption == Corruption::Unreadable) fs::permissions(home / kind.file, fs::perms::owner_all);
        }
}

} // namespace
} // namespace zefa
