/*
 * Runs fetch requests one at a time, holding later ones in a first-in, first-out queue without
 * duplicates.
 */
#include "app/fetch/FetchState.h"

#include <algorithm>
#include <exception>

namespace zefa {

void FetchQueue::run(FetchKind kind, const std::function<void(FetchKind)>& perform) {
    if (running_) {
        if (std::find(waiting_.begin(), waiting_.end(), kind) == waiting_.end()) waiting_.push_back(kind);
        return;
    }
    running_ = true;
    std::exception_ptr firstError;
    // Requests queued during perform are taken up here, within the outermost call.
    for (FetchKind next = kind;;) {
        try {
            perform(next);
        } catch (...) {
            if (!firstError) firstError = std::current_exception();
        }
        if (waiting_.empty()) break;
        next = waiting_.front();
        waiting_.pop_front();
    }
    // Cleared before rethrowing, so a later request can start a new run.
    running_ = false;
    if (firstError) std::rethrow_exception(firstError);
}

} // namespace zefa
