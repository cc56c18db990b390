#pragma once

namespace zefa {

struct Session;

// The automatic odds check box was toggled: arms or disarms the automatic odds fetches.
void autoOzCheckClick(Session& session);

} // namespace zefa
