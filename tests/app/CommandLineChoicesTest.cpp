/*
 * Checks how command-line text picks a stored day and race slots. chosenDay accepts "newest",
 * which yields the first entry of a list kept newest-first. It also accepts an exact stored day
 * name, or eight digits rewritten into the 年月日 form. A well-formed date that is not stored is
 * refused with a no-data message. Any other text is refused as a format error quoting the text.
 * Every refusal is a UsageError listing the stored days, or kNoStoredDaysHint when there are none.
 * chosenRaceSlots accepts a slot index with or without leading zeros, "all", or a race name whose
 * number may be padded with a space, a zero, or nothing. A false third argument refuses "all".
 */
#include "app/CommandLineChoices.h"
#include "app/UsageError.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// The list is ordered newest first, so "newest" picks element 0.
const std::vector<std::string> kDays{"2024年01月07日", "2024年01月06日"};
const std::vector<std::string> kRaces{"中山 1R", "中山11R", "京都 1R"};

TEST(CommandLineChoicesTest, ADayIsNewestADayNameOrEightDigits) {
    EXPECT_EQ(chosenDay(kDays, "newest"), "2024年01月07日");
    EXPECT_EQ(chosenDay(kDays, "2024年01月06日"), "2024年01月06日");
    EXPECT_EQ(chosenDay(kDays, "20240106"), "2024年01月06日");
}

// Whatever a refused text is, the message says what the stored days are.
TEST(CommandLineChoicesTest, AnyOtherDayTextIsRefusedNamingTheStoredDays) {
    struct Case {
        std::string text;
        std::string says;
    };
    // Path-like, malformed, 300-character and wrongly-cased texts are all format errors. Only
    // "20240108" is well formed, so its message names the day in 年月日 form.
    const Case cases[] = {
        {"2024年01月08日", "開催日[2024年01月08日]のデータはありません。"},
        {"20240108", "開催日[2024年01月08日]のデータはありません。"},
        {"../../elsewhere/x", "--day は newest、開催日名（2024年01月06日）か yyyymmdd で指定してください：../../elsewhere/x"},
        {"/abs/x", "で指定してください：/abs/x"},
        {"2024年01月06日/../x", "で指定してください："},
        {"2024年01月0x日", "で指定してください："},
        {"2024年1月6日", "で指定してください："},
        {"2024010", "で指定してください："},
        {"", "で指定してください："},
        {std::string(300, '9'), "で指定してください："},
        {"Newest", "で指定してください："},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        try {
            chosenDay(kDays, c.text);
            ADD_FAILURE() << "taken";
        } catch (const UsageError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << message;
            // The stored days appear in list order, separated by spaces.
            EXPECT_NE(message.find("保存されている開催日：2024年01月07日 2024年01月06日"), std::string::npos) << message;
        }
    }
}

TEST(CommandLineChoicesTest, WithoutStoredDaysTheMessageSaysHowToGetData) {
    // With no stored days, even "newest" is refused.
    for (const char* text : {"newest", "20240106"}) {
        try {
            chosenDay({}, text);
            ADD_FAILURE() << text;
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(kNoStoredDaysHint), std::string::npos) << e.what();
        }
    }
}

TEST(CommandLineChoicesTest, ARaceIsASlotAllOrTheRaceAsTheListNamesIt) {
    struct Case {
        std::string text;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"0", {0}}, {"2", {2}}, {"02", {2}}, {"all", {0, 1, 2}},
        {"中山11R", {1}}, {"中山 1R", {0}}, {"中山1R", {0}}, {"中山01R", {0}}, {"京都1R", {2}},
    };
    for (const Case& c : cases) EXPECT_EQ(chosenRaceSlots(kRaces, c.text), c.slots) << c.text;
}

TEST(CommandLineChoicesTest, AnyOtherRaceTextIsRefusedListingTheDaysRaces) {
    // With three races, "3", "-1" and "999" fall outside 0..2. "ALL" shows the keyword is
    // case-sensitive. "中山12R" and "阪神1R" are not in the list.
    for (const char* text : {"11R", "3", "-1", "中山99R", "中山12R", "阪神1R", "中山R", "R", "", "1.5", "ALL", "中山11", "999"}) {
        try {
            chosenRaceSlots(kRaces, text);
            ADD_FAILURE() << text << " taken";
        } catch (const UsageError& e) {
            const std::string message = e.what();
            // The range in the message is 0 to the race count minus one, and the refused text is
            // appended.
            EXPECT_NE(message.find(std::string("--race は0 から 2 のレース番号、all かレース名（中山11R）で指定してください：") + text),
                      std::string::npos)
                << message;
            // Races are listed as index:name in list order.
            EXPECT_NE(message.find("この開催日のレース：0:中山 1R 1:中山11R 2:京都 1R"), std::string::npos) << message;
        }
    }
}

TEST(CommandLineChoicesTest, AllIsRefusedWhereOneRaceIsWanted) {
    EXPECT_THROW(chosenRaceSlots(kRaces, "all", false), UsageError);
    EXPECT_EQ(chosenRaceSlots(kRaces, "中山11R", false), std::vector<int>{1});
}

} // namespace
} // namespace zefa
