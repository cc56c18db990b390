#pragma once

#include "store/DayFileSet.h"
#include "store/RaceDayStore.h"
#include "store/RecordFile.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace zefa {

// The day's odds files, each read whole at its first use, so that a pass over all race slots
// reads every file once.
class DayOddsFiles {
public:
    // The records found are copied into the slot.
    explicit DayOddsFiles(const DayFileSet& files);
    // The files are held by the store, and its slots see the records found where they lie.
    DayOddsFiles(const DayFileSet& files, RaceDayStore& store);

    // Copies the race's record of every odds file into the slot: the first record whose venue code
    // (20..21) and race number (26..27) are those of the slot's race record. A missing file, or one
    // without the race, leaves that record of the slot as it was; so does a slot whose race number
    // is not at least 1. Error naming the file when one cannot be read as records of its kind (then
    // at every later use too); the slot is then left as it was.
    void readRace(RaceSlotRecords& slot);

    // The first record of the files read so far that holds a byte that is not CP932, as a message.
    const std::optional<std::string>& firstNonCp932() const { return firstNonCp932_; }

private:
    struct Loaded {
        bool read = false;
        const RecordBytes* records = nullptr; // null: no such file
        std::optional<RecordBytes> own;       // the file when no store holds it
        std::string error;                    // why the file cannot be read
    };
    const RecordBytes* records(size_t file);

    const DayFileSet& files_;
    RaceDayStore* store_ = nullptr;
    std::array<Loaded, kOddsFileCount> loaded_;
    std::optional<std::string> firstNonCp932_;
};

// The race's odds records of one slot, the files read afresh.
void readRaceOdds(const DayFileSet& files, RaceSlotRecords& slot);

} // namespace zefa
