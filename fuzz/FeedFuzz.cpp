// The feed folder: the input, split at its first NUL byte, is the feed's "feed.ini" and one
// record file of accumulated data, opened and read to its end as the import reads it.
#include "FuzzSupport.h"

#include "acquire/FeedFolder.h"
#include "acquire/FeedJvLink.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    static const FixedClock clock(DateTime{2024, 6, 8, 12, 0, 0});
    const auto feed = fuzz::scratchFolder() / "feed";
    const auto [ini, records] = fuzz::splitAtNul(fuzz::bytesOf(data, size));
    fuzz::lay(feed / "feed.ini", ini);
    const auto file = feed / "RACE" / "20240608090000-RA.jvd";
    fuzz::lay(file, records);
    (void)readFeedRecords(file);
    try {
        FeedJvLink link(feed, clock);
        if (link.JVInit("UNKNOWN") != 0) return 0;
        const JvOpenResult opened = link.JVOpen("RACE", "20240101000000", 1);
        if (opened.code != 0) return 0;
        for (int reads = 0; reads < 10000; ++reads) {
            const JvReadResult read = link.JVRead(110000);
            if (read.code == 0 || read.code < -3) break;
        }
        link.JVClose();
    } catch (const Error&) {
    }
    return 0;
}
