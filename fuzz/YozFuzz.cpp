// The ".yoz" reader: the input is the day's predicted-odds file, read by the day load into the
// races it names and turned into numbers.
#include "DayStage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static zefa::fuzz::DayStage stage;
    stage.loadWith(stage.dayFile(".yoz"), zefa::fuzz::bytesOf(data, size));
    return 0;
}
