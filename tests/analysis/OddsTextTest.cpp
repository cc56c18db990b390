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

// The fixed-width reading of a field of `Width` characters against oddsValue, for every text of
// that width drawn from `alphabet`.
template <size_t Width>
int expectSameForEveryText(std::string_view alphabet) {
    int texts = 0;
    test::forAllTexts(alphabet, Width, [&](const std::string& text) {
        if (text.size() != Width) return;
        ++texts;
        const double plain = oddsValue(text), quick = fixedWidthOddsValue<Width>(text.data());
        EXPECT_EQ(std::memcmp(&plain, &quick, sizeof plain), 0) << '"' << text << '"' << plain << " " << quick;
    });
    return texts;
}

TEST(OddsText, TheFixedWidthReadingGivesTheSameValueForEveryText) {
    const std::string_view every = "0 9-*+.a\t";
    EXPECT_EQ(expectSameForEveryText<1>(every) + expectSameForEveryText<2>(every) + expectSameForEveryText<3>(every) +
                  expectSameForEveryText<4>(every) + expectSameForEveryText<5>(every),
              9 + 81 + 729 + 6561 + 59049);
    // The widths of the odds fields of the records, over fewer characters.
    const std::string_view fewer = "07 -*";
    EXPECT_EQ(expectSameForEveryText<6>(fewer) + expectSameForEveryText<7>(fewer), 15625 + 78125);
}

TEST(OddsText, BytesNextToTheDigitsAndHighBytesAreNoDigits) {
    // '/' and ':' stand on either side of the digits; a high byte or a NUL is no digit either.
    const std::string_view edges("/:0 9\xb0\0", 7);
    EXPECT_EQ(expectSameForEveryText<4>(edges) + expectSameForEveryText<7>(edges), 2401 + 823543);
}

TEST(OddsText, OnlyNumbersAreOdds) {
    EXPECT_TRUE(isOddsNumber(0));
    EXPECT_TRUE(isOddsNumber(1.5));
    EXPECT_FALSE(isOddsNumber(kCancelledOdds));
    EXPECT_FALSE(isOddsNumber(kBlankOdds));
}

} // namespace
} // namespace zefa
