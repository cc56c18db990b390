/*
 * Checks placedOnScreen, which fits a stored window placement into the screen's work area while
 * keeping a minimum size. Placements are given as top, left, width, height; the screen area as
 * left, top, width, height.
 */
#include "app/ScreenFit.h"

#include <gtest/gtest.h>

#include <climits>

namespace zefa {
namespace {

// A 1366×768 laptop whose panel takes the top 32 pixels; the window's minimum is 1000×600.
constexpr ScreenArea kLaptop{0, 32, 1366, 736};
// A window is never made smaller than this, even if the screen is smaller.
constexpr int kMinimumWidth = 1000, kMinimumHeight = 600;

// Worked cases: a height of 800 is cut to 736 and the top moved to 32. A window far off to the
// right and below is pulled back to top 32 + 736 - 700 = 68 and left 1366 - 1200 = 166. Sizes
// below the minimum, including negative ones, grow to 1000×600.
TEST(ScreenFitTest, AStoredPlacementComesBackOnTheScreen) {
    struct Case {
        const char* what;
        WindowPlacement stored; // top, left, width, height
        WindowPlacement placed;
    };
    const Case cases[] = {
        {"inside: unchanged", {40, 10, 1200, 700}, {40, 10, 1200, 700}},
        {"the first start's default", {10, 10, 1200, 800}, {32, 10, 1200, 736}},
        {"off to the right and below", {5000, 3000, 1200, 700}, {68, 166, 1200, 700}},
        {"negative place", {-400, -900, 1100, 650}, {32, 0, 1100, 650}},
        {"huge height", {10, 10, 1200, 16777215}, {32, 10, 1200, 736}},
        {"extreme values", {INT_MIN, INT_MAX, INT_MAX, INT_MIN}, {32, 0, 1366, 600}},
        {"too small", {100, 100, 10, 0}, {100, 100, 1000, 600}},
        {"negative size", {100, 100, -5, -5}, {100, 100, 1000, 600}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(placedOnScreen(c.stored, kLaptop, kMinimumWidth, kMinimumHeight), c.placed) << c.what;
}

// A 1200×800 window on an 800×600 area shrinks only to the minimum of 1000×600. It is then placed
// at the area's top-left corner: top 0, left 100.
TEST(ScreenFitTest, AWindowLargerThanTheScreenStandsAtItsTopLeft) {
    const ScreenArea small{100, 0, 800, 600};
    EXPECT_EQ(placedOnScreen({50, 500, 1200, 800}, small, kMinimumWidth, kMinimumHeight), (WindowPlacement{0, 100, 1000, 600}));
}

} // namespace
} // namespace zefa
