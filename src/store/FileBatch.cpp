#include "store/FileBatch.h"

#include "jvdata/Error.h"
#include "store/WholeFile.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <thread>
#include <unistd.h>

namespace zefa {
namespace {

// Flushes wait on the disk; many at once share its journal commits.
constexpr size_t kFlushingThreads = 16;

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw Error("ファイル[" + displayPath(path) + "]を保存できません。(" + std::strerror(error) + ")");
}

std::filesystem::path temporaryOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    return temporary;
}

// Writes the bytes and starts their way to the disk. Returns errno of a failure, else 0.
int writeFile(const std::filesystem::path& file, const std::string& bytes) {
    const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    for (size_t written = 0; written < bytes.size();) {
        const ssize_t put = ::write(fd, bytes.data() + written, bytes.size() - written);
        if (put < 0 && errno == EINTR) continue;
        if (put < 0) {
            const int error = errno;
            ::close(fd);
            return error;
        }
        written += size_t(put);
    }
    ::sync_file_range(fd, 0, 0, SYNC_FILE_RANGE_WRITE); // only a head start: the flush below is what counts
    return ::close(fd) == 0 ? 0 : errno;
}

// Flushes a file or a folder to the disk. Returns errno of a failure, else 0.
int flush(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

// The first file whose flush failed and its errno; {files.size(), 0} when all went through.
std::pair<size_t, int> flushAll(const std::vector<FileToSave>& files) {
    std::atomic<size_t> next{0};
    std::vector<int> errors(files.size(), 0);
    {
        std::vector<std::jthread> flushers;
        for (size_t t = 0; t < std::min(kFlushingThreads, files.size()); ++t)
            flushers.emplace_back([&] {
                for (size_t i = next++; i < files.size(); i = next++) errors[i] = flush(temporaryOf(files[i].path));
            });
    }
    for (size_t i = 0; i < files.size(); ++i)
        if (errors[i] != 0) return {i, errors[i]};
    return {files.size(), 0};
}

void removeTemporaries(const std::vector<FileToSave>& files, size_t from, size_t to) {
    for (size_t i = from; i < to; ++i) ::unlink(temporaryOf(files[i].path).c_str());
}

} // namespace

void saveFilesTogether(const std::vector<FileToSave>& files) {
    for (size_t i = 0; i < files.size(); ++i) {
        if (const int error = writeFile(temporaryOf(files[i].path), files[i].bytes)) {
            removeTemporaries(files, 0, i + 1);
            fail(files[i].path, error);
        }
    }
    if (const auto [failed, error] = flushAll(files); error != 0) {
        removeTemporaries(files, 0, files.size());
        fail(files[failed].path, error);
    }
    std::set<std::filesystem::path> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaryOf(files[i].path).c_str(), files[i].path.c_str()) != 0) {
            const int error = errno;
            removeTemporaries(files, i, files.size());
            fail(files[i].path, error);
        }
        folders.insert(files[i].path.parent_path());
    }
    for (const auto& folder : folders)
        if (const int error = flush(folder)) fail(folder, error);
}

} // namespace zefa
