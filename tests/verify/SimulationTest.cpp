/*
 * Tests the reading of simulation CSV files and the simulation run over them. splitCsvLine and
 * csvNumber are checked on single fields. readSimulationFile turns file text into lines, counting
 * the lines it cannot read, and simulate applies filters, ranges and a period to give the target
 * line numbers and per-bet-type totals. The grids and the balance chart are then built from the
 * file and those targets. Races are built as test::CsvRace values and turned into file text by
 * csvFileText; fileOf and targetsOf wrap that path from races to targets.
 */
#include "support/SimulationCsvLines.h"
#include "verify/Simulation.h"
#include "verify/SimulationChart.h"
#include "verify/SimulationGrids.h"

#include <gtest/gtest.h>

#include <optional>

namespace zefa {
namespace {

using test::CsvRace;

SimulationFile fileOf(const std::vector<CsvRace>& races) { return readSimulationFile(test::csvFileText(races)); }

// The line as another program might save it: the same fields in UTF-8.
std::string utf8Line(const CsvRace& race) {
    // Each field is quoted without doubling inner quotes and without converting its bytes; the
    // broken-lines test expects such a line to count as unreadable.
    std::string line;
    for (const std::string& field : race.fields()) line += (line.empty() ? "\"" : ",\"") + field + "\"";
    return line;
}

// The line numbers of the target lines.
std::vector<int> targetsOf(const SimulationFile& file, const SimulationFilters& filters) { return simulate(file, filters).targets; }

TEST(SimulationCsvTest, SplitsQuotedAndBareFieldsAndRefusesBrokenQuotes) {
    struct Case {
        std::string_view line;
        std::optional<std::vector<std::string>> fields;
    };
    // A field may be quoted or bare, a doubled quote inside quotes stands for one quote, and a
    // trailing comma adds an empty field.
    const Case cases[] = {
        {R"("a","b")", std::vector<std::string>{"a", "b"}},
        {R"(a,"b",)", std::vector<std::string>{"a", "b", ""}},
        {R"("a""b",c)", std::vector<std::string>{"a\"b", "c"}},
        {R"("a,b","")", std::vector<std::string>{"a,b", ""}},
        {R"("ab"c","d")", std::nullopt}, // a quote inside a quoted field
        {R"(a"b,c)", std::nullopt},      // a quote inside a bare field
        {R"("abc,d)", std::nullopt},     // never closed
    };
    for (const Case& c : cases) {
        // A broken line gives no fields at all, not a partial list.
        const auto split = splitCsvLine(c.line);
        ASSERT_EQ(split.has_value(), c.fields.has_value()) << c.line;
        if (!split) continue;
        std::vector<std::string> got;
        // The split is copied into strings so it can be compared with the expected vector.
        for (size_t i = 0; i < split->size(); ++i) got.emplace_back((*split)[i]);
        EXPECT_EQ(got, *c.fields) << c.line;
        // Reading one past the last field gives an empty field rather than failing, so short lines
        // can be read column by column.
        EXPECT_EQ((*split)[split->size()], "") << "a field beyond the line reads as empty";
    }
}

TEST(SimulationCsvTest, NumbersAreDigitsBetweenBlanksAndEverythingElseIsZero) {
    // Blanks around the digits and a leading minus are allowed; any other character, non-ASCII
    // bytes, blank text or a value past long long gives 0, while a value past 32 bits is kept.
    const std::pair<std::string_view, long long> cases[] = {
        {"  3000", 3000}, {" 9", 9}, {"-5", -5}, {"", 0}, {"  ", 0}, {"12a", 0}, {"1 2", 0},
        {"\x82\x50", 0}, {"99999999999999999999", 0}, {"3000000000", 3000000000LL},
    };
    for (const auto& [text, number] : cases) EXPECT_EQ(csvNumber(text), number) << text;
}

// Races with one trait each; all but the last lie within the default ranges.
std::vector<CsvRace> filterRaces() {
    std::vector<CsvRace> races(9);
    races[0].track = "芝右";                                   // turf, good
    races[1].turfGoing = "稍重", races[1].dirtGoing = "良";     // turf, slightly heavy
    races[2].track = "ダ右", races[2].turfGoing = "", races[2].dirtGoing = "良";
    races[3].track = "ダ左", races[3].turfGoing = "", races[3].dirtGoing = "重";
    races[4].track = "障芝", races[4].turfGoing = "良";         // jumps: no going
    races[5].skipped = "見送り", races[5].grade = "G1   ", races[5].code = "14999", races[5].venue = "東京",
    races[5].position = "cc";
    races[6].code = "11701", races[6].venue = "札幌", races[6].race = " 1R", races[6].distance = "1200",
    races[6].runners = " 5";
    // Race 12, distance 3600 and 18 runners sit at the upper ends.
    races[7].code = "18703", races[7].race = "12R", races[7].distance = "3600", races[7].runners = "18";
    races[8].runners = " 4"; // below the runner range
    return races;
}

TEST(SimulationTest, FiltersPassOnlyTheirItemsAndPassEverythingWhenNothingIsSelected) {
    using enum ListFilter;
    struct Case {
        const char* name;
        std::vector<std::pair<ListFilter, int>> selected;
        bool dropSkipped;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"no selection: the ranges only", {}, false, {1, 2, 3, 4, 5, 6, 7, 8}},
        {"芝 with 良: good turf only", {{Track, 0}, {Going, 0}}, false, {1, 6, 7, 8}},
        {"芝 and ダート with 良: good dirt too", {{Track, 0}, {Track, 1}, {Going, 0}}, false, {1, 3, 6, 7, 8}},
        {"良 alone: the going of the race's own track", {{Going, 0}}, false, {1, 3, 6, 7, 8}},
        {"障害", {{Track, 2}}, false, {5}},
        {"除外 drops skipped races", {}, true, {1, 2, 3, 4, 5, 7, 8}},
        {"競馬場", {{Venue, 4}, {Venue, 0}}, false, {6, 7}},
        {"２歳", {{Age, 0}}, false, {7}},
        {"３歳上 by 13 and 18", {{Age, 2}}, false, {1, 2, 3, 4, 5, 8}},
        {"４歳上", {{Age, 3}}, false, {6}},
        {"G１ by the grade", {{Class, 8}}, false, {6}},
        {"オープン by the code", {{Class, 5}}, false, {6}},
        {"新馬 or 未勝利", {{Class, 0}, {Class, 1}}, false, {7, 8}},
        {"500万", {{Class, 2}}, false, {1, 2, 3, 4, 5}},
        {"位置", {{Position, 8}}, false, {6}},
    };
    const SimulationFile file = fileOf(filterRaces());
    // Every line must read, so a missing target can only come from the filters.
    ASSERT_EQ(file.unreadableLines, 0);
    for (const Case& c : cases) {
        SimulationFilters filters;
        for (const auto& [filter, item] : c.selected) filters.select(filter, item);
        filters.dropSkipped = c.dropSkipped;
        EXPECT_EQ(targetsOf(file, filters), c.lines) << c.name;
    }
}

TEST(SimulationTest, TheThreeRangesAlwaysApplyInclusively) {
    struct Case {
        const char* name;
        NumberRange distance, runners, raceNumber;
        std::vector<int> lines;
    };
    const Case cases[] = {
        {"distance 1200 … 2000", {1200, 2000}, {5, 18}, {1, 12}, {1, 2, 3, 4, 5, 6, 7}},
        {"distance 1000 … 1200", {1000, 1200}, {5, 18}, {1, 12}, {7}},
        {"runners 5 … 5", {1000, 5000}, {5, 5}, {1, 12}, {7}},
        {"runners 4 … 18", {1000, 5000}, {4, 18}, {1, 12}, {1, 2, 3, 4, 5, 6, 7, 8, 9}},
        {"races 12 … 12", {1000, 5000}, {5, 18}, {12, 12}, {8}},
        {"races 1 … 1", {1000, 5000}, {5, 18}, {1, 1}, {7}},
    };
    const SimulationFile file = fileOf(filterRaces());
    for (const Case& c : cases) {
        SimulationFilters filters;
        filters.distance = c.distance, filters.runners = c.runners, filters.raceNumber = c.raceNumber;
        EXPECT_EQ(targetsOf(file, filters), c.lines) << c.name;
    }
}

TEST(SimulationTest, ThePeriodIsInclusiveAndCountsTheSearchedRaces) {
    std::vector<CsvRace> races(4);
    races[0].date = "2021年01月05日", races[1].date = "2021年01月06日", races[2].date = "2024年01月06日",
    races[3].date = "2024年01月07日";
    SimulationFilters filters;
    // Period ends are written yyyymmdd, while the file writes dates as 年月日.
    filters.firstDate = "20210106", filters.lastDate = "20240106";
    const SimulationResult result = simulate(fileOf(races), filters);
    // Only the races inside the period are searched, and both end days are inclusive.
    EXPECT_EQ(result.searched, 2);
    EXPECT_EQ(result.targets, (std::vector<int>{2, 3}));
}

TEST(SimulationTest, SumsCountOnlyInvestedRacesJudgedABOrCInTheirCumulativeClasses) {
    std::vector<CsvRace> races(7);
    // bet(type, investment, return, judgement); class 0 sums A, class 1 sums A and B, class 2 sums
    // A, B and C.
    races[0].bet(0, "  1000", "  2500", "A");
    races[1].bet(0, "  1000", "", "B");
    races[2].bet(0, "   500", "   600", "C").bet(1, "   300", "   400", "C");
    races[3].bet(0, "  1000", "  5000", "見送り"); // skipped for the bet type: nothing
    races[4].bet(0, "  1000", "  5000", "");       // no judgement: nothing
    races[5].bet(0, "     0", "  5000", "A");      // no investment: nothing
    races[6].bet(7, "3000000000", "3000000001", "A").bet(6, "abc", "  100", "A");
    const SimulationResult result = simulate(fileOf(races), {});
    const auto& win = result.totals[0];
    using Sums = std::array<long long, 4>; // races, hits, investment, return
    auto sums = [](const ClassTotals& t) { return Sums{t.races, t.hits, t.investment, t.returns}; };
    // Class A holds race 0 alone: 1 race, 1 hit, 1000 invested, 2500 returned.
    EXPECT_EQ(sums(win[0]), (Sums{1, 1, 1000, 2500}));
    // Adding the B race brings in 1000 more with no return: 2 races, still 1 hit.
    EXPECT_EQ(sums(win[1]), (Sums{2, 1, 2000, 2500}));
    // Adding race 2's C bet of 500 returning 600 gives 3 races, 2 hits, 2500 invested and 3100
    // returned.
    EXPECT_EQ(sums(win[2]), (Sums{3, 2, 2500, 3100}));
    EXPECT_EQ(result.totals[7][2].investment, 3000000000LL) << "sums beyond 32 bits";
    EXPECT_EQ(result.totals[6][2].races, 0) << "an investment that is no number counts as 0";

    const CellGrid grid = summaryGrid(result.totals);
    // Bet type 1 holds only race 2's C bet, so its class A row has no races.
    const auto& placeA = grid.rows[size_t(summaryRow(1, 0))];
    EXPECT_EQ(placeA[1].text, " 0");
    EXPECT_EQ(placeA[3].text, "") << "no races: no hit rate";
    EXPECT_EQ(placeA[6].text, "") << "no investment: no return rate";
    // All classes: one race of 300 returning 400 gives a hit rate of 100.0 and a return rate of
    // 400/300 = 133.3.
    const auto& placeAll = grid.rows[size_t(summaryRow(1, 2))];
    EXPECT_EQ(placeAll[3].text, " 100.0");
    EXPECT_EQ(placeAll[6].text, "  133.3");
    // The 3000000000 investment is printed in full.
    EXPECT_EQ(grid.rows[size_t(summaryRow(7, 2))][4].text, "3000000000");
}

TEST(SimulationTest, BrokenLinesAreCountedAndAddNothing) {
    CsvRace counted;
    counted.bet(0, "  1000", "  1500", "A");
    const std::string good = test::quotedCsvLine(counted.fields());
    auto withField = [&](size_t field, const std::string& text) {
        auto fields = counted.fields();
        fields[field] = text;
        return test::quotedCsvLine(fields);
    };
    auto missingField = [&](size_t field) {
        auto fields = counted.fields();
        fields.erase(fields.begin() + std::ptrdiff_t(field));
        return test::quotedCsvLine(fields);
    };
    std::string bareField = good;
    // Only the runner count loses its quotes; the first occurrence of "16" is taken to be that
    // field.
    bareField.replace(bareField.find("\"16\""), 4, "16"); // the runner count without quotes

    struct Case {
        const char* name;
        std::string text;
        int lines, unreadable;
        long long invested;
    };
    const std::string header = test::csvHeaderLine() + "\r\n";
    // Blank lines are not counted as lines. The first line is always taken as the header, so a
    // race line there counts as unreadable and adds nothing.
    const Case cases[] = {
        {"an empty file", "", 0, 0, 0},
        {"the header alone", header, 1, 0, 0},
        {"good lines, LF ends, a blank line", header + good + "\n\r\n" + good + "\n", 3, 0, 2000},
        {"CR ends", test::csvHeaderLine() + "\r" + good + "\r" + good, 3, 0, 2000},
        {"a missing column", header + good + "\r\n" + missingField(5) + "\r\n", 3, 1, 1000},
        {"a missing finisher column", header + missingField(60) + "\r\n" + good + "\r\n", 3, 1, 1000},
        {"a bare field", header + bareField + "\r\n", 2, 0, 1000},
        {"a quote inside a field", header + withField(12, "a\"b") + "\r\n" + good + "\r\n", 3, 1, 1000},
        {"a doubled quote inside a field", header + withField(12, "a\"\"b") + "\r\n", 2, 0, 1000},
        {"a line of UTF-8", header + utf8Line(counted) + "\r\n" + good + "\r\n", 3, 1, 1000},
        {"a byte that is no CP932", header + good + "\xff\r\n" + good + "\r\n", 3, 1, 1000},
        {"no header", good + "\r\n" + good + "\r\n", 2, 1, 1000},
        {"bytes of no text", std::string("\x00\x01\"\xfe,\n\x81", 7), 2, 2, 0},
    };
    for (const Case& c : cases) {
        const SimulationFile file = readSimulationFile(c.text);
        EXPECT_EQ(file.lineCount(), c.lines) << c.name;
        EXPECT_EQ(file.unreadableLines, c.unreadable) << c.name;
        EXPECT_EQ(simulate(file, {}).totals[0][2].investment, c.invested) << c.name;
        // The file grid has a row per line, but at least two: the header and one row.
        EXPECT_EQ(simulationFileGrid(file).rows.size(), size_t(std::max(c.lines, 2))) << c.name;
    }
}

TEST(SimulationTest, GridsShowTheFileAndTheTargetsWithTheirColours) {
    std::vector<CsvRace> races(2);
    // Three runners lie below the default runner range, so this race is no target.
    races[1].runners = " 3";
    // A line with an unclosed quote is appended.
    const std::string text = test::csvFileText(races) + "\"broken\r\n";
    const SimulationFile file = readSimulationFile(text);
    const CellGrid all = simulationFileGrid(file);
    ASSERT_EQ(all.columns, kCsvHeaderColumns);
    ASSERT_EQ(all.rows.size(), 4u);
    EXPECT_EQ(all.rows[0][13].text, "馬場(芝)");
    EXPECT_EQ(all.rows[0][0].background, (Rgb{228, 224, 63}));
    EXPECT_EQ(all.rows[1][0].text, "2024年01月06日");
    EXPECT_EQ(all.rows[1][0].background, kSimulationLineBackground);
    // A line shorter than the header shows empty cells in the missing columns.
    EXPECT_EQ(all.rows[1][144].text, "") << "a line shorter than the header";
    // An unreadable line is shown whole in the first column, in its own colour.
    EXPECT_EQ(all.rows[3][0].text, "\"broken");
    EXPECT_EQ(all.rows[3][0].colour, kUnreadableLineColour);

    const SimulationResult result = simulate(file, {});
    const CellGrid targets = simulationResultGrid(file, result.targets);
    ASSERT_EQ(targets.columns, kSimulationResultColumns);
    // The header and the single target line.
    ASSERT_EQ(targets.rows.size(), 2u);
    EXPECT_EQ(targets.rows[0][54].text, "3連単勝負期待度");
    EXPECT_EQ(targets.rows[1][1].text, "中山");
    const CellGrid none = simulationResultGrid(file, {});
    // With no targets the grid still keeps one empty row below the header.
    ASSERT_EQ(none.rows.size(), 2u) << "one empty row";
    EXPECT_EQ(none.rows[1][0].text, "");
}

TEST(SimulationTest, TheChartSumsReturnMinusInvestmentPerDayAndClass) {
    std::vector<CsvRace> races(4);
    races[0].date = races[1].date = "2024年01月06日";
    races[2].date = "2024年01月07日";
    races[3].date = "2024年01月05日"; // out of file order
    // Bet type 2 is charted: race 0 is an A bet gaining 2000, race 1 a C bet losing 1000, race 2 a
    // B bet losing 500, and race 3 is skipped.
    races[0].bet(2, "  1000", "  3000", "A");
    races[1].bet(2, "  1000", "", "C");
    races[2].bet(2, "   500", "", "B");
    races[3].bet(2, "   200", "   100", "見送り");
    const SimulationFile file = fileOf(races);
    const SimulationChart chart = simulationChart(file, simulate(file, {}).targets, 2);
    // One point per date, sorted by date and not by file order; the skipped day still gets a
    // point.
    ASSERT_EQ(chart.points.size(), 3u);
    EXPECT_EQ(chart.points[0].date, "20240105");
    EXPECT_EQ(chart.points[0].balance, (std::array<long long, 3>{0, 0, 0}));
    // Balances run cumulatively per class: on 0106 A and A+B stand at 2000, and A+B+C at 2000 -
    // 1000 = 1000.
    EXPECT_EQ(chart.points[1].balance, (std::array<long long, 3>{2000, 2000, 1000}));
    // On 0107 the B loss of 500 lowers the A+B balance to 1500 and the A+B+C balance to 500.
    EXPECT_EQ(chart.points[2].balance, (std::array<long long, 3>{2000, 1500, 500}));
}

} // namespace
} // namespace zefa
