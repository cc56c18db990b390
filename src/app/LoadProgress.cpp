/*
 * Keeps one progress state, turns CP932 step and detail texts into UTF-8, and pushes the state to
 * the user port at each update, letting events run. The destructor closes the window, so the
 * window also closes when an error unwinds the job.
 */
#include "app/LoadProgress.h"

#include "jvdata/Cp932.h"

namespace zefa {

LoadProgress::LoadProgress(UserPort& port, int maximum, std::string caption) : port_(port) {
    state_.maximum = maximum;
    state_.caption = std::move(caption);
}

LoadProgress::~LoadProgress() { port_.closeProgress(); }

void LoadProgress::step(std::string_view stepCp932, std::string_view detailCp932) {
    // The step text is converted only when it differs from the last one, or when none has been
    // converted yet; the detail is converted on every call.
    if (stepCp932 != stepCp932_ || state_.step.empty()) {
        state_.step = toUtf8(stepCp932);
        stepCp932_ = stepCp932;
    }
    state_.detail = toUtf8(detailCp932);
    show();
}

void LoadProgress::setPosition(int position) {
    state_.position = position;
    show();
}

void LoadProgress::show() {
    port_.showProgress(state_);
    port_.processEvents();
}

} // namespace zefa
