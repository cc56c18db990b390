#pragma once

#include "app/fetch/FetchedRecords.h"
#include "store/RaceDayStore.h"

#include <array>
#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace zefa {

// The fetch commands that open a JV-Link stream (or, for course pictures, must not meet an open one).
enum class FetchKind { LatestOdds, MorningOdds, DayLatestOdds, DayMorningOdds, AutoLatestOdds, AutoMorningOdds, Results, Changes, CoursePictures };

// JV-Link serves one open stream at a time. A fetch asked for while another runs (a timer tick
// during a button's fetch, whose read loop lets window messages through) waits and runs when the
// running one ends, in the order asked; a fetch already waiting is not added again.
class FetchQueue {
public:
    // Runs `kind` now, then whatever was asked for meanwhile. While a fetch runs, only queues it.
    // When a fetch raises an error the waiting ones still run, and the first error goes on.
    void run(FetchKind kind, const std::function<void(FetchKind)>& perform);

    bool running() const { return running_; }
    const std::deque<FetchKind>& waiting() const { return waiting_; }

private:
    bool running_ = false;
    std::deque<FetchKind> waiting_;
};

// The course picture and explanation of a race, as JV-Link gave them; both empty until fetched.
struct CourseFile {
    std::string picturePath;
    std::string explanation; // CP932
};

// One fetch as it ended: what it opened, how many records it wrote, and the failure it showed.
struct FetchReport {
    ReadLoop loop;
    std::string key;     // RaceKey for odds, the race date for results and changes
    size_t stored = 0;   // records written into the day files
    std::string failure; // UTF-8; empty when nothing failed
};

// What the real-time fetches keep in the session.
struct FetchState {
    FetchQueue queue;
    std::array<CourseFile, kRaceSlots> courseFiles; // by race slot; emptied at every day load
    // Entries of the automatic loops: RaceKey (16) and the race slot as "%2d".
    std::vector<std::string> oddsFetchList;
    std::vector<std::string> morningFetchList;
    bool quietResultFetch = false; // the result timer's fetch neither beeps on failure nor at its end
    // What the fetches wrote and the failures they showed (UTF-8), for a caller that reports them.
    std::vector<WrittenRecord> stored;
    std::vector<std::string> failures;
    // Told of every fetch when it ends (the headless replay prints them).
    std::function<void(const FetchReport&)> onFetched;
};

} // namespace zefa
