/*
 * Checks one JV-Data record and decides which stored files it updates and how. routeRecord rejects
 * malformed records with a user-facing problem text, turns the rest into a stored line and
 * dispatches on the kind to routeRace, routeRunner, routeOdds or a master file, each adding
 * destinations with an update rule and any folders to make. storeRoutedRecord then applies those
 * to a sink, and storedRecordLabel turns a destination into the progress text the import window
 * shows.
 */
#include "acquire/ImportRouting.h"

#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "jvdata/KsChRecords.h"
#include "jvdata/UmRecord.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/TextCompare.h"
#include "jvdata/VenueTables.h"
#include "store/DayFileSet.h"
#include "store/MasterFiles.h"
#include "store/MasterLines.h"
#include "store/PastRuns.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace zefa {
namespace {

using View = RaceRecordView;

// The window is measured by subtracting from the yyyymmdd number itself, not by calendar days.
constexpr int kWindowDays = 10; // the window of ten on the number yyyymmdd
constexpr Field kRaceMeetingAndDay{22, 4};
constexpr Field kSeHorseId = SeRecord::HorseId;
constexpr Field kSeHorseYear{31, 4};
constexpr char kDayKinds[] = {kCategoryLocalRace, kCategoryOverseasRace};

bool digits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool lettersOrDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    });
}

// Records of these two categories go to past-race and past-run files instead of the day files.
bool isPastKind(char kind) { return kind == kDayKinds[0] || kind == kDayKinds[1]; }

// True when none of the eight bytes is CR, LF or above 0x7F: the plain ASCII of most fields.
bool plainAscii(std::uint64_t eight) {
    // hasByte uses the zero-byte test: XOR with the byte in every lane makes matching bytes zero,
    // and (x - ones) & ~x & highs is nonzero exactly when some lane is zero.
    constexpr std::uint64_t kOnes = 0x0101010101010101ULL, kHighs = 0x8080808080808080ULL;
    const auto hasByte = [](std::uint64_t w, std::uint64_t byte) { const std::uint64_t x = w ^ (kOnes * byte); return ((x - kOnes) & ~x & kHighs) != 0; };
    // The high-bit check rejects any byte above 0x7F before CR and LF are looked for.
    return (eight & kHighs) == 0 && !hasByte(eight, '\r') && !hasByte(eight, '\n');
}

// Single bytes, or a lead byte followed by a trail byte; never CR or LF inside the line.
bool wellFormedCp932(std::string_view line) {
    for (size_t i = 0; i < line.size(); ++i) {
        // Eight plain bytes at a time where they are: records are mostly digits and blanks.
        while (i + 8 <= line.size()) {
            std::uint64_t eight;
            std::memcpy(&eight, line.data() + i, 8);
            if (!plainAscii(eight)) break;
            i += 8;
        }
        // Reached when the fast path consumed the whole line.
        if (i == line.size()) break;
        const auto byte = static_cast<unsigned char>(line[i]);
        if (byte == '\r' || byte == '\n') return false;
        if (!isCp932LeadByte(byte)) {
            // Single bytes other than 0x80, 0xA0 and 0xFD to 0xFF are accepted, half-width kana
            // among them.
            if (byte == 0x80 || byte == 0xA0 || byte >= 0xFD) return false;
            continue;
        }
        // A lead byte as the last byte of the line has no trail and fails.
        if (++i == line.size()) return false;
        const auto trail = static_cast<unsigned char>(line[i]);
        // Trail bytes must lie in 0x40 to 0xFC, excluding 0x7F.
        if (trail < 0x40 || trail == 0x7F || trail > 0xFC) return false;
    }
    return true;
}

// Every kind except the three master kinds is checked for race key fields.
bool isRaceLevel(RecordKind kind) { return kind != RecordKind::UM && kind != RecordKind::KS && kind != RecordKind::CH; }

// Why a record of a kind the import stores cannot be stored; empty when it can.
std::string problemOf(std::string_view record, RecordKind kind) {
    const std::string id(recordKindRow(kind).id);
    // The length includes the closing CRLF, which the next check requires; only the first problem
    // found is returned.
    if (record.size() != size_t(recordLength(kind)))
        return id + "レコードの長さが" + std::to_string(record.size()) + "バイトです（" + std::to_string(recordLength(kind)) +
               "バイトのはずです）";
    if (!record.ends_with("\r\n") || !wellFormedCp932(record.substr(0, record.size() - 2)))
        return id + "レコードがシフトJISのテキストではありません";
    if (isRaceLevel(kind)) {
        if (!digits(fieldOf(record, View::RaceDate))) return id + "レコードの開催年月日が数字ではありません";
        if (!lettersOrDigits(fieldOf(record, View::VenueCode))) return id + "レコードの競馬場コードが英数字ではありません";
        if (!digits(fieldOf(record, kRaceMeetingAndDay)) || !digits(fieldOf(record, View::RaceNumber)))
            return id + "レコードの開催回・日目・レース番号が数字ではありません";
        // Race numbers above the grid's race count are rejected outright instead of being routed.
        if (fieldNumber(fieldOf(record, View::RaceNumber)) > kGridRaces) return id + "レコードのレース番号が範囲外です";
    }
    if (kind == RecordKind::SE) {
        if (!digits(fieldOf(record, SeRecord::HorseNumber))) return "SEレコードの馬番が数字ではありません";
        if (!lettersOrDigits(fieldOf(record, kSeHorseId))) return "SEレコードの血統登録番号が英数字ではありません";
    }
    if (kind == RecordKind::UM && !lettersOrDigits(fieldOf(record, kHorseMasterKey))) return "UMレコードの血統登録番号が英数字ではありません";
    if ((kind == RecordKind::KS || kind == RecordKind::CH) && !lettersOrDigits(fieldOf(record, kPersonMasterKey)))
        return id + "レコードのコードが英数字ではありません";
    return {};
}

