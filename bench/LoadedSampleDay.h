#pragma once

#include "UnseenUser.h"
#include "acquire/FeedJvLink.h"
#include "app/DayLoad.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "sample/SampleData.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace zefa::bench {

// The default sample (eight days) made in a temporary folder of its own, with its newest day, a
// full day of three venues, loaded into a session; the folder goes with it.
struct LoadedSampleDay {
    explicit LoadedSampleDay(const std::string& name)
        : root(temporaryFolder(name)),
          made(makeSample({root, 1, 8, {2026, 12, 6}, std::nullopt})),
          clock({2026, 12, 20, 12, 0, 0}),
          jvLink(root / "no-feed", clock),
          registry(root / "no-registry.ini"),
          session(ProgramFolder(root), jvLink, port, clock, registry) {
        session.selectedDay = made.days.back();
        dateComboChange(session);
    }
    ~LoadedSampleDay() { std::filesystem::remove_all(root); }
    LoadedSampleDay(const LoadedSampleDay&) = delete;
    LoadedSampleDay& operator=(const LoadedSampleDay&) = delete;

    const std::filesystem::path root;
    const SampleSummary made;
    const FixedClock clock;
    FeedJvLink jvLink;
    UnseenUser port;
    const FileRegistry registry;
    Session session;

private:
    static std::filesystem::path temporaryFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        return ::mkdtemp(pattern.data());
    }
};

} // namespace zefa::bench
