#pragma once

#include "display/EntryGrid.h"
#include "display/IndexTable.h"
#include "display/RaceHeader.h"
#include "display/ResultsPage.h"

namespace zefa {

struct Session;

// What the main window shows of the race on show, apart from the bet lists (Session::betLists)
// and the entry grid, which depends on the filter buttons.
struct RaceDisplay {
    RaceHeader header;
    IndexTable indexTable; // in runner order; the window sorts it by its sort button
    ResultsPage results;
};

// The display of the race on show (Session::selectedRaceSlot), which must be a race slot.
RaceDisplay raceDisplay(const Session& session);

// The entry grid of the race on show with the filters down.
EntryGrid raceEntryGrid(const Session& session, EntryFilters filters);

} // namespace zefa
