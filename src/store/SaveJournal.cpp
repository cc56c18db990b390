#include "store/SaveJournal.h"

#include "jvdata/Error.h"
#include "store/TextLines.h"
#include "store/WholeFile.h"

#include <cerrno>
#include <charconv>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zefa {
namespace {

constexpr std::string_view kJournalName = "SaveJournal.txt";
// The same suffix the whole-file save gives its temporary file, so the journal covers both.
constexpr std::string_view kTemporarySuffix = ".tmp";

std::string temporaryName(const std::string& target, std::string_view pid) {
    return target + std::string(kTemporarySuffix) + std::string(pid);
}

[[noreturn]] void failed(const std::filesystem::path& file, int error) {
    throw Error("ファイル[" + displayPath(file) + "]を保存できません。(" + std::strerror(error) + ")");
}

void syncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

SaveJournal::SaveJournal(std::filesystem::path journalFile) : file_(std::move(journalFile)) {}

std::filesystem::path SaveJournal::temporaryOf(const std::filesystem::path& target) {
    return temporaryName(target.string(), std::to_string(::getpid()));
}

void SaveJournal::begin(const std::vector<std::filesystem::path>& targets) {
    std::vector<std::string> lines{std::to_string(::getpid())};
    for (const auto& target : targets) lines.push_back(std::filesystem::absolute(target).string());
    const std::string text = joinLines(lines);
    // Written in place rather than through a temporary file: a journal cut short names fewer files,
    // and no temporary file exists before the whole journal is on disk.
    const int fd = ::open(file_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) failed(file_, errno);
    size_t written = 0;
    while (written < text.size()) {
        const ssize_t put = ::write(fd, text.data() + written, text.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            const int error = errno;
            ::close(fd);
            failed(file_, error);
        }
        written += size_t(put);
    }
    if (::fsync(fd) != 0) {
        const int error = errno;
        ::close(fd);
        failed(file_, error);
    }
    ::close(fd);
    syncFolder(std::filesystem::absolute(file_).parent_path());
}

void SaveJournal::end() { ::unlink(file_.c_str()); }

std::filesystem::path saveJournalFile(const std::filesystem::path& programFolder) { return programFolder / kJournalName; }

int discardUnfinishedSave(const std::filesystem::path& journalFile) {
    const auto text = readFileIfExists(journalFile);
    if (!text) return 0;
    const auto lines = splitLines(*text);
    int removed = 0;
    int pid = 0;
    // A journal cut short before its first line ends names no file; nothing was written yet.
    if (!lines.empty() && std::from_chars(lines[0].data(), lines[0].data() + lines[0].size(), pid).ec == std::errc{}) {
        // A temporary is a file, or a folder built whole beside its place.
        std::error_code ignored;
        for (size_t i = 1; i < lines.size(); ++i)
            if (std::filesystem::remove_all(temporaryName(lines[i], lines[0]), ignored) > 0) ++removed;
    }
    ::unlink(journalFile.c_str());
    return removed;
}

} // namespace zefa
