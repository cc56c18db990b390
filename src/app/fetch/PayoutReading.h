#pragma once

namespace zefa {

struct Session;

// "払戻取込": the day's races and runners again from the day files, the payouts into the races'
// slots with the placed runners' finishing positions marked "01" … "05" (in memory only), the
// payout summary rebuilt, and the race on show shown again when its first payouts arrived.
void hrReadBtnClick(Session& session);

} // namespace zefa