// The DayBaseName of the record's race date (digits already checked).
std::string dayNameOf(std::string_view line) {
    // Example: a race date of "20240106" gives "2024年01月06日".
    const std::string_view date = fieldOf(line, View::RaceDate);
    return std::string(date.substr(0, 4)) + "年" + std::string(date.substr(4, 2)) + "月" + std::string(date.substr(6, 2)) + "日";
}

std::filesystem::path dayFile(const ProgramFolder& folder, std::string_view line, std::string_view extension) {
    return folder.data() / (dayNameOf(line) + std::string(extension));
}

bool inWindow(std::string_view line, const ImportRules& rules) {
    // Example: fromDay 20240105 gives a limit of 20240095, so 20240101 is in the window and
    // 20231231 is not.
    return fieldNumber(fieldOf(line, View::RaceDate)) >= rules.fromDay - kWindowDays;
}

LineUpdate keyed(const UpdateRule& rule) { return {LineUpdate::Kind::Keyed, rule, {}}; }
LineUpdate master(Field key) { return {LineUpdate::Kind::Master, {}, key}; }

void routeRace(std::string_view line, char kind, int race, const ProgramFolder& folder, const ImportRules& rules, RoutedRecord& out) {
    // Races of other categories go to the day's race file only inside the window, with a race
    // number and a runner count from one to the grid's horse count.
    if (!isPastKind(kind)) {
        const long long runners = fieldNumber(fieldOf(line, RaRecord::RegisteredRunners));
        if (inWindow(line, rules) && race > 0 && runners >= 1 && runners <= kGridHorses)
            out.destinations.push_back({ImportRow::Race, dayFile(folder, line, ".jvRA"), normalised(line), keyed(kRaceFileRule)});
        return;
    }
    // Years are four-digit strings, so string order is numeric order; a year at or before the
    // limit is not stored.
    if (fieldOf(line, View::Year) <= std::string_view(rules.pastYearLimit)) return;
    const auto file = seirFile(folder, fieldOf(line, View::RaceDate), fieldOf(line, View::VenueCode));
    // With no past-race file for the date and venue, the record gets no destination and the caller
    // counts it as ignored.
    if (!file) return;
    out.folders.push_back(file->parent_path());
    out.destinations.push_back({ImportRow::PastRace, *file, normalised(line), keyed(kPastRunFileRule)});
}

void routeRunner(std::string_view line, char kind, int race, const ProgramFolder& folder, const ImportRules& rules, RoutedRecord& out) {
    const long long horse = fieldNumber(fieldOf(line, SeRecord::HorseNumber));
    // A runner goes to the day's runner file for its venue only with a race number, a horse number
    // within the grid, a category other than the past kinds and a date inside the window.
    if (race > 0 && horse >= 1 && horse <= kGridHorses && !isPastKind(kind) && inWindow(line, rules)) {
        const DayFileSet day(folder, dayNameOf(line));
        out.destinations.push_back({ImportRow::Runner, day.runnerFile(fieldOf(line, View::VenueCode)), std::string(line),
                                    {LineUpdate::Kind::RunnerSlot, {}, {}}});
    }
    if (fieldOf(line, kSeHorseYear) <= std::string_view(rules.pastYearLimit)) return;
    const auto file = seiFile(folder, fieldOf(line, kSeHorseId));
    if (!file) return;
    // The horse's year folder is made for any runner of a recent year, whatever the record's kind.
    out.folders.push_back(file->parent_path());
    // Only final-result and past categories add the past-run line; other categories only make the
    // folder.
    if (kind == kCategoryFinalResults || isPastKind(kind))
        out.destinations.push_back({ImportRow::PastRun, *file, normalised(line), keyed(kPastRunFileRule)});
}

void routeOdds(std::string_view line, RecordKind kind, char category, int race, const ProgramFolder& folder,
               const ImportRules& rules, RoutedRecord& out) {
    // Odds are stored only when asked for, not for deleted or cancelled categories, and never for
    // race number zero.
    if (!rules.withOdds || category == kCategoryDeleted || category == kCategoryCancelled || race <= 0) return;
    const std::string extension = ".jv" + std::string(recordKindRow(kind).id);
    out.destinations.push_back({ImportRow::Odds, dayFile(folder, line, extension), normalised(line), keyed(kRaceFileRule)});
}

