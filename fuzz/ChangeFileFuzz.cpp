// The change file: the input, split at its first NUL byte, is a day's ".TC" file and a TC line to
// store into it; the rest of the line also serves as the ".NEW" state file and as a race file
// whose post times are rewritten.
#include "FuzzSupport.h"

#include "jvdata/Error.h"
#include "jvdata/RecordView.h"
#include "store/ChangeFiles.h"
#include "store/TextLines.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    const auto folder = fuzz::scratchFolder() / "CHG";
    const auto [stored, line] = fuzz::splitAtNul(fuzz::bytesOf(data, size));
    fuzz::lay(folder / "2024年01月06日.TC", stored);
    fuzz::lay(folder / "2024年01月06日.NEW", line);
    (void)appliedChangeTime(folder / "2024年01月06日.NEW");
    const std::string tc(line.substr(0, line.find_first_of("\r\n")));
    try {
        storeChangeLine(folder / "2024年01月06日.TC", tc);
    } catch (const Error&) {
    }
    std::vector<std::string> races = splitLines(stored);
    (void)rewritePostTime(races, fieldOf(tc, {20, 2}), fieldOf(tc, {26, 2}), fieldOf(tc, {36, 4}));
    return 0;
}
