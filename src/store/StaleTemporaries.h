#pragma once

#include <cstddef>
#include <filesystem>

namespace zefa {

// When this program started: temporary files older than that belong to saves that never ended.
std::filesystem::file_time_type programStartTime();

// Removes, in `folder` and every folder below it, the temporary files of saves (see
// temporaryFileOf) last written before `before`; returns how many. Links are not followed, and
// what cannot be listed or removed is left as it is: a leftover costs only its space.
size_t removeStaleTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type before);

} // namespace zefa
