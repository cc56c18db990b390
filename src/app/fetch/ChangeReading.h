#pragma once

namespace zefa {

struct Session;

// "開催読込": applies the day's post-time changes (the CHG folder's ".TC" file) to the race file
// and the store, and moves the automatic odds-fetch times of the changed races. A change to
// "0000" or blanks is written to the race file but leaves the race's post time in memory as it was.
// When the ".NEW" state file holds an announcement time, changes announced no later are skipped.
void kaisaiReadBtnClick(Session& session);

} // namespace zefa
