/*
 * Builds the index table of a race. indexTable makes one row per registered runner through
 * indexRow, which fills each cell's text and paint from the runner's SE record and the
 * RaceAnalysis arrays. sortIndexTable reorders rows by the texts of two columns chosen from
 * kIndexSorts. indexTableCopyText flattens the header labels, the caption rows and all table rows
 * into tab-separated text with CR LF line ends.
 */
#include "display/IndexTable.h"

#include "display/DisplayColours.h"
#include "jvdata/Cp932.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/SeRecord.h"

#include <algorithm>
#include <cstdio>

namespace zefa {

const std::array<IndexCaption, kIndexColumns> kIndexCaptions{{
    {"枠", "番"},     {"馬", "番"},     {"馬名", ""},     {"前走", ""},      {"前走2", ""},    {"前走3", ""},
    {"前走4", ""},    {"前走5", ""},    {"展開", " 値"},  {"順", "位"},      {"単ｵｽﾞ", " 朝"}, {"順", "位"},
    {"複ｵｽﾞ", "朝/小"}, {"順", "位"}, {"単複", " 差"},  {"判定", "　"},    {"単ｵｽﾞ", "最新"}, {"順", "位"},
    {"軸馬", " CK"},  {"ﾋﾓ馬", " CK"}, {"", ""},        {"", ""},          {"着", "順"},     {"人", "気"},
}};

namespace {

constexpr int kFirstPastRunColumn = 3;
constexpr int kTenkaiValueColumn = 8, kTenkaiRankColumn = 9;
constexpr int kAsaTanColumn = 10, kAsaFukColumn = 12, kRankGapColumn = 14, kMarkColumn = 15;
constexpr int kTanColumn = 16, kJikuColumn = 18, kHimoColumn = 19, kFinishColumn = 22, kPopularityColumn = 23;
// A rest of 61 days or more before a past run sets that cell's restLine flag.
constexpr int kLongRestDays = 61;
constexpr std::string_view kUnranked = "　";
constexpr std::string_view kMarked = "ν";
constexpr std::string_view kCrLf = "\r\n";

// The background of a development class 1..3.
constexpr std::array<Rgb, 4> kTenkaiClassColours{colour::kWhite, colour::kMagenta, colour::kYellow, colour::kCyan};

// The format must take exactly one double; the result is cut to 31 characters.
std::string decimal(double value, const char* format) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// A rank column: bold and rank-coloured on white; blank (a full-width blank) when unranked.
void putRank(IndexCell& cell, int rank, bool shown) {
    // An unranked cell gets a full-width blank, and rankColour(0) makes it black.
    cell.text = shown ? rightAligned(rank, 2) : std::string(kUnranked);
    cell.bold = true;
    cell.colour = rankColour(shown ? rank : 0);
    cell.background = colour::kWhite;
}

// "③④ 5": third and fourth corner positions and the finishing position; empty without the run.
std::string pastRunSummary(std::string_view run) {
    // A blank year field means no run; otherwise the circled third and fourth corner positions are
    // followed by the padded finish, converted to UTF-8.
    if (trimmed(fieldOf(run, SeRecord::Year)).empty()) return {};
    const SeRecord record(run);
    return toUtf8(circledNumber(record.field(SeRecord::Corners.field(3, SeRecord::CornerPosition))) +
                  circledNumber(record.field(SeRecord::Corners.field(4, SeRecord::CornerPosition))) +
                  paddedNumber(record.field(SeRecord::FinishPosition)));
}

IndexRow indexRow(const RaceSlotRecords& slot, const RaceAnalysis& a, int runner) {
    const SeRecord se(slot.runners[size_t(runner)]);
    const size_t h = size_t(runner + 1);
    IndexRow row;
    for (IndexCell& cell : row) {
        // A KeshiFlag of 1 greys every cell first. Cells set later through aggregate assignment or
        // putRank replace that grey with their own background.
        cell.background = a.KeshiFlag[h] == 1 ? colour::kSilver : colour::kWhite;
        cell.colour = colour::kBlack;
    }
    const int bracket = int(se.number(SeRecord::Bracket));
    // Assigning a whole cell drops the silver background set above.
    row[0] = {rightAligned(bracket, 2), bracketColour(bracket), bracketTextColour(bracket)};
    row[1] = {rightAligned(se.horseNumber(), 2), colour::kInfoTip, colour::kBlack};
    row[kIndexNameColumn].text = toUtf8(se.field(SeRecord::HorseName));
    row[kIndexNameColumn].alignLeft = true;

    for (int k = 1; k <= kPastRuns; ++k) {
        IndexCell& cell = row[size_t(kFirstPastRunColumn + k - 1)];
        cell.text = pastRunSummary(slot.pastRuns[size_t(runner)][size_t(k - 1)]);
        cell.restLine = a.RestDays[h][size_t(k)] >= kLongRestDays;
    }

    // A TenkaiRank of 1 or more shows the value, e.g. 3.456 as " 3.46"; otherwise the value cell
    // stays empty.
    const bool developed = a.TenkaiRank[h] >= 1;
    if (developed) row[kTenkaiValueColumn].text = decimal(a.TenkaiValue[h], "%5.2f");
    putRank(row[kTenkaiRankColumn], a.TenkaiRank[h], developed);
    // Set after putRank, which had made it white; classes outside 0..3 are clamped, so negatives
    // give white and larger values cyan.
    row[kTenkaiRankColumn].background = kTenkaiClassColours[size_t(std::clamp(a.TenkaiClass[h], 0, 3))];

    // One gate covers all the morning columns: without a morning win rank, the place odds, rank
    // gap and mark stay empty and both ranks are blank.
    const bool morning = a.AsaTanNinki[h] >= 1;
    if (morning) {
        row[kAsaTanColumn].text = decimal(a.AsaTanOdds[h], "%5.1f");
        row[kAsaFukColumn].text = decimal(a.AsaFukOdds[h], "%5.1f");
        row[kRankGapColumn].text = rightAligned(a.AsaRankGap[h], 3);
        row[kMarkColumn].text = a.HyokaMark[h];
    }
    // Each rank column sits right after its odds column.
    putRank(row[kAsaTanColumn + 1], a.AsaTanNinki[h], morning);
    putRank(row[kAsaFukColumn + 1], a.AsaFukNinki[h], morning);

    const bool latest = a.TanNinki[h] >= 1;
    if (latest) row[kTanColumn].text = decimal(a.TanOdds[h], "%5.1f");
    putRank(row[kTanColumn + 1], a.TanNinki[h], latest);

    if (a.JikuFlag[h] == 1) row[kJikuColumn].text = kMarked;
    if (a.HimoFlag[h] == 1) row[kHimoColumn].text = kMarked;

    const int finish = int(se.number(SeRecord::FinishPosition));
    const int popularity = int(se.number(SeRecord::WinPopularity));
    // Finish and popularity are ranked only when above 0. The light cyan background is set after
    // putRank so that it wins.
    putRank(row[kFinishColumn], finish, finish > 0);
    putRank(row[kPopularityColumn], popularity, popularity > 0);
    row[kFinishColumn].background = row[kPopularityColumn].background = colour::kLightCyan;
    return row;
}

} // namespace

IndexTable indexTable(const RaceSlotRecords& slot, const RaceAnalysis& analysis) {
    IndexTable table;
    for (int runner = 0; runner < slot.registeredRunners(); ++runner) table.rows.push_back(indexRow(slot, analysis, runner));
    return table;
}

void sortIndexTable(IndexTable& table, IndexSort sort) {
    const IndexSortRow& by = kIndexSorts[size_t(sort)];
    // stable_sort keeps the current order for equal keys. Texts compare as bytes, so " 9" sorts
    // before "10", and a full-width blank (bytes E3 80 80 in UTF-8) sorts after any ranked text.
    std::stable_sort(table.rows.begin(), table.rows.end(), [&](const IndexRow& x, const IndexRow& y) {
        const auto key = [&](const IndexRow& row) {
            return std::pair<std::string_view, std::string_view>(row[size_t(by.keyColumn)].text,
                                                                 row[size_t(by.secondColumn)].text);
        };
        return key(x) < key(y);
    });
}

std::string indexTableCopyText(const RaceHeader& header, const IndexTable& table) {
    // The four header labels come first, each ending in CR LF.
    std::string text = header.Label1 + std::string(kCrLf) + header.Label2 + std::string(kCrLf) + header.Label3 +
                       std::string(kCrLf) + header.Label4 + std::string(kCrLf);
    const auto line = [&](auto cellText) {
        for (int c = 0; c < kIndexColumns; ++c) {
            if (c > 0) text += '\t';
            text += cellText(c);
        }
        text += kCrLf;
    };
    // The caption row joins each column's upper and lower caption with nothing between them.
    line([](int c) { return std::string(kIndexCaptions[size_t(c)].upper) + std::string(kIndexCaptions[size_t(c)].lower); });
    for (const IndexRow& row : table.rows) line([&](int c) { return row[size_t(c)].text; });
    return text;
}

} // namespace zefa
