#pragma once

#include "app/Session.h"
#include "cli/JsonWriter.h"

namespace zefa::cli {

// One race of the loaded day as JSON: its header fields, the analysis of the race and, per runner
// in horse-number order, the runner's past runs and every per-horse field of the analysis under
// its own name; then the race's payouts. When the race is the race on show
// (Session::selectedRaceSlot) it also carries the bet lists of the session and the display.
void writeRaceJson(JsonWriter& json, const Session& session, int raceSlot);

} // namespace zefa::cli
