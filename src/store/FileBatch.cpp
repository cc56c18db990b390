#include "store/FileBatch.h"

#include "jvdata/Error.h"
#include "store/WholeFile.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <set>
#include <unistd.h>

namespace zefa {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, int error) {
    throw Error("ファイル[" + displayPath(path) + "]を保存できません。(" + std::strerror(error) + ")");
}

std::filesystem::path temporaryOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += ".tmp" + std::to_string(::getpid());
    return temporary;
}

// Returns errno of the failure, 0 when the bytes are written and the file closed.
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
    return ::close(fd) == 0 ? 0 : errno;
}

// Flushes what `fsync` or `syncfs` flushes of the file or folder at `path`.
int flush(const std::filesystem::path& path, int (*how)(int)) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int error = how(fd) == 0 ? 0 : errno;
    ::close(fd);
    return error;
}

} // namespace

void saveFilesTogether(const std::vector<FileToSave>& files) {
    if (files.empty()) return;
    size_t written = 0;
    const auto removeTemporaries = [&] {
        for (size_t i = 0; i < written; ++i) ::unlink(temporaryOf(files[i].path).c_str());
    };
    for (; written < files.size(); ++written) {
        const FileToSave& file = files[written];
        if (const int error = writeFile(temporaryOf(file.path), file.bytes)) {
            ::unlink(temporaryOf(file.path).c_str());
            removeTemporaries();
            fail(file.path, error);
        }
    }
    if (const int error = flush(temporaryOf(files.front().path), ::syncfs)) {
        removeTemporaries();
        fail(files.front().path, error);
    }
    std::set<std::filesystem::path> folders;
    for (size_t i = 0; i < files.size(); ++i) {
        if (::rename(temporaryOf(files[i].path).c_str(), files[i].path.c_str()) != 0) {
            const int error = errno;
            for (size_t j = i; j < files.size(); ++j) ::unlink(temporaryOf(files[j].path).c_str());
            fail(files[i].path, error);
        }
        folders.insert(files[i].path.parent_path());
    }
    for (const auto& folder : folders)
        if (const int error = flush(folder, ::fsync)) fail(folder, error);
}

} // namespace zefa
