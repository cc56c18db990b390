#pragma once

#include "app/SilentUserPort.h"

namespace zefa::bench {

// A user who sees nothing: the benchmarks time the program's own work, not the recording of its
// messages.
using UnseenUser = SilentUserPort;

} // namespace zefa::bench
