#pragma once

#include <cstddef>
#include <string_view>

namespace zefa {

// Odds values that are no odds: 0 is "no odds" (all zeros, or nothing filled the field).
inline constexpr double kCancelledOdds = -1; // the entry's sale is cancelled ("----" or "****")
inline constexpr double kBlankOdds = -2;     // the entry is blank in a record that exists

// The value of an odds field's text: its digits in tenths ("0123" is 12.3), kBlankOdds when it is
// blank, kCancelledOdds for the cancel marks. Any other text (JV-Data writes none) cannot be
// bet on either, so it counts as cancelled too.
double oddsValue(std::string_view text);

// oddsValue by a shorter way for the texts of digits or blanks that fill nearly every odds field
// of a record (the analysis reads some 200,000 of them a day); the same value for every text. The
// width is fixed, so that the loops unroll.
template <size_t Width>
inline double fixedWidthOddsValue(const char* text) {
    static_assert(Width > 0);
    if (text[0] == ' ') {
        for (size_t i = 1; i < Width; ++i)
            if (text[i] != ' ') return oddsValue(std::string_view(text, Width));
        return kBlankOdds;
    }
    long long tenths = 0;
    for (size_t i = 0; i < Width; ++i) {
        const char c = text[i];
        if (c < '0' || c > '9') return oddsValue(std::string_view(text, Width));
        tenths = tenths * 10 + (c - '0');
    }
    return double(tenths) / 10;
}

// True when odds are a number (0 included), not a cancel mark or a blank.
constexpr bool isOddsNumber(double odds) { return odds >= 0; }

// Odds as they are compared: whole tenths.
long long oddsTenths(double odds);

} // namespace zefa
