/*
 * Builds one race slot by hand and checks computeDevelopment. It reads the race's runner count and
 * each horse's past runs with their third and fourth corners, and fills by horse the development
 * value, rank and class, the corner sums and the rest days. flagLastFourRaces is checked across a
 * whole day of slots. developmentHundredths is checked against printing with two decimals.
 */
#include "analysis/Development.h"
#include "support/RecordBuilder.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <random>

namespace zefa {
namespace {

using test::LineBuilder;

std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

struct PastRun {
    const char* date; // yyyymmdd
    const char* corner3;
    const char* corner4;
};

// A race of `runners` runners on `date`; horse h has the past runs given for it.
class DevelopmentTest : public ::testing::Test {
protected:
    void race(const char* date, int runners) {
        // The runner count goes at offset 882 as two digits; the key is the date followed by a
        // fixed venue and race part.
        slot.race = LineBuilder(RecordKind::RA).raceKey(std::string(date) + "06010111").put(882, twoDigits(runners)).record();
    }
    void runs(int h, std::initializer_list<PastRun> pastRuns) {
        int j = 0;
        for (const PastRun& run : pastRuns) {
            // Each run gets a key of its own date, and the same key is written into that run's
            // past race record at offset 11.
            const std::string key = std::string(run.date) + "05010101";
            slot.pastRuns[size_t(h - 1)][size_t(j)] =
                LineBuilder(RecordKind::SE).raceKey(key).put(356, run.corner3).put(358, run.corner4).record();
            slot.pastRaces[size_t(h - 1)][size_t(j)].replace(11, 16, key);
            ++j;
        }
    }
    void compute() { computeDevelopment(slot, analysis); }

