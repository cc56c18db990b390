/*
 * Applies the day's fetched post-time change records to the race file and to the stored races,
 * then moves each changed race's automatic odds-fetch times. Records already covered by the state
 * file's announcement time are skipped, and the race file is saved once at the end.
 */
#include "app/fetch/ChangeReading.h"

#include "app/Session.h"
#include "app/schedule/LiveDay.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "jvdata/TcRecord.h"
#include "store/ChangeFiles.h"
#include "store/RecordFile.h"
#include "store/TextLines.h"

namespace zefa {
namespace {

// A change to this value, or to blanks, is written to the race file but not to the race held in
// the store.
constexpr std::string_view kNoPostTime = "0000";

} // namespace

void kaisaiReadBtnClick(Session& session) {
    if (!session.dayFiles) return;
    const int beforePost = session.settings.readInt(Setting::AutoOzGet);
    const auto changeFile = session.dayFiles->changeFile();
    const auto raceFile = session.dayFiles->file(DayFile::Races);
    if (!std::filesystem::exists(changeFile) || !std::filesystem::exists(raceFile)) return;

    std::vector<std::string> raceLines = loadLines(raceFile);
    const auto changes = readRecordBytes(changeFile, RecordKind::TC);
    const std::optional<std::string> applied = appliedChangeTime(session.dayFiles->changeStateFile());
    // Only the first kRaceSlots change records are read, even when the file holds more.
    for (size_t i = 0; i < changes->size() && i < size_t(kRaceSlots); ++i) {
        const TcRecord change((*changes)[i]);
        // Announcement times compare as text, so a change announced exactly at the applied time is
        // skipped too.
        if (applied && change.announcedAt() <= std::string_view(*applied)) continue;
        const std::string_view newTime = change.newPostTime();
        for (const int slot : rewritePostTime(raceLines, change.venueCode(), change.field(RaceRecordView::RaceNumber), newTime)) {
            // Slots beyond the store are changed in the race file only.
            if (slot >= kRaceSlots) continue;
            StoredRecord& race = session.store.slot(slot).race;
            if (!trimmed(newTime).empty() && newTime != kNoPostTime)
                race.replace(size_t(RaRecord::PostTime.position - 1), newTime.size(), newTime);
            // Fetch times are moved even when the stored post time was kept, using the post time
            // the slot now holds.
            setOddsFetchTimes(session.analyses[size_t(slot)], fieldOf(race, RaRecord::PostTime), beforePost);
        }
    }
    saveLines(raceFile, raceLines);
}

} // namespace zefa
