#pragma once

#include <filesystem>

namespace zefa {

// What the file system tells of a file without reading it: enough to see that a file has been
// changed, replaced or removed since it was last looked at.
struct FileStamp {
    bool exists = false;
    unsigned long long device = 0, inode = 0;
    long long size = 0;
    long long modifiedSeconds = 0, modifiedNanoseconds = 0; // contents written
    long long changedSeconds = 0, changedNanoseconds = 0;   // contents or status changed
    // The modification time was so close to the moment of looking that a change made just after it
    // could still carry the same stamp (file systems that keep times in whole seconds or coarser).
    bool recent = false;

    // Equal stamps of a file that was not recent: the same bytes as before.
    bool sameFileAs(const FileStamp& other) const;
};

// The stamp of a file; exists is false when it is missing. Error naming the file when it cannot be
// looked at for another reason.
FileStamp fileStamp(const std::filesystem::path& file);

} // namespace zefa
