/*
 * Registers the "sample" subcommand and runs it. The options become a `SampleOptions`, and
 * `makeSample` writes the made-up days. When a feed folder is given, the real-time feed is then
 * written from the newest day. With `--live`, that day is afterwards turned into a live day, so
 * the feed is written before `makeLiveSampleDay`. A summary of what was made is printed last.
 */
#include "cli/SampleCommand.h"

#include "app/ProgramHome.h"
#include "app/UsageError.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"
#include "sample/SampleCard.h"
#include "sample/SampleData.h"
#include "sample/LiveSampleDay.h"
#include "sample/RealTimeFeed.h"
#include "store/DayFileSet.h"

#include <CLI/CLI.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// The date is accepted only if `parseDateTime` reads it and it is exactly 8 characters, so
// "2024011" fails on its length. On failure it throws `Error` naming the option.
DateTime dateOption(const std::string& text, const char* name) {
    const auto date = parseDateTime(text);
    if (!date || text.size() != 8) throw Error(std::string(name) + " は yyyymmdd の日付で指定してください：" + text);
    return *date;
}

} // namespace

CLI::App* addSampleCommand(CLI::App& app, CommonOptions& common, SampleCommandOptions& options) {
    CLI::App* sample = app.add_subcommand("sample", "write a program folder of made-up race days");
    addCommonOptions(*sample, common);
    sample->add_option("--seed", options.seed, "seed of the draws (default 1)");
    // `CLI::Range` rejects a count outside 1..`kMostSampleDays` while the command line is parsed.
    sample->add_option("--days", options.days, "race days, Saturdays and Sundays (default 8)")->check(CLI::Range(1, kMostSampleDays));
    sample->add_option("--end", options.end, "last race day, yyyymmdd (default: the last Sunday before today)");
    sample->add_flag("--live", options.live, "leave the newest day as its morning: the race card only, the rest in the feed (needs --feed)");
    return sample;
}

void runSample(const CommonOptions& common, const SampleCommandOptions& options) {
    SampleOptions sample;
    sample.home = resolveProgramFolder(common.home);
    sample.seed = options.seed;
    sample.days = options.days;
    sample.feed = common.feed;
    if (!options.end.empty()) {
        sample.end = dateOption(options.end, "--end");
    } else {
        // Only the first 8 characters of `--now` are taken as its date; without `--now` the system
        // clock decides. The end day is the last Sunday before that date.
        const DateTime now = common.now.empty() ? SystemClock().now() : dateOption(common.now.substr(0, 8), "--now");
        sample.end = lastSundayBefore(now);
    }
    // The check runs before `makeSample`, so a bad `--live` writes nothing.
    if (options.live && !sample.feed) throw UsageError("--live には --feed を指定してください。");
    const SampleSummary made = makeSample(sample);
    // The last day can be replayed as a live day: its odds, results and changes as they were announced.
    if (sample.feed && !made.days.empty()) {
        const DayFileSet newest(ProgramFolder(sample.home), made.days.back());
        writeRealTimeFeed(newest, *sample.feed);
        if (options.live) makeLiveSampleDay(ProgramFolder(sample.home), made.days.back());
    }
    std::cout << "sample folder: " << sample.home.string() << '\n'
              << "race days:     " << made.days.size() << " (" << made.races << " races, " << made.runners << " runners)\n"
              << "past-run files: " << made.horseFiles << '\n';
    if (sample.feed) std::cout << "feed folder:   " << sample.feed->string() << '\n';
    if (options.live) std::cout << "live day:      " << made.days.back() << " (its race card; odds, results and changes in the feed)\n";
    for (const auto& day : made.days) std::cout << "  " << day << '\n';
}

} // namespace zefa::cli
