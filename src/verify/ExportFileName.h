#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zefa {

// The most characters the name of a verification file may have, as its entry box takes them.
inline constexpr size_t kExportNameCharacters = 20;
inline constexpr std::string_view kDefaultExportName = "KenshoAll";
inline constexpr std::string_view kExportExtension = ".csv";

// The name as typed (UTF-8) with every full-width blank removed, then trimmed.
std::string exportFileName(std::string_view typed);

// Why the name cannot be the name of a file in the CSV folder (the message to show), or nullopt
// when it can: it must not be empty, longer than the entry box takes, a folder step or hold a
// character that separates folders or that file names cannot hold.
std::optional<std::string> exportNameProblem(std::string_view name);

} // namespace zefa
