#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zefa {

struct FileToSave {
    std::filesystem::path path;
    std::string bytes;
};

// Saves many files together: each is written to a temporary file beside it, the file system is
// flushed once, then the temporaries are renamed over the files and their folders flushed. A
// crash leaves every file whole, old or new, as saveFileWhole does; one flush for all of them is
// far quicker than one per file. Every failure is an Error that names the file; the temporaries
// are removed then.
void saveFilesTogether(const std::vector<FileToSave>& files);

} // namespace zefa