// A CP932 piece of a label in UTF-8; bytes iconv cannot convert become "?".
std::string labelText(std::string_view cp932) {
    try {
        return toUtf8(cp932);
    } catch (const Error&) {
        // One '?' per input byte, so the piece keeps its byte count.
        return std::string(cp932.size(), '?');
    }
}

constexpr std::string_view kOddsLabels[] = {"単勝確定ｵｯｽﾞ:", "馬連確定ｵｯｽﾞ:", "ﾜｲﾄﾞ確定ｵｯｽﾞ:",
                                            "馬単確定ｵｯｽﾞ:", "3連複確定ｵｯｽﾞ:", "3連単確定ｵｯｽﾞ:"};

} // namespace

RoutedRecord routeRecord(std::string_view record, const ProgramFolder& folder, const ImportRules& rules) {
    RoutedRecord out;
    out.kind = recordKindOf(record);
    // Unknown kinds and TC come back with no kind, no problem and no destinations.
    if (!out.kind || *out.kind == RecordKind::TC) {
        out.kind.reset();
        return out;
    }
    out.problem = problemOf(record, *out.kind);
    if (!out.problem.empty()) return out;

    const std::string line = storedLineOf(record);
    // Field positions are one-based, hence the minus one.
    const char category = line[size_t(View::DataCategory.position - 1)];
    const int race = int(fieldNumber(fieldOf(line, View::RaceNumber)));
    switch (*out.kind) {
    case RecordKind::RA: routeRace(line, category, race, folder, rules, out); break;
    case RecordKind::SE: routeRunner(line, category, race, folder, rules, out); break;
    case RecordKind::HR:
        if (inWindow(line, rules) && race > 0)
            out.destinations.push_back({ImportRow::Payout, dayFile(folder, line, ".jvHR"), normalised(line), keyed(kPayoutFileRule)});
        break;
    case RecordKind::O1: case RecordKind::O2: case RecordKind::O3: case RecordKind::O4: case RecordKind::O5: case RecordKind::O6:
        routeOdds(line, *out.kind, category, race, folder, rules, out);
        break;
    case RecordKind::UM:
        out.destinations.push_back({ImportRow::HorseMaster, *horseMasterFile(folder, fieldOf(line, kHorseMasterKey)), line, master(kHorseMasterKey)});
        break;
    case RecordKind::KS:
        out.destinations.push_back({ImportRow::JockeyMaster, *jockeyMasterFile(folder, fieldOf(line, kPersonMasterKey)), line, master(kPersonMasterKey)});
        break;
    case RecordKind::CH:
        out.destinations.push_back({ImportRow::TrainerMaster, *trainerMasterFile(folder, fieldOf(line, kPersonMasterKey)), line, master(kPersonMasterKey)});
        break;
    default: break;
    }
    return out;
}

// Folders are made before any update, so files inside them can be written.
void storeRoutedRecord(RoutedRecord& routed, StoredFileSink& files) {
    for (const auto& folder : routed.folders) files.makeFolder(folder);
    for (auto& destination : routed.destinations) files.update(destination.file, destination.line, destination.how);
}

std::string storedRecordLabel(const ImportDestination& stored) {
    const std::string_view line = stored.line;
    const std::string venue = labelText(venueName(fieldOf(line, View::VenueCode), 2));
    const std::string race = std::string(fieldOf(line, View::RaceNumber)) + "R";
    const auto horse = [&] {
        return labelText(circledNumber(fieldOf(line, SeRecord::HorseNumber))) + labelText(fieldOf(line, SeRecord::HorseName));
    };
    switch (stored.row) {
    case ImportRow::Race:
    case ImportRow::PastRace: return "開催:" + dayNameOf(line) + venue + race;
    case ImportRow::Runner: return "馬毎:" + venue + race + "/" + horse();
    case ImportRow::PastRun: {
        const std::string_view date = fieldOf(line, View::RaceDate);
        return "過去走:" + std::string(date.substr(0, 4)) + "/" + std::string(date.substr(4, 2)) + "/" +
               std::string(date.substr(6, 2)) + venue + race + "/" + horse();
    }
    case ImportRow::Payout: return "払戻:" + dayNameOf(line) + venue + race;
    case ImportRow::Odds: {
        // The second character of the kind id picks the label: '1' to '6' give the six entries,
        // and any other character clamps to the last.
        const size_t digit = size_t(line[1] - '1');
        return std::string(kOddsLabels[std::min(digit, std::size(kOddsLabels) - 1)]) + race + "/" + stored.file.filename().string();
    }
    case ImportRow::HorseMaster: return "競走馬ﾏｽﾀ:" + std::string(fieldOf(line, kHorseMasterKey)) + labelText(fieldOf(line, UmRecord::HorseName));
    case ImportRow::JockeyMaster: return "騎手ﾏｽﾀ:" + std::string(fieldOf(line, kPersonMasterKey)) + labelText(fieldOf(line, KsRecord::JockeyName));
    case ImportRow::TrainerMaster: return "調教師ﾏｽﾀ:" + std::string(fieldOf(line, kPersonMasterKey)) + labelText(fieldOf(line, ChRecord::TrainerName));
    }
    return {};
}

} // namespace zefa
