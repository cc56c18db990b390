/*
 * Tests `zefa-cli options` against a private copy of the suite's sample program folder, so
 * settings written by one test never reach another. `cli` puts the verb first and the folder and a
 * fixed clock last, and it clears ZEFA_HOME and ZEFA_FEED from the environment. `stored` reads
 * zefa.ini back through IniText, so each test checks what was written as well as what was printed.
 * The tests cover printing every page, setting values that are adjusted or renamed before storing,
 * and rejecting a bad `--set` without writing anything.
 */
#include "store/IniText.h"
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/SampleDaySuite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace zefa {
namespace {

// zefa-cli options over a copy of the sample day's program folder.
class OptionsCommandTest : public test::SampleDaySuite {
protected:
    // The copy is made before every test, so each one starts from the unchanged sample folder.
    void SetUp() override { std::filesystem::copy(home(), ownHome(), std::filesystem::copy_options::recursive); }
    std::filesystem::path ownHome() const { return folder.path() / "home"; }
    // Every call runs at the same moment, 2026-12-12 10:00:00, whatever arguments the test passes.
    test::ProgramResult cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.begin(), "options");
        arguments.insert(arguments.end(), {"--home", ownHome().string(), "--now", "20261212100000"});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {{"ZEFA_HOME", ""}, {"ZEFA_FEED", ""}});
    }
    // A missing settings file reads as empty text, so every key then gives nullopt rather than an
    // error.
    std::optional<std::string> stored(std::string_view section, std::string_view key) const {
        return IniText(readFileIfExists(ownHome() / "zefa.ini").value_or("")).value(section, key);
    }
    // The control of "Section/Key" in the printed pages.
    static nlohmann::json control(const nlohmann::json& pages, const std::string& key) {
        // The first matching control across the pages wins; a key on no page records a failure and
        // returns a null json, so the caller's comparison fails too.
        for (const auto& page : pages)
            for (const auto& c : page["controls"])
                if (c["key"] == key) return c;
        ADD_FAILURE() << key;
        return {};
    }

    test::TempFolder folder;
};

TEST_F(OptionsCommandTest, PrintsEveryPageWithItsControlsAndValues) {
    const test::ProgramResult run = cli({"--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto pages = nlohmann::json::parse(run.out)["pages"];
    ASSERT_EQ(pages.size(), 11u);
    EXPECT_EQ(pages[0]["caption"], "ｵｯｽﾞ取得時刻");
    EXPECT_EQ(pages[10]["caption"], "過去走設定");
    EXPECT_TRUE(pages[10]["hidden"]);
    EXPECT_EQ(control(pages, "Time/First")["text"], "0945");
    EXPECT_EQ(control(pages, "Option/StartCSV")["text"], "202512");
    EXPECT_EQ(control(pages, "Option/JikuChange")["items"][2], "AA");
    EXPECT_EQ(control(pages, "Time/AutoRdataGet")["lowest"], 5);
    EXPECT_EQ(stored("Option", "Keshi1"), std::nullopt); // printing writes nothing
}

TEST_F(OptionsCommandTest, SetWritesAsOkDoesAndTheDaysRacesFollow) {
    const test::ProgramResult run = cli({"--set", "KaimeSet/DefaultAmount=50", "--set", "Option/JikuChange=AA", "--set",
                                         "option/keshi5=1", "--set", "Option/KeshiNin=4", "--set", "Time/AutoOzGet=0",
                                         "--day", "20261206", "--json"});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto out = nlohmann::json::parse(run.out);
    // The requested 50 is raised to 100, both printed and stored, and "AA" is stored as 2, its
    // index in JikuChange's items.
    EXPECT_EQ(control(out["pages"], "KaimeSet/DefaultAmount")["value"], 100);
    EXPECT_EQ(stored("KaimeSet", "DefaultAmount"), "100");
    EXPECT_EQ(stored("Option", "JikuChange"), "2");
    // The lower-case "option/keshi5" lands in Keshi5, so section and key are matched without
    // regard to case.
    EXPECT_EQ(stored("Option", "Keshi5"), "1");
    // An AutoOzGet of 0 is not stored as given; it becomes 3.
    EXPECT_EQ(stored("Time", "AutoOzGet"), "3");
    EXPECT_EQ(stored("Kakoso", "Exclude"), std::nullopt); // a hidden page keeps what is stored
    EXPECT_EQ(out["day"], "2026年12月06日");
    EXPECT_FALSE(out["changed_races"].empty());
}

TEST_F(OptionsCommandTest, AWrongSetChangesNothing) {
    // Each run pairs a valid set with one wrong one: an unknown key, a time not written like
    // "0945", a set with no "=value", and an item not in the list. Exit code 2 and the absence of
    // a stored Keshi1 show that the whole command writes nothing.
    for (const auto& wrong : {"Option/Nothing=1", "Time/First=9:00", "Option/Keshi1", "Option/JikuChange=ZZ"}) {
        const test::ProgramResult run = cli({"--set", "Option/Keshi1=1", "--set", wrong});
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_NE(run.err.find(wrong), std::string::npos) << run.err;
    }
    EXPECT_EQ(stored("Option", "Keshi1"), std::nullopt);
}

} // namespace
} // namespace zefa
