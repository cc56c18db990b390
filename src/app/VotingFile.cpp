/*
 * Builds the CSV vote file for the ZPC plug-in from one bet list and starts the plug-in with it.
 * `tohyoCSVBtnClick` checks, in order, the day, the race, that some row would be written, the
 * plug-in folder and the race date, then asks the user, saves the file under the plug-in's folder
 * and starts the plug-in on it. `votingLines` writes one line per voted row: race date, venue,
 * race number, bet word, "NORMAL", stake and the combination's numbers, each followed by a comma.
 * `zpc1Click` lets the user choose the plug-in folder kept in the settings.
 */
#include "app/VotingFile.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "jvdata/Cp932.h"
#include "jvdata/RaceRecord.h"
#include "jvdata/RecordView.h"
#include "store/WholeFile.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>

namespace zefa {
namespace {

// How one bet type appears in the file; the array below is indexed by BetType value, so its order
// must follow BetType.
struct VotingKind {
    std::string_view word;
    bool paddedNumbers; // "03-12"; bracket numbers are written without leading zero ("3-5")
};

// By BetType order.
constexpr std::array<VotingKind, 8> kVotingKinds{{
    {"TAN", true},     {"FUKU", true},   {"WAKU", false},    {"UMAFUKU", true},
    {"WIDE", true},    {"UMATAN", true}, {"SANFUKU", true},  {"SANTAN", true},
}};

constexpr std::string_view kVoteKind = "NORMAL";
constexpr size_t kDateDigits = 8; // yyyymmdd
constexpr std::string_view kLineEnd = "\r\n";

// The numbers of a ComboText stand at characters 1-2, 4-5 and 7-8.
constexpr int kComboNumberStride = 3;
// With stride 3 and width 2, number k is read at offset 1 + 3k: offsets 1, 4 and 7 for a
// three-number combination.
constexpr int kComboNumberWidth = 2;

constexpr std::string_view kFolderTitle = "ZPC投票プラグイン２フォルダの指定";

const VotingKind& votingKind(BetType type) { return kVotingKinds[size_t(type)]; }

// Field 7: the numbers of the combination joined by "-".
std::string votingCombination(BetType type, std::string_view comboText) {
    // betTypeRow(type).size says how many numbers the combination has; a single-number bet gives
    // no "-" at all.
    std::string text;
    for (int k = 0; k < betTypeRow(type).size; ++k) {
        const long long number = fieldNumber(fieldOf(comboText, {1 + k * kComboNumberStride, kComboNumberWidth}));
        char digits[24];
        // A padded kind writes 3 as "03" and 12 as "12"; WAKU writes "3", so bracket 3 with
        // bracket 5 gives "3-5".
        std::snprintf(digits, sizeof digits, votingKind(type).paddedNumbers ? "%02lld" : "%lld", number);
        if (k > 0) text += '-';
        text += digits;
    }
    return text;
}

void refuse(Session& session, std::string_view message) {
    session.port.beep();
    session.port.information(message);
}

// The slot must be non-negative, inside the race list and below kRaceSlots before it can index
// either.
bool raceSelected(const Session& session) {
    return session.selectedRaceSlot >= 0 && size_t(session.selectedRaceSlot) < session.raceList.size() &&
           session.selectedRaceSlot < kRaceSlots;
}

// Data rows are numbered from 1 to dataRows() inclusive.
bool anyVotedRow(const BetList& list) {
    for (int row = 1; row <= list.dataRows(); ++row)
        if (votedRow(list, row)) return true;
    return false;
}

// Read afresh on each call, so an edit of the settings file is seen; a missing key reads as the
// empty default, which the callers treat as no folder.
std::string plugInFolderText(const Session& session) {
    return std::string(trimmed(session.settings.readString(Setting::DirZPCTohyo2)));
}

} // namespace

std::string_view votingWord(BetType type) { return votingKind(type).word; }

// A row counts only with combination, odds and stake all filled and the row not struck.
bool votedRow(const BetList& list, int row) {
    return !blankCell(list.cell(row, BetColumn::Combination)) && !blankCell(list.cell(row, BetColumn::Odds)) &&
           !blankCell(list.cell(row, BetColumn::Stake)) && !list.struck(row);
}

std::vector<std::string> votingLines(const BetList& list, BetType type, std::string_view raceRecord) {
    // Built once and shared by every line of the list.
    std::string head; // fields 1 to 5, the same on every line
    for (const Field field : {RaceRecordView::RaceDate, RaceRecordView::VenueCode, RaceRecordView::RaceNumber}) {
        head += fieldOf(raceRecord, field);
        head += ',';
    }
    head += votingWord(type);
    head += ',';
    head += kVoteKind;
    head += ',';

    std::vector<std::string> lines;
    for (int row = 1; row <= list.dataRows(); ++row) {
        if (!votedRow(list, row)) continue;
        // A line reads "<date>,<venue>,<race>,TAN,NORMAL,1000,03," for a TAN stake of 1000 on
        // horse 3, ending with a comma.
        lines.push_back(head + std::string(trimmed(list.cell(row, BetColumn::Stake))) + ',' +
                        votingCombination(type, list.cell(row, BetColumn::Combination)) + ',');
    }
    return lines;
}

// Requires exactly eight digits and drops the first two: yyyymmdd gives "yymmdd.csv".
std::optional<std::string> votingFileName(std::string_view raceRecord) {
    const std::string_view date = fieldOf(raceRecord, RaceRecordView::RaceDate);
    if (date.size() != kDateDigits || date.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
    return std::string(date.substr(2)) + ".csv";
}

void tohyoCSVBtnClick(Session& session, BetType type) {
    if (trimmed(session.selectedDay).empty()) return refuse(session, "開催日ﾃﾞｰﾀを読み込んでください。");
    if (!raceSelected(session)) return refuse(session, "レースデータを読み込んでください。");
    // Counts the rows that would be written: a struck row may keep an old stake when the amount
    // is below 100 yen, and an empty file must not reach the plug-in.
    const BetList& list = session.betLists[size_t(type)];
    if (!anyVotedRow(list)) return refuse(session, "買い目が作成されていません。");
    if (plugInFolderText(session).empty())
        return refuse(session, "「ZPC投票プラグイン２」が正常にインストールされていません。再インストールしてください。");

    // Safe to index here, since raceSelected has already checked the slot.
    const std::string_view race = session.store.slot(session.selectedRaceSlot).race;
    const auto fileName = votingFileName(race);
    if (!fileName)
        return refuse(session, "レースの日付「" + toUtf8(fieldOf(race, RaceRecordView::RaceDate)) +
                                   "」が数字8桁ではないので、投票ファイルを作れません。");
    // Every line, the last included, ends in CR LF.
    std::string text;
    for (const std::string& line : votingLines(list, type, race)) text += line + std::string(kLineEnd);

    // A No answer returns before any file is written.
    if (!session.port.confirm("[" + session.raceList[size_t(session.selectedRaceSlot)] + ":" +
                              std::string(betTypeRow(type).name) + "]に投票します。実行してよろしいですか？"))
        return;
    // The folder setting is read again here, after the confirmation.
    const std::filesystem::path csv =
        std::filesystem::path(plugInFolderText(session)) / kPlugInKaimeFolder / *fileName;
    saveFileWhole(csv, text);

    const std::filesystem::path folder = plugInFolderText(session);
    // The plug-in starts in its own folder with the file's path as its one argument; if it cannot
    // start, the saved file stays where it is.
    if (!session.port.startProgram(folder / kPlugInProgram, csv.string(), folder))
        refuse(session, "投票プラグイン２の呼び出しでエラーが発生しました。\r\n"
                        "投票プラグイン２が正しくインストールされているか確認してください。");
}

void zpc1Click(Session& session) {
    const std::string stored = plugInFolderText(session);
    // Starts from the stored folder, or from the program folder when none is stored; a cancelled
    // choice writes nothing.
    const std::filesystem::path start = stored.empty() ? session.folder.root() : std::filesystem::path(stored);
    if (const auto chosen = session.port.chooseFolder(kFolderTitle, start))
        session.settings.writeString(Setting::DirZPCTohyo2, chosen->string());
}

} // namespace zefa
