/*
 * Holds the files an import changes as line vectors keyed by path text and applies each update by
 * its kind, keeping a running byte total. A commit then lists the files and any fresh folders in a
 * SaveJournal before any temporary exists. It writes every temporary or fills a staging folder,
 * flushes once, renames everything into place, flushes the touched folders and only then drops the
 * journal.
 */
#include "store/StoredFileBatch.h"

#include "jvdata/Error.h"
#include "store/MasterLines.h"
#include "store/RunnerGrid.h"
#include "store/SaveJournal.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <map>
#include <fcntl.h>
#include <unistd.h>

namespace zefa {
namespace {

// Two bytes are added per line on top of its text: lines of 10 and 20 bytes give 34.
size_t bytesOf(const std::vector<std::string>& lines) {
    size_t size = 0;
    for (const auto& line : lines) size += line.size() + 2;
    return size;
}

[[noreturn]] void failed(const std::filesystem::path& file, int error) {
    throw Error("ファイル[" + displayPath(file) + "]を保存できません。(" + std::strerror(error) + ")");
}

// Writes the bytes without flushing them: the commit flushes every file at once.
void writeUnflushed(const std::filesystem::path& temporary, const std::filesystem::path& target, std::string_view bytes) {
    // O_TRUNC reuses a same-named temporary this process left; errors name the target rather than
    // the temporary.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failed(target, errno);
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            const int error = errno;
            ::close(fd);
            failed(target, error);
        }
        written += size_t(put);
    }
    // close is checked because a write error can surface only there.
    if (::close(fd) != 0) failed(target, errno);
}

// One flush of the file system that holds the folder: every file written so far is on disk.
void flushFileSystem(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) failed(folder, errno);
    const int result = ::syncfs(fd);
    const int error = errno;
    ::close(fd);
    if (result != 0) failed(folder, error);
}

void flushFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

StoredFileBatch::StoredFileBatch(std::filesystem::path journalFile) : journalFile_(std::move(journalFile)) {}

StoredFileBatch::HeldFile& StoredFileBatch::held(const std::filesystem::path& file, const LineUpdate& how) {
    auto found = files_.find(file.native());
    if (found != files_.end()) return found->second;
    // A file read now is written back even when no line changes: it was touched by the import.
    HeldFile loaded;
    // A missing file starts empty, except a runner grid, which starts as blank lines so that slots
    // keep their positions.
    if (const auto bytes = readFileIfExists(file))
        loaded.lines = splitLines(*bytes);
    else if (how.kind == LineUpdate::Kind::RunnerSlot)
        loaded.lines = blankRunnerGrid();
    loaded.bytes = bytesOf(loaded.lines);
    bytes_ += loaded.bytes;
    return files_.emplace(file.native(), std::move(loaded)).first->second;
}

// Folders are made at once, each once: an empty folder is never a half-written file.
void StoredFileBatch::makeFolder(const std::filesystem::path& folder) {
    // folders_ spares a file-system check for a folder already made; emptyMade_ notes one that did
    // not exist, so commit may build it beside its place.
    if (folders_.contains(folder)) return;
    const bool existed = std::filesystem::exists(folder);
    makeFolders(folder);
    folders_.insert(folder);
    if (!existed) emptyMade_.insert(folder);
}

void StoredFileBatch::update(const std::filesystem::path& file, std::string line, const LineUpdate& how) {
    HeldFile& target = held(file, how);
    switch (how.kind) {
    case LineUpdate::Kind::Keyed: keyedReplace(target.lines, std::move(line), how.rule); break;
    case LineUpdate::Kind::RunnerSlot: placeRunner(target.lines, line); break;
    case LineUpdate::Kind::Master: replaceMasterLine(target.lines, std::move(line), how.masterKey); break;
    }
    // The old size is taken off and the new one added: a file going from 300 to 350 bytes raises
    // bytes_ by 50.
    bytes_ -= target.bytes;
    target.bytes = bytesOf(target.lines);
    bytes_ += target.bytes;
}

