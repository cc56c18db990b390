/*
 * Implements ProgressLine and InterruptRequest. A single process-wide atomic flag is set by the
 * SIGINT handler, shared by every InterruptRequest, and read through requested().
 */
#include "cli/LongRun.h"

#include <atomic>

#include <unistd.h>

namespace zefa::cli {
namespace {

std::atomic<bool> interrupted{false};

extern "C" void onInterrupt(int) { interrupted = true; }

} // namespace

// terminal_ depends on whether standard error is a terminal, whichever stream `out` is.
ProgressLine::ProgressLine(std::ostream& out) : out_(out), terminal_(::isatty(STDERR_FILENO) != 0) {}

ProgressLine::~ProgressLine() {
    if (terminal_ && shown_) out_ << '\n';
}

void ProgressLine::show(std::string_view text, std::string_view step) {
    if (step.empty()) step = text;
    // On a terminal a repeat of the same text is skipped; off a terminal a repeat of the same step
    // is skipped.
    if (shown_ && (terminal_ ? text == text_ : step == step_)) return;
    text_ = text;
    step_ = step;
    // "\r\033[K" goes back to the start of the line and clears it before the new text.
    if (terminal_)
        out_ << "\r\033[K" << text << std::flush;
    else
        out_ << text << '\n';
    shown_ = true;
}

// The flag is cleared on each construction so that an earlier Ctrl-C does not cancel a new run.
InterruptRequest::InterruptRequest() : previous_(std::signal(SIGINT, onInterrupt)) { interrupted = false; }

InterruptRequest::~InterruptRequest() { std::signal(SIGINT, previous_); }

bool InterruptRequest::requested() { return interrupted.load(); }

} // namespace zefa::cli
