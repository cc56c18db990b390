#pragma once

#include "acquire/AccumulatedImport.h"
#include "acquire/FeedJvLink.h"
#include "app/ImportCommands.h"
#include "app/ScriptedUserPort.h"
#include "jvdata/Clock.h"
#include "jvdata/RecordKind.h"
#include "sample/SampleFeed.h"
#include "store/WholeFile.h"
#include "support/FolderTree.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zefa::test {

inline constexpr std::string_view kSid = "ZEFA0000000000000000000000/Ver.1.20";

// A program folder, a feed and a set clock; imports of the feed into the folder with a scripted
// user, and "LastTime" kept in a variable.
class ImportFixture : public ::testing::Test {
protected:
    std::filesystem::path home() const { return root / "home"; }
    std::filesystem::path feed() const { return root / "feed"; }

    void writeFeed(const DateTime& stamp, const std::vector<std::string>& records, std::string_view what = "day") {
        writeFeedFile(feed(), stamp, what, records);
    }
    void writeFeedSettings(const std::string& text) {
        std::filesystem::create_directories(feed());
        saveFileWhole(feed() / "feed.ini", text);
    }

    std::unique_ptr<AccumulatedImport> importOver(JvLink& link, const std::filesystem::path& into) {
        std::filesystem::create_directories(into);
        LastTimeSetting setting{lastTime, into / "zefa.ini", [this](const std::string& text) { lastTime = text; }};
        return std::make_unique<AccumulatedImport>(ProgramFolder(into), link, port, clock, std::move(setting));
    }

    // Imports the feed (its feed.ini as it is now) into `into`, cancelling after `cancelAfterSteps`
    // read steps of ten records when that is not negative.
    ImportSummary importFeed(const DateTime& from, bool withOdds, const std::filesystem::path& into, int cancelAfterSteps = -1) {
        std::filesystem::create_directories(into);
        FeedJvLink link(feed(), clock);
        EXPECT_EQ(link.JVInit(kSid), 0);
        const auto import = importOver(link, into);
        int steps = 0;
        ImportDriving driving;
        driving.pollInterval = std::chrono::milliseconds(0);
        driving.readCallsPerStep = 10;
        driving.cancelRequested = [&] { return cancelAfterSteps >= 0 && import->reading() && steps++ == cancelAfterSteps; };
        runAccumulatedImport(*import, from, false, withOdds, driving);
        return import->summary();
    }

    std::vector<std::string> informations() const { return port.texts(ScriptedUserPort::Kind::Information); }

    TempFolder root;
    FixedClock clock{{2024, 3, 20, 12, 0, 0}};
    ScriptedUserPort port;
    std::optional<std::string> lastTime;
};

// Every stored file of the tree is whole: a whole number of records of its kind, each ending in
// CR LF, and no temporary file is left.
inline void expectEveryFileWhole(const FolderTree& tree) {
    const std::pair<std::string_view, RecordKind> kinds[] = {
        {".jvRA", RecordKind::RA}, {".jvSEr", RecordKind::SE}, {".jvHR", RecordKind::HR}, {".jvO1", RecordKind::O1},
        {".jvO2", RecordKind::O2}, {".jvO3", RecordKind::O3}, {".jvO4", RecordKind::O4}, {".jvO5", RecordKind::O5},
        {".jvO6", RecordKind::O6}, {".jvSEI", RecordKind::SE}, {".jvSERA", RecordKind::RA}, {".jvUMA", RecordKind::UM},
        {".jvKS", RecordKind::KS}, {".jvCH", RecordKind::CH}};
    for (const auto& [name, bytes] : tree) {
        EXPECT_EQ(name.find(".tmp"), std::string::npos) << "temporary file left: " << name;
        EXPECT_EQ(name.find("SaveJournal"), std::string::npos) << name;
        if (!bytes) continue;
        for (const auto& [extension, kind] : kinds) {
            if (!name.ends_with(extension)) continue;
            const size_t length = size_t(recordLength(kind));
            EXPECT_EQ(bytes->size() % length, 0u) << name;
            for (size_t at = length; at <= bytes->size(); at += length) EXPECT_EQ(bytes->substr(at - 2, 2), "\r\n") << name;
        }
    }
}

} // namespace zefa::test
