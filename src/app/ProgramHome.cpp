/*
 * Finds the program and feed folders from a named path, then environment variables, then a default
 * in that order. The program folder's default is the running executable's folder when it is
 * writable, and otherwise the user's data folder.
 */
#include "app/ProgramHome.h"

#include <unistd.h>

#include <cstdlib>

namespace zefa {
namespace {

std::optional<std::filesystem::path> fromEnvironment(const char* name) {
    const char* value = std::getenv(name);
    // An empty value counts as an unset variable.
    if (!value || !*value) return std::nullopt;
    return std::filesystem::path(value);
}

// access with W_OK asks whether this process may write there; the answer can change before any
// write happens.
bool writable(const std::filesystem::path& folder) { return ::access(folder.c_str(), W_OK) == 0; }

} // namespace

std::filesystem::path userDataFolder() {
    // A relative XDG_DATA_HOME is ignored and the HOME-based path is used instead.
    if (auto data = fromEnvironment("XDG_DATA_HOME"); data && data->is_absolute()) return *data / "zefa";
    const auto home = fromEnvironment("HOME");
    // Without HOME, the data folder is built under the current folder.
    return (home ? *home : std::filesystem::current_path()) / ".local" / "share" / "zefa";
}

std::filesystem::path defaultProgramFolder(const std::filesystem::path& programFileFolder) {
    return writable(programFileFolder) ? programFileFolder : userDataFolder();
}

std::filesystem::path resolveProgramFolder(const std::optional<std::filesystem::path>& named) {
    if (named) return *named;
    if (auto home = fromEnvironment("ZEFA_HOME")) return *home;
    std::error_code error;
    // /proc/self/exe names the running program on Linux; when reading it fails, the current folder
    // is tested instead.
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    return defaultProgramFolder(error ? std::filesystem::current_path() : program.parent_path());
}

std::filesystem::path resolveFeedFolder(const std::optional<std::filesystem::path>& named,
                                        const std::filesystem::path& programFolder) {
    if (named) return *named;
    if (auto feed = fromEnvironment("ZEFA_FEED")) return *feed;
    return programFolder / "feed";
}

} // namespace zefa
