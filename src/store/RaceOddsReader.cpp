/*
 * Finds a race's record in each odds file. records() reads each file at its first use and
 * remembers whether it was read, missing or failed. readRace scans the files in kOddsFiles order
 * and writes each match into the slot. The match goes in as a reference into the store's held
 * bytes, or as a copy when no store was given.
 */
#include "store/RaceOddsReader.h"

#include "jvdata/Error.h"
#include "jvdata/RaceRecord.h"
#include "store/RecordFile.h"


namespace zefa {

DayOddsFiles::DayOddsFiles(const DayFileSet& files) : files_(files) {}

DayOddsFiles::DayOddsFiles(const DayFileSet& files, RaceDayStore& store) : files_(files), store_(&store) {}

const RecordBytes* DayOddsFiles::records(size_t file) {
    Loaded& loaded = loaded_[file];
    if (!loaded.read) {
        // The file is marked read before reading, so a thrown error is stored and the read is not
        // tried again.
        loaded.read = true;
        const DayFileRow& row = dayFileRow(kOddsFiles[file]);
        try {
            const std::string path = files_.file(row.file);
            if (store_) {
                if (auto read = readRecordBytes(path, row.kind, store_->spares())) loaded.records = &store_->hold(std::move(*read));
            } else if (auto read = readRecordBytes(path, row.kind)) {
                loaded.records = &loaded.own.emplace(std::move(*read));
            }
            if (loaded.records && !firstNonCp932_) firstNonCp932_ = firstNonCp932Record(*loaded.records, path);
        } catch (const Error& error) {
            loaded.error = error.what();
        }
    }
    // The stored error is thrown again at every later use, so each slot sees the same failure.
    if (!loaded.error.empty()) throw Error(loaded.error);
    return loaded.records;
}

void DayOddsFiles::readRace(RaceSlotRecords& slot) {
    const std::string_view raceNumber = fieldOf(slot.race, RaceRecordView::RaceNumber);
    if (fieldNumber(raceNumber) < 1) return;
    const std::string_view venueCode = fieldOf(slot.race, RaceRecordView::VenueCode);
    std::array<std::optional<std::string_view>, kOddsFileCount> found;
    // Every file's match is found before any is written, so an error from a later file leaves the
    // slot untouched.
    for (size_t i = 0; i < kOddsFileCount; ++i) {
        const RecordBytes* file = records(i);
        for (size_t r = 0; file && r < file->size() && !found[i]; ++r)
            if (fieldOf((*file)[r], RaceRecordView::VenueCode) == venueCode && fieldOf((*file)[r], RaceRecordView::RaceNumber) == raceNumber)
                found[i] = (*file)[r];
    }
    for (size_t i = 0; i < kOddsFileCount; ++i) {
        if (!found[i]) continue;
        if (store_) slot.oddsRecord(kOddsFiles[i]).refer(*found[i]);
        else slot.oddsRecord(kOddsFiles[i]) = *found[i];
    }
}

// Each call builds a fresh DayOddsFiles, so each call reads the odds files again.
void readRaceOdds(const DayFileSet& files, RaceSlotRecords& slot) { DayOddsFiles(files).readRace(slot); }

} // namespace zefa
