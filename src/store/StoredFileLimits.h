#pragma once

#include <cstdint>
#include <filesystem>
#include <string_view>

namespace zefa {

// The largest file of each kind the program reads, by extension: far above any real file of its
// kind, so that only a broken or foreign file is refused. Kinds not listed (the feed's records,
// pictures) have the general limit.
struct StoredFileLimit {
    std::string_view extension; // compared without regard to case
    std::uintmax_t bytes;
};

inline constexpr std::uintmax_t kMiB = std::uintmax_t(1) << 20;
inline constexpr std::uintmax_t kGeneralFileLimit = 1024 * kMiB;

inline constexpr StoredFileLimit kStoredFileLimits[] = {
    {".jvRA", 16 * kMiB},  {".jvHR", 16 * kMiB},  {".jvO1", 16 * kMiB},   {".jvO1a", 16 * kMiB},
    {".jvO2", 32 * kMiB},  {".jvO3", 32 * kMiB},  {".jvO4", 32 * kMiB},   {".jvO5", 64 * kMiB},
    {".jvO6", 256 * kMiB}, {".yoz", 16 * kMiB},   {".jvSEr", 64 * kMiB},  {".jvSEI", 16 * kMiB},
    {".jvSERA", 16 * kMiB}, {".jvUMA", 16 * kMiB}, {".jvKS", 256 * kMiB}, {".jvCH", 256 * kMiB},
    {".TC", 16 * kMiB},    {".NEW", 1 * kMiB},    {".ini", 4 * kMiB},     {".dat", 16 * kMiB},
    {".txt", 16 * kMiB},
};

// The size limit of a file by its name (the text of its path).
std::uintmax_t sizeLimitOf(std::string_view file);

} // namespace zefa
