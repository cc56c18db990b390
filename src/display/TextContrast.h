#pragma once

#include "jvdata/Rgb.h"

namespace zefa {

// The contrast ratio of two colours by their relative luminance (1 … 21), as the WCAG measure it.
double contrastRatio(Rgb first, Rgb second);

// The least contrast at which the grids' small bold texts stay readable on their cells.
inline constexpr double kReadableContrast = 3.0;

// A text colour readable on the background: the colour itself when it is; otherwise, for a coloured
// text, the nearest colour of the same hue, darkened or lightened just enough, and for white, grey
// or black text black or white, whichever reads better.
Rgb readableTextColour(Rgb text, Rgb background);

} // namespace zefa
