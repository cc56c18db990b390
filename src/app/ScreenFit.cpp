#include "app/ScreenFit.h"

#include <algorithm>

namespace zefa {
namespace {

struct Span {
    int start;
    int length;
};

// One axis: the length within [minimum, room] (the minimum wins when the room is smaller), then the
// start so that the span lies inside the area, or at the area's start when it is longer.
Span fitted(long long start, long long length, long long areaStart, long long room, long long minimum) {
    const long long upper = std::max(minimum, room);
    const long long fittedLength = std::clamp(length, minimum, upper);
    const long long lastStart = std::max(areaStart, areaStart + room - fittedLength);
    return {int(std::clamp(start, areaStart, lastStart)), int(fittedLength)};
}

} // namespace

WindowPlacement placedOnScreen(const WindowPlacement& stored, const ScreenArea& area, int minimumWidth, int minimumHeight) {
    const Span x = fitted(stored.left, stored.width, area.left, area.width, std::max(minimumWidth, 1));
    const Span y = fitted(stored.top, stored.height, area.top, area.height, std::max(minimumHeight, 1));
    return {y.start, x.start, x.length, y.length};
}

} // namespace zefa
