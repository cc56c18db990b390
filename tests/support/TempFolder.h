#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace zefa::test {

// A fresh folder under the system's temporary folder (or another), removed with everything in it at the end.
class TempFolder {
public:
    explicit TempFolder(const std::filesystem::path& under = std::filesystem::temp_directory_path()) {
        std::string pattern = (under / "zefa-test-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path_, ignored);
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

private:
    std::filesystem::path path_;
};

// A folder in memory where the system offers one with room to spare: for tests that save thousands
// of files, each flushed to the disk. A small one (a container's 64 MB) is left alone.
inline std::filesystem::path memoryFolder() {
    constexpr std::uintmax_t kRoomNeeded = std::uintmax_t(1) << 30;
    std::error_code unknown;
    const std::filesystem::path shm = "/dev/shm";
    const bool usable = std::filesystem::is_directory(shm, unknown) && ::access(shm.c_str(), W_OK) == 0 &&
                        std::filesystem::space(shm, unknown).available >= kRoomNeeded && !unknown;
    return usable ? shm : std::filesystem::temp_directory_path();
}

} // namespace zefa::test
