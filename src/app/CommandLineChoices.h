#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// What to say where no day is stored: how to get one.
inline constexpr std::string_view kNoStoredDaysHint =
    "保存されている開催日がありません。JV-Dataを取り込む（「JVデータ取得」）か、"
    "zefa-cli sample --home フォルダ でサンプルの開催日を作ってください。";

// The day a --day text names: "newest", a day name such as "2024年01月06日", or "20240106".
// Throws UsageError naming the stored days when the text is none of these or the day is not stored,
// so that no other text ever reaches a file name.
std::string chosenDay(const std::vector<std::string>& storedDays, std::string_view text);

// The race slots a --race text names: a slot number 0 … races − 1, "all" (when allowed) or a race
// as the race list names it ("中山11R", also "中山 1R" or "中山1R"). Throws UsageError listing the
// day's races for anything else.
std::vector<int> chosenRaceSlots(const std::vector<std::string>& raceList, std::string_view text, bool allowAll = true);

} // namespace zefa
