#include "analysis/OddsText.h"
#include "support/AllTexts.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace zefa {
namespace {

TEST(OddsText, DigitsAreTenthsCancelMarksAndBlanksAreTold) {
    const struct {
        std::string text;
        double value;
    } cases[] = {
        {"0123", 12.3},      {"0000", 0},          {"  12", 1.2},        {"0012345", 1234.5},
        {"----", kCancelledOdds}, {"*****", kCancelledOdds}, {"-------", kCancelledOdds},
        {"    ", kBlankOdds}, {"       ", kBlankOdds},
        // JV-Data writes no other text; what cannot be read cannot be bet on.
        {"12 3", kCancelledOdds}, {" -- ", kCancelledOdds}, {"+012", kCancelledOdds},
    };
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(oddsValue(c.text), c.value) << '"' << c.text << '"';
}

TEST(OddsText, TheFixedWidthReadingGivesTheSameValueForEveryText) {
    int texts = 0;
    test::forAllTexts("0 9-*+.a\t", 5, [&](const std::string& text) {
        ++texts;
        const double plain = oddsValue(text), quick = fixedWidthOddsValue(text);
        EXPECT_EQ(std::memcmp(&plain, &quick, sizeof plain), 0) << '"' << text << '"' << plain << " " << quick;
    });
    EXPECT_GT(texts, 60000);
    EXPECT_EQ(fixedWidthOddsValue("0012345"), oddsValue("0012345"));
}

TEST(OddsText, OnlyNumbersAreOdds) {
    EXPECT_TRUE(isOddsNumber(0));
    EXPECT_TRUE(isOddsNumber(1.5));
    EXPECT_FALSE(isOddsNumber(kCancelledOdds));
    EXPECT_FALSE(isOddsNumber(kBlankOdds));
}

} // namespace
} // namespace zefa
