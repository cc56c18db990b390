#pragma once

#include "app/Startup.h"

namespace zefa {

// The part of a screen that windows may take (without panels and task bars).
struct ScreenArea {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

// A window placement from the settings, put back on the screen: the size no larger than the area
// (but not below the window's minimum), the window wholly inside the area where it fits and at its
// top left where it does not. Any int is taken, negative or huge, without overflow.
WindowPlacement placedOnScreen(const WindowPlacement& stored, const ScreenArea& area, int minimumWidth, int minimumHeight);

} // namespace zefa
