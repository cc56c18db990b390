#pragma once

#include <filesystem>
#include <optional>

namespace zefa {

// The program folder: the named one (--home), else $ZEFA_HOME, else the default below.
std::filesystem::path resolveProgramFolder(const std::optional<std::filesystem::path>& named);

// The folder of the program file when it can be written; otherwise (an installed program) the
// user's data folder.
std::filesystem::path defaultProgramFolder(const std::filesystem::path& programFileFolder);

// $XDG_DATA_HOME/zefa, else ~/.local/share/zefa.
std::filesystem::path userDataFolder();

// The JV-Data feed folder: the named one (--feed), else $ZEFA_FEED, else "feed" in the program folder.
std::filesystem::path resolveFeedFolder(const std::optional<std::filesystem::path>& named,
                                        const std::filesystem::path& programFolder);

} // namespace zefa
