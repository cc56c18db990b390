#pragma once

#include "jvdata/RecordView.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zefa {

// Lines of a master file (horses, jockeys, trainers): one record per code, kept as received.

// The code of a master record kind: the horse's registration number (UM 12..21) or the person's
// code (KS, CH 12..16).
inline constexpr Field kHorseMasterKey{12, 10};
inline constexpr Field kPersonMasterKey{12, 5};

// Replaces the line with the same code in place, or adds the line; then sorts the lines.
void replaceMasterLine(std::vector<std::string>& lines, std::string line, Field key);

// replaceMasterLine on a file: loads it (a missing file is empty), updates it and saves it whole.
void updateMasterFile(const std::filesystem::path& file, std::string line, Field key);

} // namespace zefa
