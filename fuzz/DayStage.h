#pragma once

#include "FuzzSupport.h"

#include "acquire/FeedJvLink.h"
#include "app/CommandBoundary.h"
#include "app/DayLoad.h"
#include "app/DaySelector.h"
#include "app/RaceDisplay.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"
#include "jvdata/RaceRecord.h"
#include "jvdata/RecordView.h"
#include "sample/SampleData.h"
#include "store/RecordFile.h"
#include "store/WholeFile.h"

#include <memory>
#include <set>

namespace zefa::fuzz {

// A program folder with one sample day cut down to its first races, and a session over it.
// A harness lays a file of its own into the day, loads the day, shows every race and puts the
// file back. Only the program's own Error is an expected outcome; anything else is a finding.
class DayStage {
public:
    explicit DayStage(int races = 3)
        : home_(scratchFolder() / "home"), made_(makeSample({home_, 1, 1, {2026, 12, 6}, std::nullopt})),
          clock_(DateTime{2026, 12, 20, 12, 0, 0}), registry_(scratchFolder() / "registry.ini"),
          jvLink_(scratchFolder() / "feed", clock_),
          session_(std::make_unique<Session>(ProgramFolder(home_), jvLink_, port_, clock_, registry_)) {
        const auto raceFile = dayFile(".jvRA");
        const auto records = readRecordBytes(raceFile, RecordKind::RA);
        std::set<std::string, std::less<>> kept;
        for (int k = 0; k < races; ++k) kept.emplace(fieldOf((*records)[size_t(k)], RaceRecordView::RaceKey));
        // Every file of the day keeps only the records of those races, so that a load is quick.
        for (const DayFileRow& row : kDayFiles) {
            const auto file = dayFile(row.extension);
            const auto all = readRecordBytes(file, row.kind);
            if (!all) continue;
            std::string bytes;
            for (size_t i = 0; i < all->size(); ++i) {
                const bool ofAKeptRace = row.kind == RecordKind::Yoz ? int(i) < races : kept.contains(fieldOf((*all)[i], RaceRecordView::RaceKey));
                if (ofAKeptRace) bytes += (*all)[i];
            }
            lay(file, bytes);
        }
    }

    const std::string& day() const { return made_.days.front(); }
    std::filesystem::path dayFile(std::string_view suffix) const { return home_ / "Data" / (day() + std::string(suffix)); }
    const std::filesystem::path& home() const { return home_; }

    // Loads the day with `file` holding `bytes` for the while, and shows each of its races.
    void loadWith(const std::filesystem::path& file, std::string_view bytes) {
        std::error_code missing;
        const std::string kept = std::filesystem::exists(file, missing) ? *readFileIfExists(file) : std::string();
        lay(file, bytes);
        port_.clear();
        Session& session = *session_;
        session.selectedDay = day();
        try {
            dateComboChange(session);
            for (int k = 0; k < int(session.raceList.size()); ++k) {
                if (!datListClick(session, k)) continue; // the window shows only a race the selection took
                (void)raceDisplay(session);
                (void)raceEntryGrid(session, {});
            }
        } catch (const Error&) {
        }
        lay(file, kept);
    }

private:
    std::filesystem::path home_;
    SampleSummary made_;
    FixedClock clock_;
    FileRegistry registry_;
    FeedJvLink jvLink_;
    ScriptedUserPort port_;
    std::unique_ptr<Session> session_;
};

} // namespace zefa::fuzz
