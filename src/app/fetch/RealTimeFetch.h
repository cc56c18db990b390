#pragma once

#include "app/fetch/FetchedRecords.h"

#include <string>

namespace zefa {

struct Session;

// One real-time fetch: its read loop, the key it opens and the status texts (UTF-8) around it.
struct OneFetch {
    ReadLoop loop;
    std::string key;          // RaceKey for odds, race date for results and changes
    std::string progressText; // shown while the fetch runs
    std::string errorPrefix;  // put before the words of a failed JVRTOpen
};

// Opens the stream, reads it into the day files and closes it, with the status texts, beeps and
// error-log lines of the fetch's kind. The status label is cleared at the end unless a failure
// was shown in it, so that the user can still read what went wrong. Every record written and every
// failure shown is added to the session's lists of them.
void fetchOnce(Session& session, const OneFetch& fetch);

} // namespace zefa