    RaceDayStore store;
    RaceSlotRecords& slot = store.slot(0);
    RaceAnalysis analysis;
};

// Corners 3/3, 5/4 and blank/00 give sums 6, 9 and 36; the mean 3.75 is (3+3+5+4)/4, so the run
// with the blank corner is left out of it.
TEST_F(DevelopmentTest, CornersGiveTheMeanAndTheirSumsWithBlankRunsAt36) {
    race("20240602", 2);
    runs(1, {{"20240428", "03", "03"}, {"20240310", "05", "04"}, {"20240107", "  ", "00"}});
    compute();
    EXPECT_DOUBLE_EQ(analysis.TenkaiValue[1], 3.75);
    EXPECT_EQ(analysis.CornerSum[1][1], 6);
    EXPECT_EQ(analysis.CornerSum[1][2], 9);
    EXPECT_EQ(analysis.CornerSum[1][3], 36);
    EXPECT_EQ(analysis.CornerSum[1][4], 0); // no such run
    // Horse 2 has no past runs: no value, no rank, no corner sums.
    EXPECT_EQ(analysis.TenkaiValue[2], 0);
    EXPECT_EQ(analysis.TenkaiRank[2], 0);
    EXPECT_EQ(analysis.TenkaiClass[2], 0);
    EXPECT_EQ(analysis.CornerSum[2][1], 0);
}

// From 2024-04-28 to the race on 2024-06-02 is 35 days, and from 2024-01-07 to 2024-04-28 is 112;
// the third run's race record is blanked, so its rest days are 0.
TEST_F(DevelopmentTest, RestDaysCountCalendarDaysBetweenRuns) {
    race("20240602", 1);
    runs(1, {{"20240428", "01", "01"}, {"20240107", "01", "01"}, {"20231231", "01", "01"}});
    slot.pastRaces[0][2] = std::string(slot.pastRaces[0][2].size(), ' '); // its race record is missing
    compute();
    EXPECT_EQ(analysis.RestDays[1][1], 35);
    EXPECT_EQ(analysis.RestDays[1][2], 112);
    EXPECT_EQ(analysis.RestDays[1][3], 0);
}

TEST_F(DevelopmentTest, RestDaysNeedARealDateOnBothSides) {
    race("20240602", 1);
    // A year, month or day of 0, or a day the month does not have; and a real date after an unreal one.
    runs(1, {{"00000428", "01", "01"}, {"20240001", "01", "01"}, {"20240100", "01", "01"}, {"20230231", "01", "01"},
             {"20230101", "01", "01"}});
    compute();
    for (int j = 1; j <= kPastRuns; ++j) EXPECT_EQ(analysis.RestDays[1][size_t(j)], 0) << j;
    // Only runs 1 and 2 are rewritten; the later unreal runs stay in place but are not checked.
    runs(1, {{"20240428", "01", "01"}, {"20240427", "01", "01"}});
    compute();
    EXPECT_EQ(analysis.RestDays[1][1], 35);
    EXPECT_EQ(analysis.RestDays[1][2], 1);
}

// All four means are 2 and all first-run sums are 4; horse 2's second-run sum is 0, so it comes
// first, and horses 1, 3 and 4 tie on both sums and go by number.
TEST_F(DevelopmentTest, TiesGoToTheFirstAndSecondRunCornerSumsThenTheHorseNumber) {
    race("20240602", 4);
    runs(1, {{"20240428", "02", "02"}, {"20240401", "02", "02"}});
    runs(2, {{"20240428", "02", "02"}}); // no second run: corner sum 0 sorts first
    runs(3, {{"20240428", "01", "03"}, {"20240401", "02", "02"}});
    runs(4, {{"20240428", "03", "01"}, {"20240401", "01", "03"}});
    compute();
    EXPECT_EQ(analysis.TenkaiRank[2], 1);
    EXPECT_EQ(analysis.TenkaiRank[1], 2);
    EXPECT_EQ(analysis.TenkaiRank[3], 3);
    EXPECT_EQ(analysis.TenkaiRank[4], 4);
}

TEST_F(DevelopmentTest, NewcomersStayUnrankedAndTheOthersFillTheClasses) {
    race("20240602", 14);
    // Horses 3 to 14 have third corner h, so their means rise with h and give ranks 1 to 12; the
    // classes break after ranks 5 and 10.
    for (int h = 3; h <= 14; ++h) runs(h, {{"20240428", twoDigits(h).c_str(), "01"}});
    compute();
    for (int h = 1; h <= 14; ++h) {
        const int rank = h <= 2 ? 0 : h - 2;
        const int expectedClass = rank == 0 ? 0 : rank <= 5 ? 1 : rank <= 10 ? 2 : 3;
        EXPECT_EQ(analysis.TenkaiRank[size_t(h)], rank) << h;
        EXPECT_EQ(analysis.TenkaiClass[size_t(h)], expectedClass) << h;
    }
}

TEST(LastFourRaces, TheLastFourRacesOfEachOfTheFirstThreeVenuesAreFlagged) {
    RaceDayStore store;
    std::vector<RaceAnalysis> analyses(kRaceSlots);
    int k = 0;
    // The four venues give 12, 11, 8 and 3 races; the expected text has one digit per slot, with
    // the last two slots empty, and the fourth venue gets no flag.
    const struct { const char* venue; int races; } card[] = {{"05", 12}, {"06", 11}, {"09", 8}, {"10", 3}};
    for (const auto& venue : card)
        for (int r = 1; r <= venue.races && k < kRaceSlots; ++r, ++k)
            store.slot(k).race = LineBuilder(RecordKind::RA).raceKey(std::string("20240602") + venue.venue + "0101" + twoDigits(r)).record();
    flagLastFourRaces(store, analyses);
    std::string flagged;
    for (const auto& analysis : analyses) flagged += char('0' + analysis.Last4Flag);
    EXPECT_EQ(flagged, "000000001111" "00000001111" "00001111" "000" "00");
}

// The literal way: printed with two decimals and read back.
int printedHundredths(double value) {
    // The reference: snprintf rounds the exact double to two decimals, and the text read back and
    // multiplied by 100 is rounded to the nearest integer.
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return int(std::lround(std::strtod(text, nullptr) * 100));
}

TEST(DevelopmentHundredths, RoundsAsTheValuePrintedWithTwoDecimals) {
    // Every mean of up to ten corner positions (the exact halves 0.125, 0.375 … among them), then
    // values of any kind.
    for (int count = 1; count <= 20; ++count)
        for (int sum = 0; sum <= 500; ++sum) {
            const double value = double(sum) / count;
            ASSERT_EQ(developmentHundredths(value), printedHundredths(value)) << sum << "/" << count;
        }
    std::mt19937_64 random(3);
    std::uniform_real_distribution<double> anyValue(0, 40);
    for (int n = 0; n < 200000; ++n) {
        // Every other value is an exact thousandth, which lands on or near the .xx5 boundaries;
        // the fixed seed makes any failure repeat.
        const double value = n % 2 == 0 ? anyValue(random) : double(random() % 4000) / 1000;
        ASSERT_EQ(developmentHundredths(value), printedHundredths(value)) << value;
    }
}

} // namespace
} // namespace zefa
