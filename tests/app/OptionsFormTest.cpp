/*
 * Tests OptionsForm over a Session on a temporary program folder. It checks that stored settings
 * load into the controls and that OK writes them back. Cancel writes nothing, while three lists
 * write as soon as they change. Bad stored text loads as the default or is pulled into the
 * control's range. Each quick-settings opener has its own page, and the window place is read and
 * saved. Over the sample day it checks that the form's changes leave every race analysed as a
 * fresh day load with the same settings would.
 */
#include "app/options/OptionsForm.h"

#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "store/IniText.h"
#include "store/WholeFile.h"
#include "support/SampleDaySuite.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace zefa {
namespace {

const std::string kDay = "2026年12月06日";
// Six days after kDay; the StartCSV cases in BadSettingTest load against this clock.
constexpr DateTime kNow{2026, 12, 12, 10, 0, 0};

// A program over a program folder, with or without the sample day loaded.
struct Program {
    // Members are built in declaration order, so the clock, port and registry exist before the
    // link and the Session that hold references to them.
    explicit Program(const std::filesystem::path& home)
        : clock(kNow), jvLink(home / "feed", clock), session(ProgramFolder(home), jvLink, port, clock, registry) {}

    // Follows the same pattern as the fixture load: batchMode is on only during dateComboChange.
    void loadDay() {
        session.selectedDay = kDay;
        session.batchMode = true;
        dateComboChange(session);
        session.batchMode = false;
    }
    std::optional<std::string> stored(std::string_view section, std::string_view key) const {
        // Reads the settings file afresh on each call, so it sees what OK or a list change just
        // wrote. A missing file is read as empty ini text.
        const auto text = readFileIfExists(session.settings.file());
        return IniText(text.value_or("")).value(section, key);
    }

    FixedClock clock;
    ScriptedUserPort port;
    // Every Program uses this same file in the system temp folder, not one inside the test's
    // folder.
    FileRegistry registry{std::filesystem::temp_directory_path() / "zefa-no-registry.ini"};
    FeedJvLink jvLink;
    Session session;
};

size_t controlOf(std::string_view key) {
    const auto index = findOptionControl(key);
    // A key with no control fails the test but returns control 0, so the test keeps running.
    EXPECT_TRUE(index) << key;
    return index.value_or(0);
}

// "Option/Keshi1" as its section and key.
std::pair<std::string, std::string> sectionAndKey(std::string_view key) {
    // "Option/Keshi1" gives {"Option", "Keshi1"}. Without a slash, find gives npos and npos + 1
    // wraps to 0, so both halves are the whole key.
    const size_t slash = key.find('/');
    return {std::string(key.substr(0, slash)), std::string(key.substr(slash + 1))};
}

// For every control a stored value that is not its default.
int otherThanDefault(const OptionControl& control) {
    // Number takes its range's highest value. Check and VenueCheck invert a default of "1" to 0
    // and give 1 otherwise. Combo and Radio take the last item index, e.g. 4 items give 3.
    switch (control.kind) {
    case OptionKind::Number: return settingRange(control.setting).highest;
    case OptionKind::Time: return 1005;
    case OptionKind::Check:
    case OptionKind::VenueCheck: return settingRow(control.setting).defaultText == "1" ? 0 : 1;
    case OptionKind::Combo:
    case OptionKind::Radio: return int(control.items.size()) - 1;
    case OptionKind::YearMonth: return 200105;
    }
    // Reached only by a kind value outside the listed cases.
    return 0;
}

class OptionsFormTest : public ::testing::Test {
protected:
    void writeSettings(const std::vector<std::pair<std::string, std::string>>& values) {
        // Builds a new ini from just these pairs and overwrites the settings file, so any earlier
        // settings are gone.
        IniText ini;
        for (const auto& [key, text] : values) {
            const auto [section, name] = sectionAndKey(key);
            ini.setValue(section, name, text);
        }
        saveFileWhole(program.session.settings.file(), ini.text());
    }

