#pragma once

#include "store/StoredFileSink.h"

#include <cstddef>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <string>
#include <vector>

namespace zefa {

// Stored files held in memory while many records change them: each file is read at its first
// update, changed record by record by the same rules as the store's per-record path, and written
// once when the batch is committed.
class StoredFileBatch : public StoredFileSink {
public:
    // `journalFile` notes the files of a commit while their temporary files exist (SaveJournal).
    explicit StoredFileBatch(std::filesystem::path journalFile);

    void makeFolder(const std::filesystem::path& folder) override;
    void update(const std::filesystem::path& file, std::string line, const LineUpdate& how) override;

    // Writes every changed file (folders are made when they are asked for): all temporary files first
    // (a new folder is built whole beside its place), one flush of the file system, then the renames
    // and a flush of each folder. A failure is an Error
    // naming the path; the files not yet renamed keep their old content and no temporary file
    // stays. The batch is empty afterwards, whether the commit succeeded or not.
    void commit();

    // Files changed since the last commit, and the bytes their lines take.
    size_t pendingFiles() const { return files_.size(); }
    size_t pendingBytes() const { return bytes_; }
    // Files written by the commits so far.
    int filesWritten() const { return written_; }

private:
    struct HeldFile {
        std::vector<std::string> lines;
        size_t bytes = 0;
    };
    HeldFile& held(const std::filesystem::path& file, const LineUpdate& how);

    std::filesystem::path journalFile_;
    std::unordered_map<std::string, HeldFile> files_; // by path: comparing paths as text is much cheaper
    std::set<std::filesystem::path> folders_;   // made already
    std::set<std::filesystem::path> emptyMade_; // made by this batch, no file put in yet
    size_t bytes_ = 0;
    int written_ = 0;
};

} // namespace zefa
