#pragma once

#include "ui/GuardedApplication.h"

namespace zefa::test {

// The one application object of the widget tests, made on first use: the desktop program's own.
inline GuardedApplication& application() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static GuardedApplication* app = new GuardedApplication(argc, argv);
    return *app;
}

} // namespace zefa::test