    test::TempFolder folder;
    // Declared after folder, so the temp path exists when the Program's session is built on it.
    Program program{folder.path()};
};

TEST_F(OptionsFormTest, EveryControlLoadsItsStoredValueAndOkWritesItBackAsStored) {
    std::vector<std::pair<std::string, std::string>> stored;
    // Each control is stored as the text of its non-default value, so a control that ignored the
    // file would load its default and fail below.
    for (const OptionControl& control : optionControls())
        stored.emplace_back(optionKey(control), optionText(control, otherThanDefault(control)));
    writeSettings(stored);

    OptionsForm form(program.session);
    for (size_t i = 0; i < optionControls().size(); ++i)
        EXPECT_EQ(form.value(i), otherThanDefault(optionControls()[i])) << optionKey(optionControls()[i]);
    form.okClick();

    for (const auto& [key, text] : stored) {
        const auto [section, name] = sectionAndKey(key);
        EXPECT_EQ(program.stored(section, name), text) << key;
    }
    // A second form reading what OK wrote loads exactly the values the first form held.
    EXPECT_EQ(OptionsForm(program.session).values(), form.values());
}

TEST_F(OptionsFormTest, OkWritesEveryOfferedControlAndLeavesTheHiddenPagesAsStored) {
    OptionsForm form(program.session);
    form.change(controlOf("Option/Keshi3"), 1);
    form.okClick();

    EXPECT_EQ(program.stored("Option", "Keshi3"), "1");
    // Controls the test never touched, including those on pages not offered, are written with
    // their defaults or left as stored, e.g. Time/First as 0945.
    EXPECT_EQ(program.stored("Time", "First"), "0945");
    EXPECT_EQ(program.stored("KaimeSet", "DefaultAmount"), "3000");
    EXPECT_EQ(program.stored("Option", "BashoMiokuri10"), "0");
    EXPECT_EQ(program.stored("Option", "SRTMiokuri1"), "660");
    EXPECT_EQ(program.stored("Kaime", "SRT3Check"), "1");
    // The CSV month keeps following the clock; the past-run switch stays unwritten.
    EXPECT_EQ(program.stored("Option", "StartCSV"), std::nullopt);
    EXPECT_EQ(program.stored("Kakoso", "Exclude"), std::nullopt);

    OptionsForm again(program.session);
    // Once the user picks a month, OK writes it; the other switch stays unwritten.
    again.change(controlOf("Option/StartCSV"), 202301);
    again.okClick();
    EXPECT_EQ(program.stored("Option", "StartCSV"), "202301");
    EXPECT_EQ(program.stored("Kakoso", "Exclude"), std::nullopt);
}

TEST_F(OptionsFormTest, AnAmountBelow100IsSavedAs100) {
    writeSettings({{"KaimeSet/DefaultAmount", "50"}});
    const size_t amount = controlOf("KaimeSet/DefaultAmount");
    OptionsForm form(program.session);
    EXPECT_EQ(form.value(amount), 100);

    // Going from 2000 to 50 shows the floor of 100 applies to an edit as well as to loading.
    form.change(amount, 2000);
    form.change(amount, 50);
    EXPECT_EQ(form.value(amount), 100);
    form.okClick();
    EXPECT_EQ(program.stored("KaimeSet", "DefaultAmount"), "100");
}

TEST_F(OptionsFormTest, CancelWritesNothing) {
    writeSettings({{"Option/Keshi1", "1"}, {"Time/AutoOzGet", "20"}});
    // The file's bytes are kept, so any write at all, even one that leaves the same values, would
    // be caught.
    const std::string before = *readFileIfExists(program.session.settings.file());

    OptionsForm form(program.session);
    form.change(controlOf("Option/Keshi1"), 0);
    form.change(controlOf("Time/AutoOzGet"), 5);
    // Presets, the all-venues check and a list-like control are also covered by Cancel.
    form.presetMorningTime(800);
    form.checkAllVenues(true);
    form.change(controlOf("Option/JikuChange"), 3);
    form.cancelClick();

    EXPECT_EQ(readFileIfExists(program.session.settings.file()), before);
}

TEST_F(OptionsFormTest, TheThreeListsWriteAtOnceAndNothingElseDoes) {
    OptionsForm form(program.session);
    // Keshi2CK, KeshiNin and MiokuriTosu are stored as soon as they change, so they survive the
    // Cancel. Keshi2 and MultiHyokaJiku stay unwritten.
    form.change(controlOf("Option/Keshi2CK"), 3);
    form.change(controlOf("Option/KeshiNin"), 2);
    form.change(controlOf("Option/MiokuriTosu"), 4);
    form.change(controlOf("Option/Keshi2"), 1);
    form.change(controlOf("Option/MultiHyokaJiku"), 1);
    form.cancelClick();

    EXPECT_EQ(program.stored("Option", "Keshi2CK"), "3");
    EXPECT_EQ(program.stored("Option", "KeshiNin"), "2");
    EXPECT_EQ(program.stored("Option", "MiokuriTosu"), "4");
    EXPECT_EQ(program.stored("Option", "Keshi2"), std::nullopt);
    EXPECT_EQ(program.stored("Option", "MultiHyokaJiku"), std::nullopt);
}

struct BadSetting {
    // Written as section/key, e.g. "Time/First".
    std::string key;
    std::string stored;
    // The value the form's control should show after loading the stored text.
    int loaded;
};

class BadSettingTest : public OptionsFormTest, public ::testing::WithParamInterface<BadSetting> {};

TEST_P(BadSettingTest, LoadsAsTheDefaultOrWithinTheControlsRange) {
    writeSettings({{GetParam().key, GetParam().stored}});
    EXPECT_EQ(OptionsForm(program.session).value(controlOf(GetParam().key)), GetParam().loaded);
}

// For example, Time/First keeps 0700 to 1059 and strips quotes from "0800", but "0960", "930" and
// "1100" load the default 945. AutoOzGet "0" rises to 3, "100" falls to 59 and "abc" gives 10.
// KeshiNin "7" falls to 4, Keshi1 "2" falls to 1, and "3千" gives the default 3000.
INSTANTIATE_TEST_SUITE_P(
    OptionsForm, BadSettingTest,
    ::testing::Values(BadSetting{"Time/First", "2599", 945}, BadSetting{"Time/First", "abcd", 945},
                      BadSetting{"Time/First", "0659", 945}, BadSetting{"Time/First", "1100", 945},
                      BadSetting{"Time/First", "0960", 945}, BadSetting{"Time/First", "930", 945},
                      BadSetting{"Time/First", "\"0800\"", 800}, BadSetting{"Time/First", "0700", 700},
                      BadSetting{"Time/First", "1059", 1059}, BadSetting{"Time/First", "\x82", 945},
                      BadSetting{"Time/AutoOzGet", "0", 3}, BadSetting{"Time/AutoOzGet", "abc", 10},
                      BadSetting{"Time/AutoOzGet", "100", 59}, BadSetting{"Time/AutoRdataGet", "0", 5},
                      BadSetting{"Time/AutoRdataGet", "2599", 59}, BadSetting{"KaimeSet/DefaultAmount", "-3000", 100},
                      BadSetting{"KaimeSet/DefaultAmount", "3千", 3000}, BadSetting{"Option/KeshiNin", "7", 4},
                      BadSetting{"Option/Keshi2CK", "-1", 0}, BadSetting{"Option/JikuChange", "9", 8},
                      BadSetting{"Option/MultiHyokaJiku", "2", 1}, BadSetting{"Option/Keshi1", "yes", 0},
                      BadSetting{"Option/Keshi1", "2", 1}, BadSetting{"Kaime/Tan1Check", "", 1},
                      BadSetting{"Option/TanMiokuri1", "-10", 0}, BadSetting{"Option/StartCSV", "abc", 202512},
                      BadSetting{"Option/StartCSV", "202013", 202512}, BadSetting{"Option/StartCSV", "199001", 199801},
                      BadSetting{"Option/StartCSV", "203001", 202601}));

TEST(OptionsFirstPageTest, EachQuickSettingsButtonOpensItsOwnPage) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"消し馬", "消し馬設定"}, {"見送りﾚｰｽ", "見送りﾚｰｽ条件"}, {"買い目", "買い目設定"},
        {"軸馬変更", "軸馬変更設定"}, {kOptionsMenuCaption, "ｵｯｽﾞ取得時刻"}};
    // firstOptionsPage turns each opener caption into a page index, and the page's caption
    // confirms which page opens.
    for (const auto& [opener, page] : cases)
        EXPECT_EQ(optionPages()[size_t(firstOptionsPage(opener))].caption, page) << opener;
}

