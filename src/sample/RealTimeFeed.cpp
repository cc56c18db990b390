/*
 * Turns a finished race day's stored files into time-stamped snapshot files of a live feed.
 * writeRealTimeFeed reads the day's race lines once and passes them to four writers: odds per
 * race, results grouped by announcement time, post-time changes, and course pictures. Each
 * snapshot is a file named "<yyyymmddhhmmss>-<kind>.jvd" holding records that each end in CR LF.
 * received restamps a stored line with the data category and date it would carry when sent. The
 * results and change snapshots are cumulative, so each one repeats every record announced before
 * it.
 */
#include "sample/RealTimeFeed.h"

#include "jvdata/Cp932.h"
#include "jvdata/FixedText.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RaceCodeTables.h"
#include "jvdata/TcRecord.h"
#include "jvdata/VenueTables.h"
#include "sample/CourseGif.h"
#include "sample/OddsDrift.h"
#include "store/RunnerGrid.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"

#include <map>
#include <set>

namespace zefa {
namespace {

// The hhmm of the morning odds snapshot; the stamp becomes date + "0930" + "00".
constexpr std::string_view kMorningAnnounced = "0930";
// The morning odds fetch runs at 09:45 by default: no latest odds are announced before it, so that
// fetch still finds the morning odds.
constexpr std::string_view kMorningFetched = "0945";
// The latest odds are announced these minutes before post, and have come this share of the way
// from the morning odds to the final ones: share = 1 - minutes before post / kDriftMinutes.
constexpr int kLatestOddsBeforePost[] = {30, 20, 12};
// With the offsets above, the shares are 1 - 30/60 = 0.5, 1 - 20/60 ≈ 0.67 and 1 - 12/60 = 0.8 of
// the way to the final odds.
constexpr double kDriftMinutes = 60;
// A race posted at 1020 has its results snapshot stamped 1030.
constexpr int kResultsAfterPost = 10;
// Prefix of every course picture's file name, followed by the venue, distance and track fields.
constexpr std::string_view kPicturesSince = "20000101";
constexpr std::string_view kDefaultPicture = "0000000000000000";
// Compared with the track field read as a number, so "24" gives a dirt diagram and "17" a turf
// one.
constexpr int kFirstDirtTrack = 23; // track codes 23..29 are dirt courses

// A stored line as JV-Link sends it: its data category and creation date, and CR LF.
std::string received(std::string_view line, char category, std::string_view date) {
    // overwriteAt puts the category byte and then the date over the line from position 3, so a
    // stored line and a sent line differ only there and in the added CR LF.
    return overwriteAt(line, std::string(1, category) + std::string(date), 3) + "\r\n";
}

// The records are joined with no separator, so each one must already end in CR LF; a second call
// with the same stamp and kind replaces the file.
void writeSnapshot(const std::filesystem::path& folder, std::string_view stamp, std::string_view what,
                   const std::vector<std::string>& records) {
    std::filesystem::create_directories(folder);
    std::string bytes;
    for (const auto& record : records) bytes += record;
    saveFileWhole(folder / (std::string(stamp) + "-" + std::string(what) + ".jvd"), bytes);
}

// Each race's line of a per-race file, by RaceKey.
std::map<std::string, std::string> linesByRace(const std::filesystem::path& file) {
    std::map<std::string, std::string> byRace;
    // emplace keeps the first line for a RaceKey, so a later duplicate in the file is dropped.
    for (auto& line : loadLines(file)) byRace.emplace(std::string(fieldOf(line, RaRecord::RaceKey)), std::move(line));
    return byRace;
}

// A race's odds snapshots: its morning odds, its latest odds before post (those after the morning
// odds, drifting from them), then its final odds at post.
void writeRaceOdds(const std::filesystem::path& folder, const std::string& race, const std::string* morning,
                   const std::vector<std::string>& final) {
    const std::string date(fieldOf(race, RaRecord::RaceDate));
    const std::string_view postTime = fieldOf(race, RaRecord::PostTime);
    // Every line of a snapshot gets the same category and the race date, and the file stamp is
    // date + hhmm + "00", e.g. "20240602" + "0930" + "00".
    const auto snapshot = [&](const std::string& hhmm, std::string_view what, const std::vector<std::string>& lines, char category) {
        std::vector<std::string> records;
        for (const auto& line : lines) records.push_back(received(line, category, date));
        writeSnapshot(folder, date + hhmm + "00", what, records);
    };
    if (morning) snapshot(std::string(kMorningAnnounced), "morning", {*morning}, '1');
    // Without any final odds there is nothing to drift towards, so neither latest nor final
    // snapshots are written.
    if (final.empty()) return;
    for (const int minutes : kLatestOddsBeforePost) {
        const std::string hhmm = addMinutes(postTime, -minutes);
        // Times are zero-padded "hhmm", so string order is time order. With post at 1015, the
        // 30-minute snapshot at 0945 is skipped because the morning fetch would see it, while 0955
        // and 1003 are written.
        if (!morning || hhmm.empty() || hhmm <= kMorningFetched) continue; // the odds drift from the morning's
        const double share = 1 - minutes / kDriftMinutes;
        // The drifted records are announced at mmddhhmm, taken from the race date's month and day
        // and the snapshot time.
        snapshot(hhmm, "latest", driftedOdds(*morning, final, share, date.substr(4) + hhmm), '1');
    }
    // The final odds use category '4' and are stamped at the post time itself.
    snapshot(std::string(postTime), "final", final, '4');
}

// Reads the morning file and the six bet-type files once, then builds each race's final odds in a
// fixed order: win, quinella, wide, exacta, trio, trifecta. A bet type with no line for the race
// is left out.
void writeOdds(const DayFileSet& day, const std::vector<std::string>& races, const std::filesystem::path& feed) {
    const auto morning = linesByRace(day.file(DayFile::MorningOdds));
    std::vector<std::map<std::string, std::string>> latest;
    for (const DayFile file : {DayFile::WinOdds, DayFile::QuinellaOdds, DayFile::WideOdds, DayFile::ExactaOdds,
                               DayFile::TrioOdds, DayFile::TrifectaOdds})
        latest.push_back(linesByRace(day.file(file)));
    for (const auto& race : races) {
        const std::string key(fieldOf(race, RaRecord::RaceKey));
        const auto found = morning.find(key);
        std::vector<std::string> final;
        for (const auto& file : latest)
            if (const auto line = file.find(key); line != file.end()) final.push_back(line->second);
        writeRaceOdds(feed / "0B30" / key, race, found != morning.end() ? &found->second : nullptr, final);
    }
}

// The results of a race: its race record, its runners and its payouts.
std::vector<std::string> raceResults(const DayFileSet& day, const std::string& race, const std::map<std::string, std::string>& payouts) {
    const std::string date(fieldOf(race, RaRecord::RaceDate));
    // The race record goes out with category '7'; a payout line, when the day has one, goes out
    // with category '2'.
    std::vector<std::string> records{received(race, '7', date)};
    const auto grid = loadLines(day.runnerFile(fieldOf(race, RaRecord::VenueCode)));
    const int number = int(fieldNumber(fieldOf(race, RaRecord::RaceNumber)));
    for (int horse = 1; horse <= kGridHorses; ++horse) {
        const auto line = runnerGridLine(number, horse);
        if (line && size_t(*line) < grid.size() && !trimmed(grid[size_t(*line)]).empty()) records.push_back(grid[size_t(*line)] + "\r\n");
    }
    if (const auto found = payouts.find(std::string(fieldOf(race, RaRecord::RaceKey))); found != payouts.end())
        records.push_back(received(found->second, '2', date));
    return records;
}

void writeResults(const DayFileSet& day, const std::vector<std::string>& races, const std::filesystem::path& feed) {
    const auto payouts = linesByRace(day.file(DayFile::Payouts));
    // A multimap, because several races can share a results time; its key order gives the
    // snapshots in time order.
    std::multimap<std::string, const std::string*> byPost; // "hhmm" after which each race's results are out
    for (const auto& race : races) byPost.emplace(addMinutes(fieldOf(race, RaRecord::PostTime), kResultsAfterPost), &race);
    std::vector<std::string> announced;
    for (auto at = byPost.begin(); at != byPost.end();) {
        const std::string time = at->first;
        // Every race due at the same time is added before a snapshot is written, so one file holds
        // them all.
        for (; at != byPost.end() && at->first == time; ++at) {
            const auto records = raceResults(day, *at->second, payouts);
            announced.insert(announced.end(), records.begin(), records.end());
        }
        // The whole day is filed under the first race's date.
        const std::string date(fieldOf(races.front(), RaRecord::RaceDate));
        writeSnapshot(feed / "0B12" / date, date + time + "00", "results", announced);
    }
}

// Change lines are taken in file order. Each one adds to the running list and writes a snapshot
// stamped with the year of `date` and the line's mmddhhmm. Two changes announced at the same
// minute write the same file, and the second, larger list replaces the first.
void writeChanges(const DayFileSet& day, const std::string& date, const std::filesystem::path& feed) {
    std::vector<std::string> announced;
    for (const auto& line : loadLines(day.changeFile())) {
        announced.push_back(line + "\r\n");
        const std::string stamp = date.substr(0, 4) + std::string(fieldOf(line, TcRecord::AnnouncedAt)) + "00";
        writeSnapshot(feed / "0B14" / date, stamp, "changes", announced);
    }
}

void writePicture(const std::filesystem::path& pictures, const std::string& name, int distance, bool dirt,
                  std::string_view explanation) {
    std::filesystem::create_directories(pictures);
    saveFileWhole(pictures / (name + ".gif"), gifBytes(courseDiagram(distance, dirt)));
    // An empty explanation writes no .txt file, which is how the default picture is saved.
    if (!explanation.empty()) saveFileWhole(pictures / (name + ".txt"), toCp932(explanation));
}

void writeCoursePictures(const std::vector<std::string>& races, const std::filesystem::path& feed) {
    const auto pictures = feed / "pictures";
    std::set<std::string> courses;
    for (const auto& race : races) {
        const std::string venue(fieldOf(race, RaRecord::VenueCode)), distance(fieldOf(race, RaRecord::Distance)),
            track(fieldOf(race, RaRecord::TrackCode));
        // A course is drawn once per distinct venue + distance + track, however many races use it.
        if (!courses.insert(venue + distance + track).second) continue;
        const bool dirt = fieldNumber(track) >= kFirstDirtTrack;
        const std::string explanation = toUtf8(venueName(venue, 2)) + "競馬場 " + toUtf8(trackLabel(track)) + " " +
                                        std::to_string(fieldNumber(distance)) + "m。\r\n" +
                                        (dirt ? "砂の深いダートコースで、先行馬が粘り込みやすい。" : "直線の長い芝コースで、差し馬も届く。");
        writePicture(pictures, std::string(kPicturesSince) + venue + distance + track, int(fieldNumber(distance)), dirt, explanation);
    }
    // Written after the course pictures, even on a day whose courses already include a 1600 m turf
    // one.
    writePicture(pictures, std::string(kDefaultPicture), 1600, false, "");
}

} // namespace

void writeRealTimeFeed(const DayFileSet& day, const std::filesystem::path& feed) {
    std::vector<std::string> races = loadLines(day.file(DayFile::Races));
    // Race lines whose race number reads as zero or less are dropped; if none are left, nothing is
    // written, not even the default picture.
    std::erase_if(races, [](const std::string& race) { return fieldNumber(fieldOf(race, RaRecord::RaceNumber)) <= 0; });
    if (races.empty()) return;
    writeOdds(day, races, feed);
    writeResults(day, races, feed);
    writeChanges(day, std::string(fieldOf(races.front(), RaRecord::RaceDate)), feed);
    writeCoursePictures(races, feed);
}

} // namespace zefa
