#pragma once

#include "jvdata/RecordView.h"
#include "store/StoredLines.h"

#include <filesystem>
#include <string>

namespace zefa {

// How a stored file takes one line.
struct LineUpdate {
    enum class Kind {
        Keyed,      // replace the line of its RaceKey or add it, by `rule`
        RunnerSlot, // put it into its slot of a runner grid, made of blank lines when missing
        Master,     // replace the line of its code (`masterKey`) or add it, then sort
    };
    Kind kind = Kind::Keyed;
    UpdateRule rule{};
    Field masterKey{};
};

// Where the importers put lines: straight into the files, or into files held in memory.
class StoredFileSink {
public:
    virtual ~StoredFileSink() = default;
    // A folder made when it is missing, even when no file is put into it.
    virtual void makeFolder(const std::filesystem::path& folder) = 0;
    // Applies the update to the file; its folder is made when missing.
    virtual void update(const std::filesystem::path& file, std::string line, const LineUpdate& how) = 0;
};

// Makes the folder and its parents; Error naming the folder when it cannot be made.
void makeFolders(const std::filesystem::path& folder);

// The store's own per-record path: every update loads, changes and saves its whole file.
class LiteralStoredFiles : public StoredFileSink {
public:
    void makeFolder(const std::filesystem::path& folder) override;
    void update(const std::filesystem::path& file, std::string line, const LineUpdate& how) override;
};

} // namespace zefa
