/*
 * Turns a file's stat data, together with the current clock, into a FileStamp, and compares two
 * stamps to tell whether a file is unchanged. A missing path gives an empty stamp, and any other
 * stat failure throws an Error naming the file.
 */
#include "store/FileStamp.h"

#include "jvdata/Error.h"
#include "store/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <ctime>
#include <sys/stat.h>

namespace zefa {
namespace {

// The coarsest time stamps in use (FAT keeps two seconds); a change inside this window after the
// last one may leave the stamp as it was.
constexpr long long kCoarsestStampSeconds = 2;

} // namespace

bool FileStamp::sameFileAs(const FileStamp& other) const {
    // A recent stamp on either side never matches, so a file written inside the stamp window
    // always counts as changed, even when every field is equal.
    return !recent && !other.recent && exists == other.exists && device == other.device && inode == other.inode &&
           size == other.size && modifiedSeconds == other.modifiedSeconds &&
           modifiedNanoseconds == other.modifiedNanoseconds && changedSeconds == other.changedSeconds &&
           changedNanoseconds == other.changedNanoseconds;
}

FileStamp fileStamp(const std::filesystem::path& file) {
    struct stat status {};
    if (::stat(file.c_str(), &status) != 0) {
        // ENOTDIR means a part of the path is not a folder, so the file cannot exist; it is
        // treated as missing, like ENOENT.
        if (errno == ENOENT || errno == ENOTDIR) return {};
        throw Error("ファイル[" + displayPath(file) + "]を調べられません。(" + std::strerror(errno) + ")");
    }
    struct timespec now {};
    ::clock_gettime(CLOCK_REALTIME, &now);
    FileStamp stamp;
    stamp.exists = true;
    stamp.device = status.st_dev;
    stamp.inode = status.st_ino;
    stamp.size = status.st_size;
    stamp.modifiedSeconds = status.st_mtim.tv_sec;
    stamp.modifiedNanoseconds = status.st_mtim.tv_nsec;
    stamp.changedSeconds = status.st_ctim.tv_sec;
    stamp.changedNanoseconds = status.st_ctim.tv_nsec;
    // Example: modified at 100 and looked at 101 gives 1 < 2, so recent; looked at 102, not
    // recent.
    stamp.recent = now.tv_sec - status.st_mtim.tv_sec < kCoarsestStampSeconds;
    return stamp;
}

} // namespace zefa
