#pragma once

#include "jvdata/RecordKind.h"
#include "store/ProgramFolder.h"
#include "store/StoredFileSink.h"

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// Where the accumulated import puts each record it reads.

// What holds for one import.
struct ImportRules {
    int fromDay = 0;           // ImportFromDay: the first eight digits of the from-date as yyyymmdd
    std::string pastYearLimit; // PastYearLimit: the current year minus 15, four characters
    bool withOdds = false;     // CheckBox1: final odds are stored too
};

// The rows of the routing table, and the master files the import also fills.
enum class ImportRow { Race, PastRace, Runner, PastRun, Payout, Odds, HorseMaster, JockeyMaster, TrainerMaster };
inline constexpr size_t kImportRowCount = 9;
inline constexpr std::array<std::string_view, kImportRowCount> kImportRowNames{
    "races", "past_races", "runners", "past_runs", "payouts", "odds", "horse_masters", "jockey_masters", "trainer_masters"};

// One file update a record makes.
struct ImportDestination {
    ImportRow row;
    std::filesystem::path file;
    std::string line;
    LineUpdate how;
};

// What one record does.
struct RoutedRecord {
    std::optional<RecordKind> kind;       // nullopt: a record id the program does not use
    std::string problem;                  // why the record cannot be stored (UTF-8); empty when it can
    std::vector<std::filesystem::path> folders; // made even when no file goes into them
    std::vector<ImportDestination> destinations; // in the order they apply
};

// Routes a record as JVRead gives it (CP932 with its CR LF): a record of a kind the import stores
// that is malformed (wrong length, not CP932, a date or code that is not digits, a race number
// beyond 12) gets a problem and no destination.
RoutedRecord routeRecord(std::string_view record, const ProgramFolder& folder, const ImportRules& rules);

// Makes the record's folders and applies its updates.
void storeRoutedRecord(RoutedRecord& routed, StoredFileSink& files);

// The MkDataLabel text (CP932) of a destination just stored.
std::string storedRecordLabel(const ImportDestination& stored);

} // namespace zefa
