#include "store/StoredFileLimits.h"

#include "jvdata/TextCompare.h"

namespace zefa {

namespace {

// The extension as std::filesystem::path gives it: from the last dot of the file name, none for a
// name that starts with its only dot or is "..".
std::string_view extensionOf(std::string_view file) {
    const size_t slash = file.rfind(std::filesystem::path::preferred_separator);
    const std::string_view name = slash == std::string_view::npos ? file : file.substr(slash + 1);
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos || dot == 0 || name == "..") return {};
    return name.substr(dot);
}

} // namespace

std::uintmax_t sizeLimitOf(std::string_view file) {
    const std::string_view extension = extensionOf(file);
    for (const StoredFileLimit& limit : kStoredFileLimits)
        if (equalsFolded(extension, limit.extension)) return limit.bytes;
    return kGeneralFileLimit;
}

} // namespace zefa
