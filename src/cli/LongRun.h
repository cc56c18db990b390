#pragma once

#include <csignal>
#include <ostream>
#include <string>
#include <string_view>

namespace zefa::cli {

// A long command's progress on standard error: one line rewritten in place on a terminal, a line
// per change otherwise. The line is ended when the command is done.
class ProgressLine {
public:
    explicit ProgressLine(std::ostream& out);
    ~ProgressLine();
    ProgressLine(const ProgressLine&) = delete;
    ProgressLine& operator=(const ProgressLine&) = delete;

    // Shows `text` unless it is on show already; off a terminal a new line is written only when
    // `step` changes (the whole text when no step is given), so that a log keeps one line per step.
    void show(std::string_view text, std::string_view step = {});

private:
    std::ostream& out_;
    bool terminal_;
    bool shown_ = false;
    std::string text_;
    std::string step_;
};

// Ctrl-C asks a long command to stop instead of ending the program, while this lives.
class InterruptRequest {
public:
    InterruptRequest();
    ~InterruptRequest();
    InterruptRequest(const InterruptRequest&) = delete;
    InterruptRequest& operator=(const InterruptRequest&) = delete;

    static bool requested();

private:
    void (*previous_)(int);
};

} // namespace zefa::cli
