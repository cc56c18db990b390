#pragma once

#include "analysis/RaceAnalysis.h"
#include "store/RaceDayStore.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// What the result panel of the main window shows for one bet type (UTF-8, as the labels hold them).
struct BetPanelTexts {
    std::string investment;     // 投票金額
    std::string expectedReturn; // 予想回収率
    std::string returned;       // 回収金額
    std::string judgement;      // 勝負期待度
};

// The labels of an opened race that the verification file takes over: the position pattern and
// skip labels of the tool bar and the result panel of each bet type, in BetType order.
struct ExportPanel {
    std::string positionLabel;
    std::string miokuriLabel;
    std::array<BetPanelTexts, 8> bets;
};

// Whether the race has a win payout (its first win payout above 0): only such races are exported.
bool hasWinPayout(const RaceSlotRecords& race);

// 回収率: returned ÷ investment × 100 as "%6.1f", both label texts read as whole numbers (0 when
// they are not); empty when the investment is 0 or less.
std::string returnRateText(std::string_view investment, std::string_view returned);

// The fields of the race's line, CP932: 15 race fields, 5 per bet type, then 5 per finisher in
// finishing order (finishers only, so a line may be shorter than the header).
std::vector<std::string> exportLineFields(const RaceSlotRecords& race, const RaceAnalysis& analysis,
                                          const ExportPanel& panel);

// A line of the file: every field in double quotes, separated by commas, ended by CR LF.
std::string csvLine(const std::vector<std::string>& fields);

// The header line of the file, CP932.
std::string verificationCsvHeaderLine();

} // namespace zefa
