#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zefa {

struct FileToSave {
    std::filesystem::path path;
    std::string bytes;
};

// Saves many files together: each is written to a temporary file beside it, all of them are
// flushed to the disk at once, then renamed over the files, and their folders flushed. A crash
// leaves every file whole, old or new, as saveFileWhole does, and the flushes share the disk's
// journal commits instead of waiting for one each. Every failure is an Error that names the file;
// the temporary files are removed then.
void saveFilesTogether(const std::vector<FileToSave>& files);

} // namespace zefa