TEST_F(OptionsFormTest, TheWindowPlaceIsReadWithItsDefaultsAndSavedBack) {
    // With nothing stored, the place defaults to top 10 and left 100.
    EXPECT_EQ(readOptionsFormPlace(program.session).top, 10);
    EXPECT_EQ(readOptionsFormPlace(program.session).left, 100);
    // Braces give top, then left, written under the OzGetTimeFormlocate section.
    saveOptionsFormPlace(program.session, {240, 320});
    EXPECT_EQ(program.stored("OzGetTimeFormlocate", "top"), "240");
    EXPECT_EQ(program.stored("OzGetTimeFormlocate", "left"), "320");
}

// Over the sample day: the lists and OK change the day's analysis as a fresh day load with the
// same settings would.
class OptionsOnADayTest : public test::SampleDaySuite {
protected:
    void SetUp() override {
        // The suite's home is copied into this test's own folder, so settings written here never
        // touch the shared sample day. The program member was built before SetUp, and loadDay
        // reads the copied files.
        std::filesystem::copy(home(), folder.path() / "home", std::filesystem::copy_options::recursive);
        program.loadDay();
    }
    // The day loaded afresh by a second program over the same folder and settings.
    std::vector<RaceAnalysis> freshDay() {
        // A second Program reads the same settings file, so its analyses show what the form wrote.
        Program fresh(folder.path() / "home");
        fresh.loadDay();
        return fresh.session.analyses;
    }
    static int criterion5Horses(const std::vector<RaceAnalysis>& day) {
        int count = 0;
        // Counts, across all races, the horses marked 1 in KeshiCriteria[5].
        for (const RaceAnalysis& race : day) count += int(std::count(race.KeshiCriteria[5].begin(), race.KeshiCriteria[5].end(), 1));
        return count;
    }

