#pragma once

#include "store/DayFileSet.h"
#include "store/RaceDayStore.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// The read loops of the real-time fetches, by the records they take.
enum class ReadLoop { LatestOdds, MorningOdds, Results, Changes };

// One record written into a day file.
struct WrittenRecord {
    std::string file;    // the file's name (UTF-8)
    std::string raceKey; // the record's RaceKey
};

// Where the records of one fetch go: the loaded day's files and its races.
class FetchedRecordWriter {
public:
    FetchedRecordWriter(const DayFileSet& day, const RaceDayStore& store);

    // Writes a received record (ending in CR LF) into its day file by the loop's rule. Records
    // the loop does not take are ignored. Returns a UTF-8 text saying why a record was skipped:
    // a length that is not its kind's, or a race that is not one of the day's.
    std::optional<std::string> take(ReadLoop loop, std::string_view record);

    const std::vector<WrittenRecord>& stored() const { return stored_; }

private:
    bool isRaceOfDay(std::string_view raceKey) const;
    void note(const std::filesystem::path& file, std::string_view raceKey);

    // Copies: another day may be loaded while a read loop lets window messages run, and the
    // records of this fetch must still go into the files of the day they were fetched for.
    DayFileSet day_;
    std::vector<std::string> raceKeys_;
    std::vector<WrittenRecord> stored_;
};

} // namespace zefa
