/*
 * Keeps one line per code in a master file. A new line replaces the stored line with the same key
 * field or is added, and the file is loaded and saved whole.
 */
#include "store/MasterLines.h"

#include "store/StoredLines.h"
#include "store/TextLines.h"

#include <algorithm>

namespace zefa {

void replaceMasterLine(std::vector<std::string>& lines, std::string line, Field key) {
    const std::string_view code = fieldOf(line, key);
    // Only the first stored line with the same code is replaced.
    const auto same = std::find_if(lines.begin(), lines.end(), [&](const std::string& stored) { return fieldOf(stored, key) == code; });
    if (same == lines.end())
        lines.push_back(std::move(line));
    else
        *same = std::move(line);
    sortStoredLines(lines);
}

void updateMasterFile(const std::filesystem::path& file, std::string line, Field key) {
    auto lines = loadLines(file);
    replaceMasterLine(lines, std::move(line), key);
    saveLines(file, lines);
}

} // namespace zefa
