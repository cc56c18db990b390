/*
 * Rebuilds session.payoutSummary from the loaded day's records in the session's store.
 */
#include "app/PayoutCommands.h"

#include "analysis/PayoutSummary.h"
#include "app/Session.h"

namespace zefa {

void calcBtnClick(Session& session) { rewritePayoutSummary(session.store, session.payoutSummary); }

} // namespace zefa
