#pragma once

#include "ui/GuardedApplication.h"

#include <cstdlib>
#include <string>

namespace zefa::test {

// The one application object of the widget tests, made on first use: the desktop program's own. Without a display the
// widgets live on one 1920×1080 screen, whatever the offscreen platform's default.
inline GuardedApplication& application() {
    static int argc = 1;
    static char name[] = "ui_tests";
    static char* argv[] = {name, nullptr};
    static GuardedApplication* app = [] {
        const char* platform = std::getenv("QT_QPA_PLATFORM");
        if (platform && std::string(platform) == "offscreen")
            ::setenv("QT_QPA_PLATFORM", "offscreen:configfile=" ZEFA_TEST_DATA "/offscreen-1920x1080.json", 1);
        return new GuardedApplication(argc, argv);
    }();
    return *app;
}

} // namespace zefa::test
