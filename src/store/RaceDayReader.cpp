/*
 * Loads a race day into a RaceDayStore's slots: races first, then each slot's runners, past runs
 * and past races, then payouts and predicted odds. Every file goes through records(), which caches
 * the result by path, including null for a missing or unreadable file, so each path is read once.
 * read() hands the bytes to the store and notes errors and the first non-CP932 record. readRaces
 * must run first, because the other steps take venue, number and date from the slot's race record,
 * and readPastRaces needs readPastRuns.
 */
#include "store/RaceDayReader.h"

#include "jvdata/DateTime.h"
#include "jvdata/Error.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "jvdata/VenueTables.h"
#include "jvdata/YozLine.h"
#include "store/DayBaseName.h"
#include "store/PastRuns.h"
#include "store/RecordFile.h"
#include "store/RunnerGrid.h"
#include "store/WholeFile.h"

#include <algorithm>

namespace zefa {
namespace {

constexpr int kCentralVenues = 10;
constexpr Field kVenueCode = RaceRecordView::VenueCode;
constexpr Field kRaceNumber = RaceRecordView::RaceNumber;

std::string_view cut(std::string_view record, Field f) { return fieldOf(record, f); }

// Year, month-day, venue and race number: how payout records find their race.
std::string payoutKey(std::string_view record) {
    return std::string(cut(record, RaceRecordView::RaceDate)) + std::string(cut(record, kVenueCode)) +
           std::string(cut(record, kRaceNumber));
}

// Date, venue name and race number: how predicted-odds lines find their race.
std::string predictedOddsKey(std::string_view date, std::string_view venueName, std::string_view raceNumber) {
    return std::string(date) + std::string(venueName) + std::string(raceNumber);
}

} // namespace

RaceDayReader::RaceDayReader(const ProgramFolder& folder, const DayFileSet& day, RaceDayStore& store)
    : folder_(folder), day_(day), store_(store) {}

const RecordBytes* RaceDayReader::records(const std::string& file, RecordKind kind) {
    auto found = files_.find(file);
    // Null is cached too, so a missing or failing file is neither read again nor reported twice.
    if (found == files_.end()) found = files_.emplace(file, read(file, kind)).first;
    return found->second;
}

const RecordBytes* RaceDayReader::read(const std::string& file, RecordKind kind) {
    const RecordBytes* held = nullptr;
    try {
        // A read error becomes a problem note and a null result, and the rest of the day keeps
        // loading.
        if (auto read = readRecordBytes(file, kind, store_.spares())) held = &store_.hold(std::move(*read));
    } catch (const Error& error) {
        problems_.push_back(error.what());
    }
    // Only the first such record of the whole load is kept; once one is found, later files are not
    // checked.
    if (held && !firstNonCp932_) firstNonCp932_ = firstNonCp932Record(*held, file);
    return held;
}

int RaceDayReader::readRaces() {
    const auto* races = records(day_.file(DayFile::Races), RecordKind::RA);
    if (!races) return 0;
    // Races beyond the 36 slots are dropped without a note; for example, 40 RA records fill 36
    // slots.
    const int count = std::min<int>(int(races->size()), kRaceSlots);
    for (int k = 0; k < count; ++k) {
        const std::string_view race = (*races)[size_t(k)];
        store_.slot(k).race.refer(race);
        const long long registered = fieldNumber(cut(race, RaRecord::RegisteredRunners));
        // An over-limit count is only noted here; registeredRunners() clamps it when the runners
        // are read.
        if (registered > kMaxHorses)
            problems_.push_back("ファイル[" + displayPath(day_.file(DayFile::Races)) + "]の" + std::to_string(k + 1) +
                                "番目のレースは登録頭数が" + std::to_string(registered) + "頭です。" +
                                std::to_string(kMaxHorses) + "頭までを読み込みました。");
    }
    return count;
}

bool RaceDayReader::readRunners(int raceSlot) {
    RaceSlotRecords& slot = store_.slot(raceSlot);
    // The runner file is chosen by the race's venue code, so all races of one venue share one
    // cached grid.
    const auto* grid = records(day_.runnerFile(cut(slot.race, kVenueCode)), RecordKind::SE);
    if (!grid) return false;
    const int race = int(fieldNumber(cut(slot.race, kRaceNumber)));
    for (int i = 0; i < slot.registeredRunners(); ++i) {
        const auto line = runnerGridLine(race, i + 1);
        // A grid line past the end of the file leaves that runner blank.
        if (line && size_t(*line) < grid->size()) slot.runners[size_t(i)].refer((*grid)[size_t(*line)]);
    }
    return true;
}

void RaceDayReader::readPastRuns(int raceSlot, int horseSlot) {
    RaceSlotRecords& slot = store_.slot(raceSlot);
    const std::string_view runner = slot.runners[size_t(horseSlot)];
    const long long raceDate = fieldNumber(cut(runner, SeRecord::RaceDate));
    const auto file = seiFileText(folder_, cut(runner, SeRecord::HorseId));
    // A zero or unreadable race date, or a registration number that fails the path check, leaves
    // the past runs blank.
    if (raceDate <= 0 || !file) return;
    // A horse runs once a day, so its file is read without looking for it among the files read.
    const auto* runs = read(*file, RecordKind::SE);
    if (!runs) return;
    int kept = 0;
    // Walks from the end of the oldest-first file, so the newest run comes first. Example: runs of
    // 20230101, 20230601 and 20240101 with a race date of 20240101 keep 20230601, then 20230101;
    // the same-day run is skipped.
    for (size_t i = runs->size(); i-- > 0 && kept < kPastRuns;) {
        const std::string_view run = (*runs)[i];
        const long long date = fieldNumber(cut(run, SeRecord::RaceDate));
        if (date <= 0 || date >= raceDate) continue;
        slot.pastRuns[size_t(horseSlot)][size_t(kept)].refer(run);
        StoredRecord& pastRace = slot.pastRaces[size_t(horseSlot)][size_t(kept)];
        const Field key = RaceRecordView::RaceKey;
        // Only the key's bytes are written into the past race record here; readPastRaces looks for
        // the whole record later.
        pastRace.replace(size_t(key.position - 1), size_t(key.length), cut(run, key));
        ++kept;
    }
}

void RaceDayReader::readPayouts() {
    const auto* payouts = records(day_.file(DayFile::Payouts), RecordKind::HR);
    if (!payouts) return;
    std::array<std::string, kRaceSlots> raceKeys;
    for (int k = 0; k < kRaceSlots; ++k) raceKeys[size_t(k)] = payoutKey(store_.slot(k).race);
    // Only the first 36 payout records are looked at, and each goes to the first slot with the
    // same date, venue and race number.
    for (size_t i = 0; i < payouts->size() && i < size_t(kRaceSlots); ++i) {
        const std::string key = payoutKey((*payouts)[i]);
        for (int k = 0; k < kRaceSlots; ++k) {
            if (raceKeys[size_t(k)] != key) continue;
            store_.slot(k).payout.refer((*payouts)[i]);
            break;
        }
    }
}

void RaceDayReader::readPredictedOdds() {
    const auto* lines = records(day_.file(DayFile::PredictedOdds), RecordKind::Yoz);
    if (!lines) return;
    std::array<std::string, kRaceSlots> raceKeys;
    for (int k = 0; k < kRaceSlots; ++k) {
        const std::string_view race = store_.slot(k).race;
        raceKeys[size_t(k)] = predictedOddsKey(cut(race, RaceRecordView::RaceDate), venueName(cut(race, kVenueCode), 2), cut(race, kRaceNumber));
    }
    for (size_t i = 0; i < lines->size() && i < size_t(kRaceSlots); ++i) {
        const YozLine line((*lines)[i]);
        // A line in JV-Data venue coding is named by the same table as the race keys, and any
        // other line by the predicted-odds table, so both kinds give comparable names.
        const std::string venue = line.jvDataVenueCoding() ? venueName(line.venueCode(), 2) : predictedOddsVenueName(line.venueCode());
        const std::string key = predictedOddsKey(line.raceDate(), venue, line.field(YozLine::RaceNumber));
        for (int k = 0; k < kRaceSlots; ++k) {
            if (raceKeys[size_t(k)] != key) continue;
            store_.slot(k).predictedOdds.refer((*lines)[i]);
            break;
        }
    }
}

const RecordBytes* RaceDayReader::pastRaceFile(std::string_view date, std::string_view venue) {
    // Only a date of eight digits names a file; the date's number and the venue's two bytes (none for
    // a central venue) then make the key.
    constexpr size_t kDateDigits = 8;
    if (date.size() != kDateDigits || !std::all_of(date.begin(), date.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return nullptr;
    // The date needs at most 25 bits, so the 16 venue bits and 2 length bits that follow stay
    // inside 64. Example: date 20240101 with venue "42" becomes the date shifted by 18, plus the
    // two bytes, plus length 2.
    std::uint64_t key = std::uint64_t(fieldNumber(date));
    for (const char c : venue.substr(0, 2)) key = key << 8 | static_cast<unsigned char>(c);
    key = key << 2 | std::min<std::uint64_t>(venue.size(), 2); // "" and "\0\0" apart
    // Cached per date and venue, null included, so runners that share a past race day look it up
    // only once.
    if (const auto known = pastRaceFiles_.find(key); known != pastRaceFiles_.end()) return known->second;
    std::optional<std::string> file;
    if (venue.empty()) {
        // For a central venue, the race file of that date's day file set is used.
        if (const auto day = parseDateTime(date)) file = DayFileSet(folder_, dayBaseName(*day)).fileText(DayFile::Races);
    } else if (const auto archive = seirFile(folder_, date, venue)) {
        file = archive->native();
    }
    const RecordBytes* races = file ? records(*file, RecordKind::RA) : nullptr;
    pastRaceFiles_.emplace(key, races);
    return races;
}

void RaceDayReader::readPastRaces(int raceSlot, int horseSlot) {
    RaceSlotRecords& slot = store_.slot(raceSlot);
    for (int j = 0; j < kPastRuns; ++j) {
        const std::string_view run = slot.pastRuns[size_t(horseSlot)][size_t(j)];
        // A blank year ends the filled past runs, since readPastRuns fills them from index 0
        // without gaps.
        if (trimmed(cut(run, RaceRecordView::Year)).empty()) break;
        const std::string_view venue = cut(run, kVenueCode);
        const std::string_view raceNumber = cut(run, kRaceNumber);
        const long long venueNumber = fieldNumber(venue);
        const bool central = venueNumber >= 1 && venueNumber <= kCentralVenues;
        // Venues 1 to 10 pass an empty venue, so one day's race file serves all of them; any other
        // venue uses its SEIR archive.
        const RecordBytes* races = pastRaceFile(cut(run, RaceRecordView::RaceDate), central ? std::string_view{} : venue);
        if (!races) continue;
        for (size_t i = 0; i < races->size(); ++i) {
            const std::string_view race = (*races)[i];
            // In a day file the venue must match as well; an archive file holds only one venue.
            if (cut(race, kRaceNumber) != raceNumber || (central && cut(race, kVenueCode) != venue)) continue;
            slot.pastRaces[size_t(horseSlot)][size_t(j)].refer(race);
            break;
        }
    }
}

} // namespace zefa
