/*
 * Fills a fresh home with the sample command, runs export-csv, and checks the written CSV against
 * what the race command reports as JSON for each exported day; a second test checks that bad
 * command lines write nothing. csvRows reads the file back: it converts CP932 to UTF-8, splits on
 * CRLF, and splits each line on its quoted commas. wholeNumber and printed turn fields and values
 * into comparable form, and finisherGroup rebuilds the columns of one finisher. Every cli call
 * appends the same home and a fixed --now, so the runs within a test share one folder.
 */
#include "jvdata/Cp932.h"
#include "store/WholeFile.h"
#include "support/ProgramRun.h"
#include "support/TempFolder.h"
#include "verify/VerificationCsvLayout.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <map>

namespace zefa {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// Passed as --now to every run, so results do not depend on when the tests run.
constexpr const char* kNow = "20261220120000";

// The fields of a line of the file, unquoted (no field holds a quote or a comma).
std::vector<std::string> fieldsOf(std::string_view line) {
    // Each line must be wrapped in quotes; the outer pair is dropped and fields are split on the
    // quote-comma-quote between them, e.g. "a","b" gives a and b.
    EXPECT_TRUE(line.size() >= 2 && line.front() == '"' && line.back() == '"') << line;
    line = line.substr(1, line.size() - 2);
    std::vector<std::string> fields;
    for (size_t at = 0;;) {
        const size_t end = line.find("\",\"", at);
        // When no separator is left, end is npos, and substr from at takes the rest of the line as
        // the last field.
        fields.emplace_back(line.substr(at, end - at));
        if (end == std::string_view::npos) return fields;
        at = end + 3;
    }
}

std::vector<std::vector<std::string>> csvRows(const fs::path& file) {
    // The file must exist; its CP932 bytes are converted to UTF-8 first so that fields compare
    // with the JSON strings.
    const std::string utf8 = toUtf8(*readFileIfExists(file));
    std::vector<std::vector<std::string>> rows;
    for (size_t at = 0; at < utf8.size();) {
        // Each line, the header included, is expected to end in CRLF, which adding 2 steps over.
        const size_t end = utf8.find("\r\n", at);
        rows.push_back(fieldsOf(std::string_view(utf8).substr(at, end - at)));
        at = end + 2;
    }
    return rows;
}

long long wholeNumber(const std::string& text) {
    // Number fields are padded with leading spaces, and an all-blank field counts as 0; e.g. "
    // 12" gives 12.
    const auto first = text.find_first_not_of(' ');
    return first == std::string::npos ? 0 : std::stoll(text.substr(first));
}

// Formats one value with a printf pattern into a 32-byte buffer, matching the fixed-width fields
// of the file; e.g. %6.2f of 3.5 gives "  3.50".
std::string printed(const char* pattern, double value) {
    char text[32];
    std::snprintf(text, sizeof text, pattern, value);
    return text;
}

// The finisher group the file should hold for a horse of `race --json`, behind its sort key.
std::pair<std::string, std::vector<std::string>> finisherGroup(const json& horse) {
    // A rank or place below 1 means none and gives a blank field of the same width. An eliminated
    // horse shows 消 and any other a full-width space; the mark keeps only its first three bytes.
    const int rank = horse["TenkaiRank"], place = horse["AsaFukNinki"];
    const std::vector<std::string> group{rank >= 1 ? printed("%2.0f", rank) : "  ",
                                         rank >= 1 ? printed("%6.2f", horse["TenkaiValue"].get<double>()) : "      ",
                                         place >= 1 ? printed("%2.0f", place) : "  ",
                                         horse["KeshiFlag"] == 1 ? "消" : "　",
                                         horse["HyokaMark"].get<std::string>().substr(0, 3)};
    // The key starts with the finish position as two digits, e.g. finish 3 gives "03", so sorting
    // the pairs orders finishers by position, and ties fall back to the CP932 bytes of the group.
    std::string key = printed("%02.0f", horse["finish"].get<int>());
    for (const auto& field : group) key += toCp932(field);
    return {key, group};
}

class ExportCsvCommandTest : public ::testing::Test {
protected:
    // Each run gets the test's home and the fixed now appended, and a limit of 180 seconds, since
    // the export reads the whole sample.
    test::ProgramResult cli(std::vector<std::string> arguments) {
        arguments.insert(arguments.end(), {"--home", home().string(), "--now", kNow});
        return test::runProgram(ZEFA_CLI_PROGRAM, arguments, {}, std::chrono::seconds(180));
    }
    fs::path home() const { return folder_.path() / "home"; }

private:
    test::TempFolder folder_;
};

// Every line of the file says what `race --json` says of its race: conditions, the investment,
// return, expected return and judgement of every bet type, and the finishers in order.
TEST_F(ExportCsvCommandTest, TheFileAgreesWithTheRaceDisplayOfTheWholeSample) {
    // The sample command fills the home first. --from 200001 reaches back before the sample, and
    // the progress on standard error must count 8 of 8 days.
    ASSERT_EQ(cli({"sample"}).exitCode, 0);
    const auto exported = cli({"export-csv", "--from", "200001", "--json"});
    ASSERT_EQ(exported.exitCode, 0) << exported.err;
    const json summary = json::parse(exported.out);
    EXPECT_EQ(summary["outcome"], "written");
    EXPECT_NE(exported.err.find("KenshoAll.csvを出力しました。"), std::string::npos);
    EXPECT_NE(exported.err.find("days 8/8"), std::string::npos) << "progress on standard error";

    const auto rows = csvRows(home() / "CSV" / "KenshoAll.csv");
    ASSERT_EQ(rows.front(), verificationCsvHeader());
    size_t row = 1;
    const std::vector<std::string> betTypes{"単勝", "複勝", "枠連", "馬連", "ワイド", "馬単", "３連複", "３連単"};
    // Rows are matched in order: days as the JSON summary lists them and races as race --json
    // lists them, so the file must keep that order.
    for (const std::string day : summary["days"]) {
        const auto shown = cli({"race", "--day", day, "--race", "all", "--json"});
        ASSERT_EQ(shown.exitCode, 0) << shown.err;
        for (const json& race : json::parse(shown.out)) {
            // A race with no win payout has no line in the file, so it is skipped without
            // advancing row.
            if (race["payouts"]["単勝"].empty()) continue;
            ASSERT_LT(row, rows.size()) << day;
            const auto& fields = rows[row++];
            // Fields 1 and 2 only label failures here; field 2 holds the race number, possibly
            // padded with spaces.
            const std::string where = day + " " + fields[1] + fields[2];
            EXPECT_EQ(fields[0], day);
            EXPECT_EQ(wholeNumber(fields[2]), race["race"].get<int>()) << where;
            EXPECT_EQ(fields[csvColumn(CsvRaceColumn::Position)], race["PositionPattern"]) << where;
            EXPECT_EQ(fields[csvColumn(CsvRaceColumn::Skipped)], race["MiokuriFlag"] == 1 ? "見送り" : "") << where;
            // The eliminated count sums KeshiFlag over all horses, while only horses with a finish
            // above 0 become finishers.
            int eliminated = 0;
            std::vector<std::pair<std::string, std::vector<std::string>>> finishers;
            for (const json& horse : race["horses"]) {
                eliminated += horse["KeshiFlag"] == 1;
                if (horse["finish"].get<int>() > 0) finishers.push_back(finisherGroup(horse));
            }
            EXPECT_EQ(wholeNumber(fields[csvColumn(CsvRaceColumn::Eliminated)]), eliminated) << where;
            // The eight bet types are walked in the file's column order and looked up in the JSON
            // by name.
            for (int type = 0; type < kCsvBetTypes; ++type) {
                const json& bets = race["bets"][betTypes[size_t(type)]];
                const auto field = [&](CsvBetColumn column) { return fields[size_t(csvColumn(type, column))]; };
                EXPECT_EQ(wholeNumber(field(CsvBetColumn::Investment)), bets["total"].get<long long>()) << where << type;
                EXPECT_EQ(wholeNumber(field(CsvBetColumn::Return)), bets["returned"].get<long long>()) << where << type;
                EXPECT_EQ(field(CsvBetColumn::Judgement), bets["level"]) << where << type;
                // With no expected return the field must be blank; otherwise its number must equal
                // the JSON value.
                if (bets["expected_return"].is_null())
                    EXPECT_EQ(field(CsvBetColumn::ExpectedReturnRate).find_first_not_of(' '), std::string::npos) << where;
                else
                    EXPECT_DOUBLE_EQ(std::stod(field(CsvBetColumn::ExpectedReturnRate)), bets["expected_return"].get<double>()) << where;
                // The return rate is returned over total as a percentage with one decimal, and
                // blank when nothing was invested; e.g. 1500 returned on 1000 gives " 150.0".
                const long long total = bets["total"];
                EXPECT_EQ(field(CsvBetColumn::ReturnRate),
                          total > 0 ? printed("%6.1f", double(bets["returned"].get<long long>()) / double(total) * 100) : "")
                    << where << type;
            }
            // Sorting by key puts finishers in finish order; the line must then hold exactly one
            // column group per finisher after the fixed columns.
            std::ranges::sort(finishers);
            ASSERT_EQ(fields.size(), size_t(kCsvFirstFinisherColumn) + finishers.size() * kCsvColumnsPerFinisher) << where;
            for (size_t f = 0; f < finishers.size(); ++f)
                for (int c = 0; c < kCsvColumnsPerFinisher; ++c)
                    EXPECT_EQ(fields[size_t(csvColumn(int(f), CsvFinisherColumn(c)))], finishers[f].second[size_t(c)]) << where << f;
        }
    }
    // Every line must have been matched by a race, and the summary's line count leaves out the
    // header.
    EXPECT_EQ(row, rows.size()) << "no line the races do not give";
    EXPECT_EQ(summary["lines"], rows.size() - 1);
}

// start runs first, so the home exists before the refused commands.
TEST_F(ExportCsvCommandTest, BadCommandLinesDoNothing) {
    ASSERT_EQ(cli({"start"}).exitCode, 0);
    // A missing --from, a month written with a dash, month 13 and 199712 are all usage errors with
    // exit code 2.
    for (const std::vector<std::string>& arguments :
         {std::vector<std::string>{"export-csv"}, {"export-csv", "--from", "2024-01"}, {"export-csv", "--from", "202413"},
          {"export-csv", "--from", "199712"}}) {
        const auto run = cli(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.back() << run.err;
    }
    // A name containing a slash is refused only once the job runs, with exit code 1, and
    // escape.csv must not appear in the home.
    const auto refused = cli({"export-csv", "--from", "202401", "--name", "../escape"});
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("出力ファイル名に「/」は使えません。"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(home() / "escape.csv"));
}

} // namespace
} // namespace zefa
