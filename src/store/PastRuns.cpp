/*
 * Builds archive paths for past runs and stores SE and RA lines in them. Paths are built only from
 * record fields that pass a character check. Lines not newer than the year limit are dropped
 * before any file is touched. Each store creates the folders, then merges the normalised line by
 * the past-run file rule.
 */
#include "store/PastRuns.h"

#include "jvdata/RecordView.h"
#include "jvdata/RaceRecord.h"
#include "store/StoredLines.h"

#include <algorithm>
#include <cstdio>

namespace zefa {
namespace {

constexpr Field kRegistrationNumber{31, 10};
constexpr int kYearsKept = 15;

// True only when the text has exactly `length` characters and each one passes `allowed`.
bool made(std::string_view text, size_t length, bool (*allowed)(unsigned char)) {
    return text.size() == length && std::all_of(text.begin(), text.end(), [&](char c) { return allowed(static_cast<unsigned char>(c)); });
}

bool digit(unsigned char c) { return c >= '0' && c <= '9'; }
bool letterOrDigit(unsigned char c) { return digit(c) || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// root/archive/subfolder/name as text.
std::string inArchive(const ProgramFolder& folder, std::string_view archive, std::string_view subfolder,
                      std::string_view name) {
    return joinedPathText(joinedPathText(joinedPathText(folder.root().native(), archive), subfolder), name);
}

void store(const std::filesystem::path& file, std::string_view line) {
    std::filesystem::create_directories(file.parent_path());
    updateStoredFile(file, normalised(line), kPastRunFileRule);
}

} // namespace

std::string pastYearLimit(const DateTime& today) {
    char year[8];
    // Example: year 2024 gives "2009"; %04d pads a small year to four digits.
    std::snprintf(year, sizeof year, "%04d", today.year - kYearsKept);
    return year;
}

std::optional<std::string> seiFileText(const ProgramFolder& folder, std::string_view registrationNumber) {
    // Only ten letters or digits pass, so no separator or dot taken from a record reaches the
    // path.
    if (!made(registrationNumber, 10, letterOrDigit)) return std::nullopt;
    return inArchive(folder, folder::Sei, registrationNumber.substr(0, 4), std::string(registrationNumber) + ".jvSEI");
}

std::optional<std::filesystem::path> seiFile(const ProgramFolder& folder, std::string_view registrationNumber) {
    auto text = seiFileText(folder, registrationNumber);
    if (!text) return std::nullopt;
    return std::filesystem::path(std::move(*text));
}

std::optional<std::filesystem::path> seirFile(const ProgramFolder& folder, std::string_view date, std::string_view venueCode) {
    if (!made(date, 8, digit) || !made(venueCode, 2, letterOrDigit)) return std::nullopt;
    return inArchive(folder, folder::Seir, date.substr(0, 4), std::string(date) + std::string(venueCode) + ".jvSERA");
}

bool storePastRun(const ProgramFolder& folder, std::string_view seLine, std::string_view yearLimit) {
    const std::string_view number = fieldOf(seLine, kRegistrationNumber);
    // Both are compared as text, so a number starting "2009" is dropped against the limit "2009",
    // and one starting "2010" is kept.
    if (number.substr(0, 4) <= yearLimit) return false;
    const auto file = seiFile(folder, number);
    if (!file) return false;
    store(*file, seLine);
    return true;
}

bool storePastRace(const ProgramFolder& folder, std::string_view raLine, std::string_view yearLimit) {
    // The year is compared as text too; a year equal to the limit is not kept.
    if (fieldOf(raLine, RaceRecordView::Year) <= yearLimit) return false;
    const auto file = seirFile(folder, fieldOf(raLine, RaceRecordView::RaceDate), fieldOf(raLine, RaceRecordView::VenueCode));
    if (!file) return false;
    store(*file, raLine);
    return true;
}

} // namespace zefa
