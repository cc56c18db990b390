// The day load over a day folder with one file replaced by the input: the first byte chooses the
// file (the day's race, runner, payout, odds and predicted-odds files, a past-run archive, the
// change file), the rest is its new content.
#include "DayStage.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    static fuzz::DayStage stage;
    static const std::vector<std::filesystem::path> files = [] {
        std::vector<std::filesystem::path> chosen;
        for (const char* suffix : {".jvRA", ".jvHR", ".jvO1", ".jvO1a", ".jvO2", ".jvO3", ".jvO4", ".jvO5", ".jvO6", ".yoz",
                                   "中山.jvSEr", "阪神.jvSEr", "中京.jvSEr"})
            chosen.push_back(stage.dayFile(suffix));
        // The first runner's past-run archive, and the archive of a race elsewhere if the sample has one.
        for (const char* folder : {"SEI", "SEIR"})
            for (const auto& entry : std::filesystem::recursive_directory_iterator(stage.home() / folder))
                if (entry.is_regular_file()) {
                    chosen.push_back(entry.path());
                    break;
                }
        chosen.push_back(stage.home() / "CHG" / (stage.day() + ".TC"));
        return chosen;
    }();
    if (size == 0) return 0;
    stage.loadWith(files[data[0] % files.size()], fuzz::bytesOf(data + 1, size - 1));
    return 0;
}
