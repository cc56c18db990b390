#pragma once

#include "jvdata/Error.h"

namespace zefa {

// The command line names something that is not there (a day, a race): the run ends before any job,
// with the message and exit code 2.
class UsageError : public Error {
public:
    using Error::Error;
};

// Exit codes of both programs.
inline constexpr int kExitDone = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

} // namespace zefa
