#include "store/StoredFileLimits.h"

#include "jvdata/TextCompare.h"

namespace zefa {

std::uintmax_t sizeLimitOf(const std::filesystem::path& file) {
    const std::string extension = file.extension().string();
    for (const StoredFileLimit& limit : kStoredFileLimits)
        if (equalsFolded(extension, limit.extension)) return limit.bytes;
    return kGeneralFileLimit;
}

} // namespace zefa
