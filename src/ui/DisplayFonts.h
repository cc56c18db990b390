#pragma once

#include "jvdata/Rgb.h"

#include <QColor>
#include <QFont>
#include <QString>

namespace zefa {

// The grids' Japanese font: "ＭＳ ゴシック" is a Windows font; Noto Sans Mono CJK JP is the same kind
// of fixed-pitch face (a half-width character half a full-width one) and, unlike IPAGothic's small
// bitmaps, keeps a decimal point a point at the grids' sizes. The others stand in when it is missing.
inline QFont displayFontOfPixels(int pixelSize, bool bold = false) {
    QFont font;
    font.setFamilies({QStringLiteral("Noto Sans Mono CJK JP"), QStringLiteral("VL Gothic"), QStringLiteral("IPAGothic")});
    font.setPixelSize(pixelSize);
    font.setBold(bold);
    return font;
}

// The display's font at a point size of the grids' 96-dpi layouts, as pixels so that the texts fit
// their fixed rows on any screen.
inline QFont displayFont(int pointSize, bool bold = false) { return displayFontOfPixels(pointSize * 96 / 72, bold); }

inline QColor qtColour(Rgb colour) { return QColor(colour.r, colour.g, colour.b); }

// A style sheet that paints a widget's background.
inline QString backgroundStyle(Rgb colour) {
    return QStringLiteral("background: rgb(%1, %2, %3);").arg(colour.r).arg(colour.g).arg(colour.b);
}

} // namespace zefa
