#include "store/ProgramFolder.h"

namespace zefa {

std::string joinedPathText(std::string folder, std::string_view name) {
    constexpr char separator = std::filesystem::path::preferred_separator;
    if (!folder.empty() && folder.back() != separator) folder += separator;
    return folder.append(name);
}

ProgramFolder::ProgramFolder(std::filesystem::path root)
    : root_(std::filesystem::absolute(std::move(root)).lexically_normal()) {
    // Keep the root without a trailing separator, so that it reads the same in the error log.
    if (!root_.has_filename() && root_.has_relative_path()) root_ = root_.parent_path();
}

} // namespace zefa
