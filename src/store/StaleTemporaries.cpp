/*
 * Records the program's start time and removes, from a folder tree, save temporaries written
 * before a given time.
 */
#include "store/StaleTemporaries.h"

#include "store/WholeFile.h"

namespace zefa {
namespace {

// Taken when the program's static data are set up, before any save can begin.
const std::filesystem::file_time_type kProgramStart = std::filesystem::file_time_type::clock::now();

} // namespace

std::filesystem::file_time_type programStartTime() { return kProgramStart; }

size_t removeStaleTemporaries(const std::filesystem::path& folder, std::filesystem::file_time_type before) {
    size_t removed = 0;
    std::error_code error;
    std::filesystem::recursive_directory_iterator it(folder, std::filesystem::directory_options::skip_permission_denied, error);
    for (const std::filesystem::recursive_directory_iterator end; !error && it != end; it.increment(error)) {
        if (!isTemporaryFileName(it->path().filename().string())) continue;
        std::error_code ignored;
        // is_regular_file follows links, so a link to a regular file passes it and is then dropped
        // by the is_symlink test.
        if (!it->is_regular_file(ignored) || it->is_symlink(ignored)) continue;
        const auto written = std::filesystem::last_write_time(it->path(), ignored);
        // A file written since `before` may belong to a save still running, so it stays; so does
        // one whose time cannot be read.
        if (ignored || written >= before) continue;
        if (std::filesystem::remove(it->path(), ignored)) ++removed;
    }
    return removed;
}

} // namespace zefa
