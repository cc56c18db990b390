#pragma once

#include "app/RaceDisplay.h"

#include <nlohmann/json.hpp>

namespace zefa::cli {

// What the main window shows of the race on show: the header labels by name, the index table
// (header row first), the results page and the entry grid.
nlohmann::json displayJson(const RaceDisplay& display, const EntryGrid& entries);

} // namespace zefa::cli
