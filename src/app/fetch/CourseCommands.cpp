/*
 * Fetches each race's course picture and explanation from JV-Link into a cache held per race slot,
 * and builds the course window's contents for the race on show. courseGifMenuClick sends the fetch
 * through the queue. fetchCoursePictures skips cached slots and reports each failure to the status
 * line, the failure list and the error log. courseGifBtnClick reads only the cache and the file
 * system.
 */
#include "app/fetch/CourseCommands.h"

#include "acquire/ErrorLog.h"
#include "acquire/JvCodes.h"
#include "acquire/JvLink.h"
#include "acquire/JvResultMessage.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "app/fetch/FetchCommands.h"
#include "app/fetch/RaceCaption.h"
#include "jvdata/Clock.h"
#include "jvdata/Cp932.h"
#include "jvdata/RaRecord.h"
#include "jvdata/RaceCodeTables.h"

namespace zefa {
namespace {

constexpr std::string_view kDefaultPicture = "pictures/0000000000000000.gif";
constexpr std::string_view kNoExplanation = "説明がありません。";

// Race date, course code, distance and track code.
std::string courseKey(std::string_view race) {
    return std::string(fieldOf(race, RaRecord::RaceDate)) + std::string(fieldOf(race, RaRecord::VenueCode)) +
           std::string(fieldOf(race, RaRecord::Distance)) + std::string(fieldOf(race, RaRecord::TrackCode));
}

std::optional<std::filesystem::path> existingFile(const std::filesystem::path& path) {
    std::error_code error;
    // An empty path, a path that is not a regular file, or a failed check (reported through error,
    // not thrown) all give nullopt.
    if (path.empty() || !std::filesystem::is_regular_file(path, error)) return std::nullopt;
    return path;
}

} // namespace

void courseGifMenuClick(Session& session) {
    if (!trimmed(session.selectedDay).empty()) requestFetch(session, FetchKind::CoursePictures);
}

void fetchCoursePictures(Session& session) {
    bool failureShown = false;
    for (int slot = 0; slot < int(session.raceList.size()) && slot < kRaceSlots; ++slot) {
        CourseFile& cached = session.fetch.courseFiles[size_t(slot)];
        // A slot is fetched again when either its picture path or its explanation is still empty.
        if (!cached.picturePath.empty() && !cached.explanation.empty()) continue;
        const std::string_view race = session.store.slot(slot).race;
        const std::string caption = raceCaption(race) + "R";
        session.port.setStatus(caption + " ｺｰｽ図取得中");
        // Window messages are let through here, so the status text can be shown before the JV-Link
        // call.
        session.port.processEvents();
        const JvCourseResult result = session.jvLink.JVCourseFile(courseKey(race));
        if (result.code == jv::kOk) {
            // Only a successful result fills the cache; a failed slot stays empty and is tried
            // again on the next fetch.
            cached = {result.filePath, result.explanation};
            continue;
        }
        const std::string text = caption + ":" + jvResultMessage("JVCourseFile", result.code);
        session.port.setStatus(text);
        session.fetch.failures.push_back(text);
        appendErrorLine(session.folder.errorLog(), session.clock.now(), text);
        failureShown = true;
    }
    // The status is cleared only when no slot failed, so the last failure text stays in view.
    if (!failureShown) session.port.setStatus("");
}

std::optional<CourseDiagram> courseGifBtnClick(const Session& session) {
    const int slot = session.selectedRaceSlot;
    if (slot < 0 || slot >= kRaceSlots) return std::nullopt;
    const std::string_view race = session.store.slot(slot).race;
    const CourseFile& cached = session.fetch.courseFiles[size_t(slot)];
    CourseDiagram diagram;
    diagram.label = raceCaption(race) + "R " + toUtf8(trackLabel(fieldOf(race, RaRecord::TrackCode))) + " " +
                    toUtf8(fieldOf(race, RaRecord::Distance)) + "m";
    diagram.picture = existingFile(cached.picturePath);
    const std::string savePath = session.jvLink.savePathProperty();
    // When neither file exists, picture stays nullopt.
    if (!diagram.picture && !savePath.empty()) diagram.picture = existingFile(std::filesystem::path(savePath) / kDefaultPicture);
    const std::string explanation(trimmed(cached.explanation));
    // The blank test uses the trimmed text, but the text shown is the untrimmed explanation
    // converted from CP932.
    diagram.explanation = explanation.empty() ? std::string(kNoExplanation) : toUtf8(cached.explanation);
    return diagram;
}

} // namespace zefa
