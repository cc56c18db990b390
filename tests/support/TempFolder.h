#pragma once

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

// A folder in memory where the system offers one: for tests that save thousands of files, each
// flushed to the disk.
inline std::filesystem::path memoryFolder() {
    std::error_code unknown;
    const std::filesystem::path shm = "/dev/shm";
    return std::filesystem::is_directory(shm, unknown) && ::access(shm.c_str(), W_OK) == 0 ? shm : std::filesystem::temp_directory_path();
}

} // namespace zefa::test
