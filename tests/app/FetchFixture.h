/*
 * Sets up a temporary home folder and a feed folder for fetch tests, and builds a link and a
 * session over them when first asked. The constructor creates the startup folders. writeDay,
 * writeSnapshot and writeFeedSettings lay down the day's race card, its runner grid and the feed
 * files. session() creates the FeedJvLink, calls JVInit and builds the Session on its first call,
 * then returns that same session on every later call. load() selects the day through that session.
 * The link and the session share the fixed clock, and the session also gets the message port and
 * the file registry.
 */
#pragma once

#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "store/RunnerGrid.h"
#include "store/StoredLines.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"
#include "support/RecordBuilder.h"
#include "support/TempFolder.h"

#include <functional>
#include <memory>

namespace zefa::test {

// A scripted user whose window messages can run a command, as a timer tick or a click would
// while a read loop lets messages through.
class MessagePort : public ScriptedUserPort {
public:
    void processEvents() override {
        // With no onMessages set, this does nothing and the port acts as a plain scripted user.
        if (onMessages) onMessages();
    }
    // A test sets this to the command that should run whenever the code under test lets messages
    // through, so the command can reenter the session during a read loop.
    std::function<void()> onMessages;
};

// A program folder with a small race day of 2024-01-06 and a feed beside it:
// slot 0 中山1R (12 runners, post 1010), 1 中山2R (2 runners, 1040), 2 中山11R (2 runners, 1545),
// 3 小倉1R (post 1000), whose venue has no runner file.
class FetchFixture {
public:
    // Handed to JVInit when session() first builds the link.
    static constexpr std::string_view kSid = "ZEFA0000000000000000000000/Ver.1.20";
    // Names the day's files under Data and CHG, and is the day that load() selects.
    static constexpr std::string_view kDay = "2024年01月06日";

    // Creates every folder in ProgramFolder::kStartupFolders under home before any test writes
    // files there or builds a session.
    FetchFixture() {
        for (const auto name : ProgramFolder::kStartupFolders) std::filesystem::create_directories(home() / std::string(name));
    }

    std::filesystem::path home() const { return folder / "home"; }
    std::filesystem::path feed() const { return folder / "feed"; }
    // For example, data(".jvRA") is home/Data/2024年01月06日.jvRA.
    std::filesystem::path data(std::string_view extension) const { return home() / "Data" / (std::string(kDay) + std::string(extension)); }
    std::filesystem::path changeFile() const { return home() / "CHG" / (std::string(kDay) + ".TC"); }

    // Joins the date, venue, the fixed "0101" and the race number, e.g. key("06", "11") gives
    // "2024010606010111".
    static std::string key(std::string_view venue, std::string_view race) {
        return "20240106" + std::string(venue) + "0101" + std::string(race);
    }

    void writeDay() {
        // The 小倉 race has a card line but no runner lines, and the venue gets no runner file
        // below.
        std::vector<std::string> races{
            raceLine(key("06", "01"), "1010", "12"), raceLine(key("06", "02"), "1040", "02"),
            raceLine(key("06", "11"), "1545", "02"), raceLine(key("10", "01"), "1000", "02")};
        saveLines(data(".jvRA"), races);
        auto grid = blankRunnerGrid();
        // The grid holds 18 rows per race number, so horse h of race r sits at row (r - 1) * 18 +
        // h - 1; 1R fills rows 0 to 11.
        for (int h = 1; h <= 12; ++h) grid[size_t(h - 1)] = runnerLine(key("06", "01"), h);
        for (int h = 1; h <= 2; ++h) {
            // 2R takes rows 18 and 19, and 11R below takes rows 180 and 181.
            grid[size_t(18 + h - 1)] = runnerLine(key("06", "02"), h);
            grid[size_t(10 * 18 + h - 1)] = runnerLine(key("06", "11"), h);
        }
        saveLines(data("中山.jvSEr"), grid);
    }

    static std::string raceLine(const std::string& raceKey, std::string_view post, std::string_view runners) {
        // The post time goes into the field at 874 and the runner count into the field at 882.
        // Race lines are normalised before saving, but runner lines are returned as built.
        return normalised(LineBuilder(RecordKind::RA).raceKey(raceKey).put(698, "2000").put(706, "10").put(874, post).put(882, runners));
    }
    static std::string runnerLine(const std::string& raceKey, int horse) {
        // Pads to two digits, so horse 7 gives "07" and horse 12 gives "12". The same digits end
        // the value put at 31, e.g. "2019100007".
        const std::string number = (horse < 10 ? "0" : "") + std::to_string(horse);
        return LineBuilder(RecordKind::SE).raceKey(raceKey).put(29, number).put(31, "20191000" + number).put(335, "00");
    }

    // A feed snapshot of records announced at hhnnss of the day.
    void writeSnapshot(std::string_view dataspec, std::string_view feedKey, std::string_view hhnnss,
                       const std::vector<std::string>& records) {
        // For example, dataspec "0B30" at "100500" goes to feed/0B30/<feedKey>/20240106100500.jvd.
        const auto file = feed() / std::string(dataspec) / std::string(feedKey) / ("20240106" + std::string(hhnnss) + ".jvd");
        std::filesystem::create_directories(file.parent_path());
        std::string bytes;
        // Records are joined exactly as given, with nothing added between them, so any line ends
        // must already be in the records.
        for (const auto& record : records) bytes += record;
        saveFileWhole(file, bytes);
    }
    void writeFeedSettings(const std::string& text) {
        std::filesystem::create_directories(feed());
        saveFileWhole(feed() / "feed.ini", text);
    }

    Session& session() {
        if (!session_) {
            jvLink_ = std::make_unique<FeedJvLink>(feed(), clock);
            // The link is initialised before the Session is built over it.
            jvLink_->JVInit(kSid);
            session_ = std::make_unique<Session>(ProgramFolder(home()), *jvLink_, port, clock, registry_);
        }
        return *session_;
    }

    // Loads the day without showing its first race, then puts race `slot` on show.
    void load(int slot = 2) {
        session().selectedDay = std::string(kDay);
        // batchMode is on only while dateComboChange runs, so the day loads without its first race
        // being shown. The slot chosen next is then the race on show.
        session().batchMode = true;
        dateComboChange(session());
        session().batchMode = false;
        session().selectedRaceSlot = slot;
        // Drops whatever the port recorded during the load, so the test checks only the messages
        // from its own steps.
        port.clear();
    }

    // Reads the session's ErrorLog.txt from home as a list of lines.
    std::vector<std::string> errorLog() const { return loadLines(home() / "ErrorLog.txt"); }

    TempFolder folder;
    // Fixed at 09:50 on the day, which is before every post time on the card (the earliest is
    // 1000).
    FixedClock clock{{2024, 1, 6, 9, 50, 0}};
    MessagePort port;

private:
    // Declared after folder, so the temp folder exists when the registry file path is built from
    // it. The registry stays inside the test's own folder.
    FileRegistry registry_{folder / "registry.ini"};
    std::unique_ptr<FeedJvLink> jvLink_;
    // Declared after jvLink_, so it is destroyed first and never outlives the link it holds a
    // reference to.
    std::unique_ptr<Session> session_;
};

} // namespace zefa::test
