#include "store/SpareBuffers.h"

#include <algorithm>
#include <bit>

namespace zefa {
namespace {

// Below this a buffer lives in the string itself or costs less to allocate than to look for.
constexpr size_t kSmallest = 64;

struct Step {
    size_t index;
    size_t capacity;
};

// A size as a step: 4, 5, 6 or 7 times a power of two, and its place among the steps.
Step stepOf(size_t mantissa, int exponent) {
    if (mantissa == 8) mantissa = 4, ++exponent;
    return {size_t(exponent) * 4 + (mantissa - 4), mantissa << exponent};
}

// The smallest step that holds `size` bytes.
Step stepHolding(size_t size) {
    const int exponent = std::bit_width(size) - 3;
    const size_t mantissa = size >> exponent;
    return stepOf((mantissa << exponent) < size ? mantissa + 1 : mantissa, exponent);
}

// The largest step that a buffer of `capacity` bytes holds.
Step stepWithin(size_t capacity) {
    const int exponent = std::bit_width(capacity) - 3;
    return stepOf(capacity >> exponent, exponent);
}

} // namespace

std::string SpareBuffers::take(size_t size) {
    const Step step = stepHolding(std::max(size, kSmallest));
    std::string buffer;
    if (step.index < steps_.size() && !steps_[step.index].empty()) {
        buffer = std::move(steps_[step.index].back());
        steps_[step.index].pop_back();
        buffer.clear();
    } else {
        buffer.reserve(step.capacity);
    }
    return buffer;
}

void SpareBuffers::keep(std::string buffer) {
    if (buffer.capacity() < kSmallest) return;
    const Step step = stepWithin(buffer.capacity());
    if (step.index >= steps_.size()) steps_.resize(step.index + 1);
    steps_[step.index].push_back(std::move(buffer));
}

void SpareBuffers::clear() {
    for (auto& step : steps_) step.clear();
}

size_t SpareBuffers::count() const {
    size_t count = 0;
    for (const auto& step : steps_) count += step.size();
    return count;
}

size_t SpareBuffers::capacity() const {
    size_t capacity = 0;
    for (const auto& step : steps_)
        for (const auto& buffer : step) capacity += buffer.capacity();
    return capacity;
}

} // namespace zefa
