#pragma once

#include "display/CellGrid.h"
#include "verify/PlaceStats.h"

#include <functional>
#include <optional>
#include <string_view>

namespace zefa {

struct Session;

// How the place statistics window follows a calculation.
struct PlaceStatsWatch {
    // After every day: the counters so far and the last race read.
    std::function<void(const PlaceStatsCounters&, std::string_view raceLabel)> showDay;
    // Asked after the window's messages have run; true stops the calculation.
    std::function<bool()> cancelRequested;
};

// "計算" (TKButton1Click): the place statistics over the session's data folder, the window's
// messages running after every day; nullopt when the folder holds no race file.
std::optional<PlaceStats> tKButton1Click(Session& session, const PlaceStatsOptions& options, const PlaceStatsWatch& watch);

// "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ" (ClipBtn1Click): the grid on the clipboard.
void clipBtn1Click(Session& session, const CellGrid& grid);

} // namespace zefa
