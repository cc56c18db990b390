#pragma once

#include "app/Session.h"

#include <ostream>

namespace zefa::cli {

// The race in `raceSlot` as text: a heading line that names it; when it is the race on show
// (Session::selectedRaceSlot) also its header labels, its index table and its bet lists.
void printRaceText(std::ostream& out, const Session& session, int raceSlot);

} // namespace zefa::cli