    test::TempFolder folder;
    Program program{folder.path() / "home"};
};

void expectSameSelection(const std::vector<RaceAnalysis>& day, const std::vector<RaceAnalysis>& expected) {
    // Compares the five selection arrays race by race; the analyses themselves are not compared.
    for (size_t k = 0; k < day.size(); ++k) {
        EXPECT_EQ(day[k].KeshiCriteria, expected[k].KeshiCriteria) << "race slot " << k;
        EXPECT_EQ(day[k].KeshiFlag, expected[k].KeshiFlag) << "race slot " << k;
        EXPECT_EQ(day[k].MiokuriFlag, expected[k].MiokuriFlag) << "race slot " << k;
        EXPECT_EQ(day[k].JikuFlag, expected[k].JikuFlag) << "race slot " << k;
        EXPECT_EQ(day[k].HimoFlag, expected[k].HimoFlag) << "race slot " << k;
    }
}

TEST_F(OptionsOnADayTest, ChangingTheLeastPopularCountAnalysesTheOddsOfEveryRaceAgain) {
    const int before = criterion5Horses(program.session.analyses);
    OptionsForm form(program.session);
    // KeshiNin is one of the lists that write at once, so changing it re-analyses the day with no
    // OK.
    form.change(controlOf("Option/KeshiNin"), 4);

    EXPECT_GT(criterion5Horses(program.session.analyses), before);
    const auto fresh = freshDay();
    EXPECT_EQ(criterion5Horses(program.session.analyses), criterion5Horses(fresh));
    // Cancel leaves every race with the axis and partners of its settings, not without any.
    form.cancelClick();
    expectSameSelection(program.session.analyses, fresh);
}

TEST_F(OptionsOnADayTest, OkRunsEliminationAndTheAxisStepForEveryRace) {
    const std::vector<RaceAnalysis> before = program.session.analyses;
    // The race on show is expected to stay on slot 3 after OK.
    program.session.selectedRaceSlot = 3;
    // Opens the form on the page named by this opener caption.
    OptionsForm form(program.session, "軸馬変更");
    form.change(controlOf("Option/JikuChange"), 2); // "AA"
    form.change(controlOf("Option/KeshiNin"), 4);
    form.change(controlOf("Option/Keshi5"), 1);
    form.change(controlOf("Option/miokuri3"), 1);
    form.change(controlOf("Option/MiokuriTosu"), 4);
    // Race 3's axis flags still equal those of a default RaceAnalysis, because the axis step waits
    // for OK.
    EXPECT_EQ(program.session.analyses[3].JikuFlag, RaceAnalysis{}.JikuFlag); // not before OK
    form.okClick();

    expectSameSelection(program.session.analyses, freshDay());
    const auto changed = [&](auto field) {
        int races = 0;
        // Counts races whose given field differs before and after, using a pointer to a member of
        // RaceAnalysis.
        for (size_t k = 0; k < before.size(); ++k) races += before[k].*field != program.session.analyses[k].*field;
        return races;
    };
    EXPECT_GT(changed(&RaceAnalysis::JikuFlag), 0);
    EXPECT_GT(changed(&RaceAnalysis::KeshiFlag), 0);
    EXPECT_GT(changed(&RaceAnalysis::MiokuriFlag), 0);
    EXPECT_EQ(program.session.selectedRaceSlot, 3);
}

TEST_F(OptionsOnADayTest, TheAxisChangeMovesARacesAxisToTheHorseOfTheChosenMark) {
    const auto& races = program.session.raceList;
    // If the race is missing, find gives end, slot equals the list size, and the next line stops
    // the test.
    const size_t slot = size_t(std::find(races.begin(), races.end(), "中山 7R") - races.begin());
    ASSERT_LT(slot, races.size());
    const auto axis = [&] {
        const RaceAnalysis& race = program.session.analyses[slot];
        // The index of the first horse flagged 1. If none is flagged, this is the flag array's
        // size.
        return int(std::find(race.JikuFlag.begin(), race.JikuFlag.end(), 1) - race.JikuFlag.begin());
    };
    const int before = axis();
    OptionsForm form(program.session);
    form.change(controlOf("Option/JikuChange"), 6); // "A"
    form.okClick();

    const int after = axis();
    EXPECT_NE(after, before);
    // Checks the index can be used in HyokaMark before the mark is read.
    ASSERT_LE(after, kMaxHorses);
    // The mark is compared with its two leading spaces.
    EXPECT_EQ(program.session.analyses[slot].HyokaMark[size_t(after)], "  A");
}

} // namespace
} // namespace zefa
