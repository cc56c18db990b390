#pragma once

#include <optional>

namespace zefa {

struct Session;

// "リスト作成": fills the day selector with the stored days, newest first, none selected.
void makeDataListBtnClick(Session& session);

// The user picked entry `index` of the race list, or a command changed the race on show: the race
// becomes the race on show, its amount is put in the amount box and its eight bet lists are built.
// A race without runner data is refused with a message (none in batch mode) and the race on show
// stays as it was. True when the race is on show.
bool datListClick(Session& session, int index);

// "直前ﾚｰｽ": on a day that is today, shows the race that starts next; the race-list index shown,
// or nullopt when there is none (another day, no races, or every race has started).
std::optional<int> nextRaceBtnClick(Session& session);

} // namespace zefa
