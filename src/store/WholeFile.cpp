#include "store/WholeFile.h"

#include "jvdata/Error.h"
#include "store/SpareBuffers.h"
#include "store/StoredFileLimits.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zefa {
namespace {

std::string failure(const char* what, const std::filesystem::path& path, int error) {
    return "ファイル[" + displayPath(path) + "]を" + what + "。(" + std::strerror(error) + ")";
}

[[noreturn]] void refuseTooLarge(const std::filesystem::path& path, std::uintmax_t size, std::uintmax_t limit) {
    throw Error("ファイル[" + displayPath(path) + "]は大きすぎるので読み込めません。(" + std::to_string(size) + "バイト、上限" +
                std::to_string(limit) + "バイト)");
}

// Only regular files are read: a FIFO would hang, a device never ends, a folder has no bytes.
void refuseUnlessRegular(const std::string& path, const struct stat& status) {
    if (S_ISREG(status.st_mode)) return;
    const char* kind = S_ISDIR(status.st_mode)                               ? "フォルダ"
                       : S_ISFIFO(status.st_mode)                            ? "FIFO"
                       : S_ISCHR(status.st_mode) || S_ISBLK(status.st_mode) ? "デバイス"
                       : S_ISSOCK(status.st_mode)                            ? "ソケット"
                                                                             : "特殊なファイル";
    throw Error("ファイル[" + displayPath(path) + "]は" + kind + "なので読み込めません。");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { if (fd_ >= 0) ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    int release() { int fd = fd_; fd_ = -1; return fd; }

private:
    int fd_;
};

// Lets `fill` write up to capacity - kept bytes after the first `kept` bytes of `bytes`, without
// filling them first where the library allows; the string then holds what `fill` wrote.
template <class Fill>
void overwriteTail(std::string& bytes, size_t kept, size_t capacity, Fill fill) {
#if __cpp_lib_string_resize_and_overwrite
    bytes.resize_and_overwrite(capacity, [&](char* data, size_t room) {
        const ssize_t got = fill(data + kept, room - kept);
        return kept + size_t(got > 0 ? got : 0);
    });
#else
    bytes.resize(capacity);
    const ssize_t got = fill(bytes.data() + kept, capacity - kept);
    bytes.resize(kept + size_t(got > 0 ? got : 0));
#endif
}

// A rename lasts through a crash only once the folder that holds the name is on disk too.
void flushFolderOf(const std::filesystem::path& path) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    Descriptor handle(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder (EINVAL); the file itself is on disk already.
    if (handle.get() < 0 || (::fsync(handle.get()) != 0 && errno != EINVAL))
        throw Error(failure("保存しましたが、フォルダへの書き込みを確定できません", path, errno));
}

// The file whole, read into a buffer from `spares` when there are any; a read that fails gives the
// buffer back.
std::optional<std::string> readWhole(const std::string& path, SpareBuffers* spares) {
    // errno is taken before the message's path is made.
    const auto refuse = [&path] {
        const int error = errno;
        throw Error(failure("読み込めません", path, error));
    };
    // Without O_NONBLOCK a FIFO would block the open until a writer comes.
    Descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
    if (file.get() < 0) {
        if (errno == ENOENT) return std::nullopt;
        refuse();
    }
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) refuse();
    refuseUnlessRegular(path, status);
    const std::uintmax_t limit = sizeLimitOf(path);
    if (std::uintmax_t(status.st_size) > limit) refuseTooLarge(path, std::uintmax_t(status.st_size), limit);
    // Read into a buffer of the file's size and one byte more, not filled beforehand: a read that
    // stops short at that size is the end of the file, found without another call; a file that
    // grows meanwhile is read to its end, up to the limit.
    const size_t expected = size_t(status.st_size);
    std::string bytes = spares ? spares->take(expected + 1) : std::string();
    try {
        size_t filled = 0, capacity = expected + 1;
        for (;;) {
            ssize_t got = 0;
            overwriteTail(bytes, filled, capacity, [&](char* free, size_t room) { return got = ::read(file.get(), free, room); });
            if (got < 0) {
                if (errno == EINTR) continue;
                refuse();
            }
            filled += size_t(got);
            if (got == 0 || (filled == expected && filled < capacity)) break;
            if (filled > limit) refuseTooLarge(path, filled, limit);
            if (filled >= capacity) capacity = 2 * filled; // the library may have given more room than asked
        }
        if (filled > limit) refuseTooLarge(path, filled, limit);
        bytes.resize(filled);
    } catch (const Error&) {
        if (spares) spares->keep(std::move(bytes));
        throw;
    }
    return bytes;
}

} // namespace

std::string displayPath(const std::filesystem::path& path) { return path.string(); }

std::optional<std::string> readFileIfExists(const std::filesystem::path& path) { return readFileIfExistsAt(path.native()); }

std::optional<std::string> readFileIfExistsAt(const std::string& path) { return readWhole(path, nullptr); }

std::optional<std::string> readFileIfExistsAt(const std::string& path, SpareBuffers& spares) { return readWhole(path, &spares); }

std::filesystem::path temporaryFileOf(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    temporary += std::string(kTemporaryMark) + std::to_string(::getpid());
    return temporary;
}

bool isTemporaryFileName(std::string_view name) {
    const size_t mark = name.rfind(kTemporaryMark);
    if (mark == std::string_view::npos || mark == 0) return false;
    const std::string_view digits = name.substr(mark + kTemporaryMark.size());
    return !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
}

void saveFileWhole(const std::filesystem::path& path, std::string_view bytes) {
    const std::filesystem::path temporary = temporaryFileOf(path);
    Descriptor file(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
    if (file.get() < 0) throw Error(failure("保存できません", path, errno));

    const auto abandon = [&](int error) {
        ::close(file.release());
        ::unlink(temporary.c_str());
        throw Error(failure("保存できません", path, error));
    };
    size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t put = ::write(file.get(), bytes.data() + written, bytes.size() - written);
        if (put < 0) {
            if (errno == EINTR) continue;
            abandon(errno);
        }
        written += size_t(put);
    }
    if (::fsync(file.get()) != 0) abandon(errno);
    if (::close(file.release()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw Error(failure("保存できません", path, error));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(temporary.c_str());
        throw Error(failure("保存できません", path, error));
    }
    flushFolderOf(path);
}

} // namespace zefa