void StoredFileBatch::commit() {
    // The files are taken out first so the batch is empty even when the commit throws; clear puts
    // the moved-from map in a known empty state.
    auto held = std::move(files_);
    files_.clear();
    bytes_ = 0;
    // In path order, so that a commit cut short has written a predictable part.
    std::vector<std::pair<std::filesystem::path, std::vector<std::string>>> files;
    for (auto& [file, content] : held) files.emplace_back(file, std::move(content.lines));
    held.clear();
    std::sort(files.begin(), files.end(), [](const auto& a, const auto& b) { return a.first.native() < b.first.native(); });
    if (files.empty()) return;

    // A folder that is missing, or that this batch made and is still empty, is built whole beside
    // its place and renamed into it: one rename for all its files (a fresh import's SEI and master
    // folders hold tens of thousands).
    std::map<std::filesystem::path, std::filesystem::path> staged; // folder → the folder it is built in
    std::set<std::filesystem::path> inPlace;
    std::vector<std::filesystem::path> targets;
    for (const auto& [file, lines] : files) {
        targets.push_back(file);
        const auto folder = file.parent_path();
        if (staged.contains(folder) || inPlace.contains(folder)) continue;
        std::error_code error;
        // A folder this batch made that is still empty can be replaced whole, since rename puts a
        // directory over an empty one; an error while checking keeps the folder in place.
        const bool fresh = !std::filesystem::exists(folder, error) ||
                           (emptyMade_.contains(folder) && std::filesystem::is_empty(folder, error));
        if (fresh && !error) {
            // The staging folder is named as a file's temporary would be, so the journal's cleanup
            // removes it too.
            staged.emplace(folder, SaveJournal::temporaryOf(folder));
            targets.push_back(folder);
        } else {
            inPlace.insert(folder);
        }
    }
    for (const auto& folder : inPlace) makeFolder(folder);
    SaveJournal journal(journalFile_);
    // The journal is begun after the in-place folders exist and before any temporary, so an
    // interruption leaves nothing it does not name.
    journal.begin(targets);

    std::vector<std::filesystem::path> temporaries;
    const auto discardTemporaries = [&] {
        for (const auto& temporary : temporaries) ::unlink(temporary.c_str());
        std::error_code ignored;
        for (const auto& [folder, stage] : staged) std::filesystem::remove_all(stage, ignored);
        journal.end();
    };
    try {
        // The stage shares its folder's parent, so the final rename stays within one folder.
        for (const auto& [folder, stage] : staged) {
            makeFolders(folder.parent_path());
            makeFolders(stage);
        }
        for (const auto& [file, lines] : files) {
            const auto stage = staged.find(file.parent_path());
            if (stage != staged.end()) {
                // A file of a staged folder goes straight into the stage under its own name, and
                // the folder's rename places it.
                writeUnflushed(stage->second / file.filename(), file, joinLines(lines));
                continue;
            }
            // The temporary is noted before writing, so a half-written one is still unlinked on
            // failure.
            temporaries.push_back(SaveJournal::temporaryOf(file));
            writeUnflushed(temporaries.back(), file, joinLines(lines));
        }
        // One syncfs of the journal folder's file system takes the place of a flush per file, and
        // every rename comes after it.
        flushFileSystem(std::filesystem::absolute(journalFile_).parent_path());
        for (const auto& [file, lines] : files) {
            if (staged.contains(file.parent_path())) continue;
            if (::rename(SaveJournal::temporaryOf(file).c_str(), file.c_str()) != 0) failed(file, errno);
        }
        // Each stage leaves the map once renamed, so cleanup after a later failure touches only
        // stages not yet in place.
        for (auto stage = staged.begin(); stage != staged.end(); stage = staged.erase(stage)) {
            if (::rename(stage->second.c_str(), stage->first.c_str()) != 0) failed(stage->first, errno);
            emptyMade_.erase(stage->first);
            folders_.insert(stage->first);
            inPlace.insert(stage->first);
        }
    } catch (...) {
        // Files renamed before the failure keep their new content.
        discardTemporaries();
        throw;
    }
    written_ += int(files.size());
    std::set<std::filesystem::path> parents;
    for (const auto& folder : inPlace) parents.insert(folder);
    // Each in-place folder is flushed for the renames inside it, and its parent is flushed for a
    // staged folder renamed into it.
    for (const auto& folder : inPlace) parents.insert(folder.parent_path());
    for (const auto& parent : parents) flushFolder(parent);
    journal.end();
}

} // namespace zefa
