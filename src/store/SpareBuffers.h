#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace zefa {

// Byte buffers of files let go, kept to read other files into, so that reading a day again takes
// few allocations. Capacities come in steps, four to each doubling, so that any spare of a step
// holds every file of that step with under a quarter of it to spare.
class SpareBuffers {
public:
    // An empty buffer whose capacity holds `size` bytes: a spare of its step, else a new one.
    std::string take(size_t size);
    // Keeps a buffer for a later take; one too small to be worth keeping is let go.
    void keep(std::string buffer);
    // Lets every spare go.
    void clear();

    size_t count() const;
    // The capacities of the spares together.
    size_t capacity() const;

private:
    std::vector<std::vector<std::string>> steps_; // spares by step, each holding its step's capacity
};

} // namespace zefa
