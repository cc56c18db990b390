#include "display/TextContrast.h"

#include <algorithm>
#include <cmath>

namespace zefa {
namespace {

constexpr int kSteps = 64;

double linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(Rgb colour) { return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b); }

// The colour moved a fraction of the way towards black (target 0) or white (target 255).
Rgb mixed(Rgb colour, int target, double fraction) {
    const auto channel = [&](int value) {
        return std::uint8_t(std::lround(value + (target - value) * fraction));
    };
    return Rgb{channel(colour.r), channel(colour.g), channel(colour.b)};
}

} // namespace

double contrastRatio(Rgb first, Rgb second) {
    const double a = luminance(first), b = luminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

Rgb readableTextColour(Rgb text, Rgb background) {
    if (contrastRatio(text, background) >= kReadableContrast) return text;
    const Rgb black{0, 0, 0}, white{255, 255, 255};
    const Rgb stronger = contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    // White, grey or black text has no hue to keep: black or white, whichever reads better.
    if (text.r == text.g && text.g == text.b) return stronger;
    // A coloured text keeps its hue, darkened or lightened by the least step that reads.
    for (int step = 1; step <= kSteps; ++step)
        for (const int target : {0, 255}) {
            const Rgb candidate = mixed(text, target, double(step) / kSteps);
            if (contrastRatio(candidate, background) >= kReadableContrast) return candidate;
        }
    return stronger;
}

} // namespace zefa
