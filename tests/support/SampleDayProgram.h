/*
 * Builds a session over a home folder with its clock fixed at `now` and its JV-Link reading
 * `feed`; the constructor opens JV-Link with kSid, then loads `day` through dateComboChange, with
 * batchMode on for that call only.
 */
#pragma once

#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "jvdata/Clock.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace zefa::test {

// A program folder with a day loaded, at a set time, its JV-Link reading a feed folder.
struct SampleDayProgram {
    static constexpr std::string_view kSid = "ZEFA0000000000000000000000/Ver.1.20";

    SampleDayProgram(const std::filesystem::path& home, const std::filesystem::path& feed, DateTime now,
                     const std::string& day)
        : clock(now), jvLink(feed, clock), session(ProgramFolder(home), jvLink, port, clock, registry) {
        jvLink.JVInit(kSid);
        session.selectedDay = day;
        session.batchMode = true;
        dateComboChange(session);
        session.batchMode = false;
    }
    // Members are made in declaration order, so the clock, port and registry that jvLink and
    // session take already exist; session must stay last.
    FixedClock clock;
    ScriptedUserPort port;
    FileRegistry registry{std::filesystem::temp_directory_path() / "zefa-no-registry.ini"};
    FeedJvLink jvLink;
    Session session;
};

} // namespace zefa::test
