#include <cstddef> // size_t, which DisplayColours.h uses
#include "display/DisplayColours.h"
#include "display/TextContrast.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

TEST(TextContrastTest, TheRatioRunsFromOneToTwentyOne) {
    EXPECT_NEAR(contrastRatio(colour::kBlack, colour::kWhite), 21.0, 1e-9);
    EXPECT_NEAR(contrastRatio(colour::kRed, colour::kRed), 1.0, 1e-9);
    EXPECT_NEAR(contrastRatio(colour::kRed, colour::kMagenta), 1.27, 0.01); // the pair users could not read
}

TEST(TextContrastTest, ReadablePairsStayAsTheyAre) {
    for (const Rgb background : {colour::kWhite, colour::kYellow, colour::kCyan, colour::kLightCyan, colour::kSilver})
        EXPECT_EQ(readableTextColour(colour::kBlack, background), colour::kBlack);
    EXPECT_EQ(readableTextColour(colour::kRed, colour::kWhite), colour::kRed);
    EXPECT_EQ(readableTextColour(colour::kBlue, colour::kCyan), colour::kBlue);
    EXPECT_EQ(readableTextColour(colour::kWhite, colour::kTurfGreen), colour::kWhite);
    EXPECT_EQ(readableTextColour(colour::kWhite, bracketColour(8)), colour::kWhite); // 3.1 : 1
}

// The bracket numbers the layout writes white on the light green and the orange brackets.
TEST(TextContrastTest, WhiteOnALightCellTurnsBlack) {
    EXPECT_EQ(readableTextColour(colour::kWhite, bracketColour(6)), colour::kBlack);
    EXPECT_EQ(readableTextColour(colour::kWhite, bracketColour(7)), colour::kBlack);
    EXPECT_EQ(readableTextColour(colour::kWhite, colour::kCream), colour::kBlack);
}

// Every rank colour on every cell colour of the grids ends readable and keeps its hue.
TEST(TextContrastTest, RankColoursOnColouredCellsBecomeReadableAndKeepTheirHue) {
    for (const Rgb text : {colour::kRed, colour::kBlue, colour::kBlack})
        for (const Rgb background : {colour::kMagenta, colour::kYellow, colour::kCyan, colour::kLightCyan, colour::kWhite}) {
            const Rgb shown = readableTextColour(text, background);
            EXPECT_GE(contrastRatio(shown, background), kReadableContrast);
            if (text == colour::kRed) {
                EXPECT_TRUE(shown.r > 0 && shown.g == 0 && shown.b == 0);
            }
            if (text == colour::kBlue) {
                EXPECT_TRUE(shown.b > 0 && shown.r == 0 && shown.g == 0);
            }
        }
    const Rgb redOnMagenta = readableTextColour(colour::kRed, colour::kMagenta);
    EXPECT_GT(redOnMagenta.r, 120); // still a red, only as dark as needed
    EXPECT_LT(contrastRatio(Rgb{std::uint8_t(redOnMagenta.r + 8), 0, 0}, colour::kMagenta), kReadableContrast);
}

} // namespace
} // namespace zefa
