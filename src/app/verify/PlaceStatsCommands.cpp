/*
 * Connects the place statistics window to calculatePlaceStats over the data folder, and copies its
 * grid through the session's user port.
 */
#include "app/verify/PlaceStatsCommands.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "verify/PlaceStatsGrid.h"

namespace zefa {

std::optional<PlaceStats> tKButton1Click(Session& session, const PlaceStatsOptions& options, const PlaceStatsWatch& watch) {
    // After each day the callback shows the counters, lets window messages run, and returns false
    // to stop once a cancel is requested.
    return calculatePlaceStats(session.folder.data(), options, [&](const PlaceStatsCounters& counters, std::string_view label) {
        if (watch.showDay) watch.showDay(counters, label);
        session.port.processEvents();
        return !(watch.cancelRequested && watch.cancelRequested());
    });
}

void clipBtn1Click(Session& session, const CellGrid& grid) { session.port.setClipboard(placeStatsClipboardText(grid)); }

} // namespace zefa
