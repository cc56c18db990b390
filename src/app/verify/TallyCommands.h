#pragma once

#include "verify/DayTally.h"
#include "verify/TallyGrids.h"
#include "verify/TallySummary.h"

#include <optional>
#include <string>

namespace zefa {

struct Session;

// "集計" of the page "出現状況": opens every race of the race list with more than 3 registered
// runners, as the race list does, and gathers the rows of each bet type that paid out; then opens
// them again for the races with a win payout. The last race opened stays on show. Without a day or
// without races the user is told so and nothing is gathered (nullopt).
std::optional<DayTally> shukeiDayBtnClick(Session& session);

// The loaded day's totals under the filter "全レース", to be summed over days (addSummaryTotals) and
// set beside the simulation over a verification file of the same days (see tallySummaryTotals for
// where the two count differently). nullopt as shukeiDayBtnClick.
std::optional<SummaryTotals> dayTallyTotals(Session& session);

// The heading of a copied tally grid: the day, the selection mode with the amount and the
// distribution method, and "[page]-[tab]".
std::string tallyCopyHeading(const Session& session, TallyGridChoice onShow);

// "ｸﾘｯﾌﾟﾎﾞｰﾄﾞへｺﾋﾟｰ" of the page: the heading and the grid on show, every row and column, to the
// clipboard.
void clipBtn2Click(Session& session, const DayTally& tally, TallyGridChoice onShow);

} // namespace zefa
