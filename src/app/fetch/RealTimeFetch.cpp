/*
 * Runs one real-time fetch. fetchOnce builds a FetchRun, whose run opens the stream with JVRTOpen
 * using the dataspec of the loop's LoopRules row, reads records into a FetchedRecordWriter until
 * end of data or a read error, and then closes. The LoopRules row also sets, for each read loop,
 * the buffer size, which failures beep or go to the error log, and whether the closing beep
 * sounds; some of these depend on the session's quiet flags. Failures go to the status label and
 * the session's failure list, and written records are appended to the session's stored list.
 * fetchOnce then passes onFetched the count of new records and the first new failure.
 */
#include "app/fetch/RealTimeFetch.h"

#include "acquire/ErrorLog.h"
#include "acquire/JvCodes.h"
#include "acquire/JvLink.h"
#include "acquire/JvResultMessage.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "jvdata/Clock.h"

namespace zefa {
namespace {

// When a beep that marks a fetch's failure or end is left out.
enum class Quiet { Never, Always, ResultFetch, Acquisition };

// How each read loop opens, reports and closes.
struct LoopRules {
    ReadLoop loop;
    std::string_view dataspec;
    int bufferSize;
    Quiet openFailureBeep;
    bool logsFailures;   // failures of JVRTOpen and JVRead go to the error log
    bool readFailureBeeps;
    bool closeFailureBeeps;
    bool closeFailureLogs;
    Quiet closeSuccessBeep;
};

constexpr int kOddsBuffer = 100000;
constexpr int kReportBuffer = 60000;

// rulesOf indexes this table by size_t(loop), so the row at each index must be the row of that
// ReadLoop value.
constexpr LoopRules kLoopRules[] = {
    {ReadLoop::LatestOdds, "0B30", kOddsBuffer, Quiet::Never, true, true, true, true, Quiet::Always},
    {ReadLoop::MorningOdds, "0B30", kOddsBuffer, Quiet::Never, true, true, true, true, Quiet::Always},
    {ReadLoop::Results, "0B12", kReportBuffer, Quiet::ResultFetch, true, false, false, true, Quiet::ResultFetch},
    {ReadLoop::Changes, "0B14", kReportBuffer, Quiet::Never, false, false, false, false, Quiet::Acquisition},
};

const LoopRules& rulesOf(ReadLoop loop) { return kLoopRules[size_t(loop)]; }

// True means the beep is left out. Result fetches follow the fetch's quietResultFetch flag, and
// the closing beep of a changes fetch follows quietAcquisition.
bool quietNow(const Session& session, Quiet quiet) {
    switch (quiet) {
    case Quiet::Never: return false;
    case Quiet::Always: return true;
    case Quiet::ResultFetch: return session.fetch.quietResultFetch;
    case Quiet::Acquisition: return session.quietAcquisition;
    }
    return false;
}

// One fetch as it runs: what it has shown.
class FetchRun {
public:
    FetchRun(Session& session, const OneFetch& fetch)
        : session_(session), fetch_(fetch), rules_(rulesOf(fetch.loop)), writer_(*session.dayFiles, session.store) {}

    void run() {
        UserPort& port = session_.port;
        port.setStatus(fetch_.progressText);
        port.processEvents();
        // Any code other than kOk counts as a failure. The open-failure beep sounds unless its
        // Quiet case holds, so a results fetch with quietResultFetch set fails silently.
        const int opened = session_.jvLink.JVRTOpen(rules_.dataspec, fetch_.key);
        if (opened != jv::kOk) {
            if (!quietNow(session_, rules_.openFailureBeep)) port.beep();
            fail(fetch_.errorPrefix + jvResultMessage("JVRTOpen", opened), rules_.logsFailures);
            // The failed open is closed without the rules of a finished fetch: nothing was read.
            session_.jvLink.JVClose();
        } else {
            readLoop();
            close();
        }
        if (!failureShown_) port.setStatus("");
        port.processEvents();
        // This final JVClose runs on both paths, after close() or after the failed open's close,
        // and its result is not checked.
        session_.jvLink.JVClose();
    }

private:
    // Each failure is shown in the status label, appended to the session's failures and marks
    // failureShown_. Whether it is logged depends on the caller: readLoop always logs writer
    // problems, while other callers pass their rule.
    void fail(const std::string& text, bool logs) {
        session_.port.setStatus(text);
        session_.fetch.failures.push_back(text);
        failureShown_ = true;
        if (logs) appendErrorLine(session_.folder.errorLog(), session_.clock.now(), text);
    }

    void readLoop() {
        for (;;) {
            session_.port.processEvents();
            const JvReadResult read = session_.jvLink.JVRead(rules_.bufferSize);
            // A positive code carries a record. A writer problem is reported but does not end the
            // loop, so later records are still taken.
            if (read.code > 0) {
                if (const auto problem = writer_.take(fetch_.loop, read.record)) fail(*problem, true);
            } else if (read.code == jv::kEndOfData) {
                break;
            } else if (read.code < jv::kDownloading) {
                if (rules_.readFailureBeeps) session_.port.beep();
                fail(jvResultMessage("JVRead", read.code), rules_.logsFailures);
                break;
            }
        }
        // The writer's records are added even when the loop ended on a read failure.
        auto& stored = session_.fetch.stored;
        stored.insert(stored.end(), writer_.stored().begin(), writer_.stored().end());
    }

    // A successful close beeps unless its Quiet case holds. Odds fetches use Quiet::Always, so
    // they never beep at the end, and changes fetches stay silent while quietAcquisition is set.
    void close() {
        const int closed = session_.jvLink.JVClose();
        if (closed != jv::kOk) {
            if (rules_.closeFailureBeeps) session_.port.beep();
            fail(jvResultMessage("JVClose", closed), rules_.closeFailureLogs);
        } else if (!quietNow(session_, rules_.closeSuccessBeep)) {
            session_.port.beep();
        }
    }

    Session& session_;
    const OneFetch& fetch_;
    const LoopRules& rules_;
    // Made at the start: the records go to the day the fetch was asked for, whatever is loaded meanwhile.
    FetchedRecordWriter writer_;
    bool failureShown_ = false;
};

} // namespace

void fetchOnce(Session& session, const OneFetch& fetch) {
    // Sizes taken before the run let the report count only this fetch's records and pick its first
    // failure.
    const size_t storedBefore = session.fetch.stored.size(), failuresBefore = session.fetch.failures.size();
    try {
        FetchRun(session, fetch).run();
    } catch (...) {
        session.port.setStatus("");
        session.jvLink.JVClose();
        throw;
    }
    if (!session.fetch.onFetched) return;
    const auto& failures = session.fetch.failures;
    session.fetch.onFetched({fetch.loop, fetch.key, session.fetch.stored.size() - storedBefore,
                             failures.size() > failuresBefore ? failures[failuresBefore] : std::string()});
}

} // namespace zefa
