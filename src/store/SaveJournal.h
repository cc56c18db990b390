#pragma once

#include <filesystem>
#include <vector>

namespace zefa {

// A note of the files a save of many files is about to replace, kept while their temporary files
// exist. A process killed in the middle leaves the note behind, and the next start removes the
// temporary files it names, so that only whole old or whole new files remain.
class SaveJournal {
public:
    explicit SaveJournal(std::filesystem::path journalFile);

    // Notes the files (made absolute) with this process's id and flushes the note to disk.
    // Error naming the journal when it cannot be written.
    void begin(const std::vector<std::filesystem::path>& targets);
    // Every file is in place: the note goes.
    void end();

    // The temporary file (or folder) a save of `target` by this process writes beside it.
    static std::filesystem::path temporaryOf(const std::filesystem::path& target);

private:
    std::filesystem::path file_;
};

// The journal of the program folder.
std::filesystem::path saveJournalFile(const std::filesystem::path& programFolder);

// Removes the temporary files that an interrupted save left, as its journal names them, and then
// the journal. Nothing happens when there is no journal. Returns the number of files removed.
int discardUnfinishedSave(const std::filesystem::path& journalFile);

} // namespace zefa
