#pragma once

#include "jvdata/DateTime.h"

#include <filesystem>
#include <string>
#include <vector>

namespace zefa {

// Saves the sample's horse, jockey and trainer master records (UM, KS, CH, each with its CR LF) as
// one accumulated-data file of the feed's DIFN spec: "DIFN/<yyyymmddhhnnss>-masters.jvd", served
// with the race data of "RACEDIFN".
void writeMasterFeedFile(const std::filesystem::path& feed, const DateTime& stamp, const std::vector<std::string>& records);

} // namespace zefa
