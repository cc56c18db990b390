/*
 * Builds a windowless, already started program session for the command-line commands. The
 * constructor picks the clock, either the system clock or one running on from --now, resolves the
 * program and feed folders, creates a feed-backed JV-Link, makes the program folder, then builds
 * the Session and runs the main form's create and show steps in that order. Messages go through
 * the scripted port to standard error.
 */
#include "cli/CliSession.h"

#include "acquire/FeedJvLink.h"
#include "app/ProgramHome.h"
#include "app/Startup.h"
#include "jvdata/Error.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// The computer's clock, or one that starts at --now and runs on from there.
std::unique_ptr<Clock> clockFor(const std::string& now) {
    // Empty --now text means the system clock; any other text must parse, or nowOption throws.
    if (now.empty()) return std::make_unique<SystemClock>();
    return std::make_unique<RunningClock>(nowOption(now));
}

} // namespace

DateTime nowOption(const std::string& now) {
    const auto time = parseDateTime(now);
    if (!time) throw Error("--now は yyyymmddhhnnss の日時で指定してください：" + now);
    return *time;
}

void addCommonOptions(CLI::App& command, CommonOptions& options) {
    command.add_option("--home", options.home, "program folder (default: $ZEFA_HOME, else the program's folder)");
    command.add_option("--feed", options.feed, "JV-Data feed folder (default: $ZEFA_FEED, else feed in the program folder)");
    command.add_option("--now", options.now, "the time to run at, yyyymmddhhnnss (default: now)");
}

CliSession::CliSession(const CommonOptions& options) : CliSession(options, clockFor(options.now)) {}

CliSession::CliSession(const CommonOptions& options, std::unique_ptr<Clock> clock)
    : clock_(std::move(clock)), registry_(FileRegistry::defaultFile()), port_(&std::cerr) {
    const auto home = resolveProgramFolder(options.home);
    const auto feed = resolveFeedFolder(options.feed, home);
    // The JV-Link reads the resolved feed folder on the session's clock; a null result is turned
    // into an Error.
    jvLink_ = createJvLinkOrExplain([&] { return std::make_unique<FeedJvLink>(feed, *clock_); }, port_);
    if (!jvLink_) throw Error("JV-Linkを用意できません。");
    // The program folder is made before the Session is given it as its root.
    std::filesystem::create_directories(home);
    session_ = std::make_unique<Session>(ProgramFolder(home), *jvLink_, port_, *clock_, registry_);
    mainFormCreate(*session_);
    mainFormShow(*session_);
}

} // namespace zefa::cli
