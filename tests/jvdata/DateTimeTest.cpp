/*
 * Tests the calendar helpers. formatDateTime fills the yyyy, mm, dd, hh, nn and ss tokens and
 * copies any other text as it is. parseDateTime accepts 8, 12 or 14 digits of a real date. addDays
 * and addSeconds carry across month and year ends, and secondsBetween gives back what addSeconds
 * added. RunningClock advances from its start moment at a multiple of real time.
 */
#include "jvdata/Clock.h"
#include "jvdata/DateTime.h"

#include <gtest/gtest.h>

#include <thread>

namespace zefa {
namespace {

TEST(DateTime, FormatsThePatternsTheProgramWrites) {
    const DateTime t{2024, 1, 6, 9, 5, 7};
    EXPECT_EQ(formatDateTime(t, "yyyy/mm/dd hh:nn:ss"), "2024/01/06 09:05:07");
    EXPECT_EQ(formatDateTime(t, "yyyymmdd"), "20240106");
    EXPECT_EQ(formatDateTime(t, "hhnn"), "0905");
    EXPECT_EQ(formatDateTime(t, "【エラー】hh:nn:ss"), "【エラー】09:05:07");
}

TEST(DateTime, ParsesDigitsAndRejectsImpossibleDates) {
    // 2024 is a leap year, so 0229 parses; the same day in 2023 is rejected below.
    EXPECT_EQ(parseDateTime("20240229"), (DateTime{2024, 2, 29}));
    EXPECT_EQ(parseDateTime("20240106153000"), (DateTime{2024, 1, 6, 15, 30, 0}));
    EXPECT_EQ(parseDateTime("202401061530"), (DateTime{2024, 1, 6, 15, 30, 0}));
    // Each bad text fails for one reason: no 29 February in 2023, month 13, seven digits, a letter
    // among the digits, hour 24, or no text at all.
    for (const char* bad : {"20230229", "20241301", "2024010", "2024010615300x", "20240106246000", ""})
        EXPECT_FALSE(parseDateTime(bad)) << bad;
}

TEST(DateTime, AddDaysCrossesMonthsAndYears) {
    EXPECT_EQ(addDays({2023, 12, 31, 19, 0, 0}, 1), (DateTime{2024, 1, 1, 19, 0, 0}));
    EXPECT_EQ(addDays({2024, 3, 1}, -1), (DateTime{2024, 2, 29}));
    EXPECT_EQ(addDays({2024, 12, 11}, -365), (DateTime{2023, 12, 12}));
}

TEST(DateTime, SecondsAddAcrossDaysBothWays) {
    const struct { DateTime from; long long seconds; DateTime to; } cases[] = {
        {{2024, 1, 6, 9, 44, 50}, 40, {2024, 1, 6, 9, 45, 30}},
        {{2024, 12, 31, 23, 59, 59}, 1, {2025, 1, 1, 0, 0, 0}},
        {{2024, 3, 1, 0, 0, 0}, -1, {2024, 2, 29, 23, 59, 59}},
        {{2024, 1, 6, 7, 0, 0}, 11 * 3600 + 1800, {2024, 1, 6, 18, 30, 0}},
        {{2024, 1, 6, 7, 0, 0}, -2 * 86400, {2024, 1, 4, 7, 0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(addSeconds(c.from, c.seconds), c.to) << c.seconds;
        // Each case is checked both ways, so secondsBetween must return exactly the seconds that
        // were added, negative ones included.
        EXPECT_EQ(secondsBetween(c.from, c.to), c.seconds) << c.seconds;
    }
}

TEST(RunningClock, StartsAtItsMomentAndRunsFaster) {
    const DateTime start{2024, 1, 6, 9, 0, 0};
    const RunningClock clock(start, 3600);
    EXPECT_LE(secondsBetween(start, clock.now()), 3600); // less than a second has passed
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    const long long passed = secondsBetween(start, clock.now());
    EXPECT_GE(passed, 108); // 30 ms at 3600 times the speed
    EXPECT_LT(passed, 24 * 3600);
    // A speed of 0 is not kept; the clock reports at least 1.
    EXPECT_GE(RunningClock(start, 0).speed(), 1);
}

} // namespace
} // namespace zefa
