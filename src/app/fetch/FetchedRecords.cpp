/*
 * Writes records received in a real-time fetch into the files of the day loaded when the writer
 * was built. take checks each record's kind against the loop, then its length and CR LF ending,
 * race number and race key. It then writes the record by the loop's rule and notes file and race
 * in stored.
 */
#include "app/fetch/FetchedRecords.h"

#include "jvdata/Cp932.h"
#include "jvdata/RaceRecord.h"
#include "jvdata/SeRecord.h"
#include "store/ChangeFiles.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"

#include <algorithm>

namespace zefa {
namespace {

// The latest-odds file of each odds record kind.
constexpr std::pair<RecordKind, DayFile> kLatestOddsFiles[] = {
    {RecordKind::O1, DayFile::WinOdds},   {RecordKind::O2, DayFile::QuinellaOdds}, {RecordKind::O3, DayFile::WideOdds},
    {RecordKind::O4, DayFile::ExactaOdds}, {RecordKind::O5, DayFile::TrioOdds},     {RecordKind::O6, DayFile::TrifectaOdds},
};

// Kinds other than O1–O6 give nullopt, which also keeps them out of the latest-odds loop.
std::optional<DayFile> latestOddsFile(RecordKind kind) {
    for (const auto& [recordKind, file] : kLatestOddsFiles)
        if (recordKind == kind) return file;
    return std::nullopt;
}

// Whether the loop takes records of this kind at all.
bool takes(ReadLoop loop, RecordKind kind) {
    switch (loop) {
    case ReadLoop::LatestOdds: return latestOddsFile(kind).has_value();
    // The morning loop takes only win odds records, all written to the one morning odds file.
    case ReadLoop::MorningOdds: return kind == RecordKind::O1;
    case ReadLoop::Results: return kind == RecordKind::RA || kind == RecordKind::SE || kind == RecordKind::HR;
    case ReadLoop::Changes: return kind == RecordKind::TC;
    }
    return false;
}

// Odds withdrawn (kind "0") or of a cancelled race (kind "9") never reach the files.
bool isWithdrawnOdds(std::string_view record) {
    // Withdrawn and cancelled odds are dropped without a message.
    const char category = fieldOf(record, RaceRecordView::DataCategory).front();
    return category == kCategoryDeleted || category == kCategoryCancelled;
}

} // namespace

FetchedRecordWriter::FetchedRecordWriter(const DayFileSet& day, const RaceDayStore& store) : day_(day) {
    // Only slots that hold a race add a key, so a record for any other race is reported as not of
    // the day.
    for (int k = 0; k < kRaceSlots; ++k)
        if (store.slot(k).holdsARace()) raceKeys_.emplace_back(raceKeyText(store.slot(k).race));
}

bool FetchedRecordWriter::isRaceOfDay(std::string_view raceKey) const {
    return std::find(raceKeys_.begin(), raceKeys_.end(), raceKey) != raceKeys_.end();
}

void FetchedRecordWriter::note(const std::filesystem::path& file, std::string_view raceKey) {
    stored_.push_back({file.filename().string(), std::string(raceKey)});
}

std::optional<std::string> FetchedRecordWriter::take(ReadLoop loop, std::string_view record) {
    const std::optional<RecordKind> kind = recordKindOf(record);
    if (!kind || !takes(loop, *kind)) return std::nullopt;
    const std::string id(recordKindRow(*kind).id);
    // The length must equal the kind's fixed record length, CR LF included; a record one byte
    // short is reported with its id and byte count.
    if (record.size() != size_t(recordLength(*kind)) || !record.ends_with("\r\n"))
        return "長さの不正な" + id + "レコード(" + std::to_string(record.size()) + "バイト)を読み飛ばしました。";
    // A record with a blank or zero race number is dropped silently, before the race-of-day check.
    if (fieldNumber(fieldOf(record, RaceRecordView::RaceNumber)) <= 0) return std::nullopt;
    const std::string_view key = raceKeyText(record);
    if (!isRaceOfDay(key))
        return "開催日にないレース(" + toUtf8(key) + ")の" + id + "レコードを読み飛ばしました。";

    const std::string line = storedLineOf(record);
    switch (loop) {
    case ReadLoop::LatestOdds:
    case ReadLoop::MorningOdds: {
        if (isWithdrawnOdds(record)) return std::nullopt;
        // latestOddsFile has a value here because takes already accepted the kind for the latest
        // loop.
        const auto file = day_.file(loop == ReadLoop::MorningOdds ? DayFile::MorningOdds : *latestOddsFile(*kind));
        updateStoredFile(file, normalised(line), kRaceFileRule);
        note(file, key);
        break;
    }
    case ReadLoop::Results:
        if (*kind == RecordKind::RA) {
            const auto file = day_.file(DayFile::Races);
            // Without an existing race file the record is dropped and not noted.
            if (!std::filesystem::exists(file)) break;
            updateStoredFile(file, normalised(line), kRaceFileRule);
            note(file, key);
        } else if (*kind == RecordKind::SE) {
            // The runner file is chosen by the record's venue code, and the record is noted only
            // when writeRunner reports a write.
            if (fieldNumber(fieldOf(record, SeRecord::HorseNumber)) <= 0) break;
            const auto file = day_.runnerFile(fieldOf(record, RaceRecordView::VenueCode));
            if (writeRunner(file, line, false)) note(file, key);
        } else {
            const auto file = day_.file(DayFile::Payouts);
            // Payout lines are stored as received, not normalised, under the payout file rule.
            updateStoredFile(file, line, kPayoutFileRule);
            note(file, key);
        }
        break;
    case ReadLoop::Changes: {
        const auto file = day_.changeFile();
        storeChangeLine(file, line);
        note(file, key);
        break;
    }
    }
    // Written and silently dropped records both give nullopt.
    return std::nullopt;
}

} // namespace zefa
