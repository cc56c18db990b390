#pragma once

#include "verify/DayTally.h"

#include <string_view>

namespace zefa {

inline constexpr std::array<std::string_view, kTallyRaceColumns> kTallyRaceHeadings{
    "開催日", "場所", "ﾚｰｽ", "頭", "ﾄﾗｯｸ", "距離", "条件", "ｸﾞﾚｰﾄﾞ", "ﾚｰｽ名", "位置", "見送り", "消馬", "芝", "ダ"};

// The race columns of a race from its RA record (CP932 bytes), the texts of its position and skip
// labels (UTF-8) and its number of eliminated runners.
TallyRaceTexts tallyRaceTexts(std::string_view raceRecord, std::string_view positionLabel, std::string_view skipLabel,
                              int eliminated);

} // namespace zefa
