#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace zefa {

class SpareBuffers;

// Files are read and written whole. Every failure is an Error that names the file.

// nullopt when the file does not exist; Error when it exists but cannot be read.
std::optional<std::string> readFileIfExists(const std::filesystem::path& path);
// The same for a file named by the text of its path, which is then not split into parts (the day
// load reads some six hundred files).
std::optional<std::string> readFileIfExistsAt(const std::string& path);
// The same, read into a buffer taken from `spares` so that its room is used again; a file that is
// missing or cannot be read takes none.
std::optional<std::string> readFileIfExistsAt(const std::string& path, SpareBuffers& spares);

// Writes a temporary file beside `path`, flushes it to disk, renames it over `path` and flushes the
// folder, so a crash or a full disk leaves either the old file or the new one, never a part.
void saveFileWhole(const std::filesystem::path& path, std::string_view bytes);

// The temporary file of a save: the file's name, kTemporaryMark and the saving process's id.
inline constexpr std::string_view kTemporaryMark = ".tmp";
std::filesystem::path temporaryFileOf(const std::filesystem::path& path);
bool isTemporaryFileName(std::string_view name);

// The file name as the user should read it in a message.
std::string displayPath(const std::filesystem::path& path);

} // namespace zefa
