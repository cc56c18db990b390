#pragma once

#include "jvdata/BetType.h"
#include "store/DayFileSet.h"
#include "store/RecordFile.h"
#include "store/SpareBuffers.h"
#include "store/StoredRecord.h"

#include <array>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace zefa {

inline constexpr int kRaceSlots = 36;  // race slots of a day: three venues of twelve races
inline constexpr int kPastRuns = 5;   // past runs kept per runner, newest first

// The day's odds files, in the order the odds analysis reads them.
inline constexpr DayFile kOddsFiles[] = {DayFile::WinOdds,   DayFile::MorningOdds, DayFile::QuinellaOdds,
                                         DayFile::WideOdds,  DayFile::ExactaOdds,  DayFile::TrioOdds,
                                         DayFile::TrifectaOdds};
inline constexpr size_t kOddsFileCount = std::size(kOddsFiles);

// The records of one race slot, each a whole record (CR LF included) or blanks when no file held it.
struct RaceSlotRecords {
    RaceSlotRecords();

    // Every record back to blanks.
    void clear();

    StoredRecord race;                                                   // RA
    std::array<StoredRecord, kMaxHorses> runners;                        // SE by horse slot 0..17
    std::array<std::array<StoredRecord, kPastRuns>, kMaxHorses> pastRuns;  // SE, past run 1..5 at 0..4
    std::array<std::array<StoredRecord, kPastRuns>, kMaxHorses> pastRaces; // RA of each past run
    StoredRecord payout;                                                 // HR
    StoredRecord predictedOdds;                                          // predicted-odds line
    std::array<StoredRecord, kOddsFileCount> odds;                       // O1 … O6, as kOddsFiles

    // Whether the slot holds a race: its race record has a year that is not blank and not "0000".
    bool holdsARace() const;
    // The race's registered runners (登録頭数), at most 18.
    int registeredRunners() const;

    // The race's record of one odds file of kOddsFiles.
    StoredRecord& oddsRecord(DayFile file) { return odds[oddsIndex(file)]; }
    const StoredRecord& oddsRecord(DayFile file) const { return odds[oddsIndex(file)]; }

private:
    static size_t oddsIndex(DayFile file);
};

// The records of the loaded race day. The files read for the day are held here whole, so that the
// slots see their records where they lie instead of copying them.
class RaceDayStore {
public:
    RaceDayStore();
    // Copies would see the held files of the original.
    RaceDayStore(const RaceDayStore&) = delete;
    RaceDayStore& operator=(const RaceDayStore&) = delete;

    // Every record of every slot back to blanks, and the held files let go. Their buffers become the
    // spares of the next load, and only theirs, so that the spares never hold more than one load.
    void clear();

    // Keeps a file read for the day until the next clear(); records may refer to its bytes.
    const RecordBytes& hold(RecordBytes file) { return held_.emplace_back(std::move(file)); }
    // Buffers to read the day's files into, left from the files of the last load.
    SpareBuffers& spares() { return spares_; }
    const SpareBuffers& spares() const { return spares_; }

    RaceSlotRecords& slot(int raceSlot) { return slots_[size_t(raceSlot)]; }
    const RaceSlotRecords& slot(int raceSlot) const { return slots_[size_t(raceSlot)]; }

private:
    std::vector<RaceSlotRecords> slots_;
    std::deque<RecordBytes> held_; // a deque never moves what it holds
    SpareBuffers spares_;
};

} // namespace zefa
