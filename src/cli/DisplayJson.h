#pragma once

#include "app/RaceDisplay.h"
#include "cli/JsonWriter.h"

namespace zefa::cli {

// What the main window shows of the race on show: the header labels by name, the index table
// (header row first), the results page and the entry grid.
void writeDisplay(JsonWriter& json, const RaceDisplay& display, const EntryGrid& entries);

} // namespace zefa::cli
