#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>

namespace zefa {

// Odds values that are no odds: 0 is "no odds" (all zeros, or nothing filled the field).
inline constexpr double kCancelledOdds = -1; // the entry's sale is cancelled ("----" or "****")
inline constexpr double kBlankOdds = -2;     // the entry is blank in a record that exists

// The value of an odds field's text: its digits in tenths ("0123" is 12.3), kBlankOdds when it is
// blank, kCancelledOdds for the cancel marks. Any other text (JV-Data writes none) cannot be
// bet on either, so it counts as cancelled too.
double oddsValue(std::string_view text);

// The `Width` bytes at `text` as the low bytes of a little-endian word, from at most two loads of
// four bytes that overlap (a copy through memory of an odd size would stall the next load).
template <size_t Width>
inline std::uint64_t fieldWord(const char* text) {
    if constexpr (Width >= 4) {
        std::uint32_t head, tail;
        std::memcpy(&head, text, 4);
        std::memcpy(&tail, text + Width - 4, 4);
        return std::uint64_t(head) | std::uint64_t(tail) << (8 * (Width - 4));
    } else {
        std::uint64_t word = 0;
        for (size_t i = 0; i < Width; ++i) word |= std::uint64_t(static_cast<unsigned char>(text[i])) << (8 * i);
        return word;
    }
}

// oddsValue by a shorter way for the texts of digits or blanks that fill nearly every odds field
// of a record (the analysis reads some 200,000 of them a day); the same value for every text. The
// field's bytes are tested and converted together as one 64-bit word where the machine allows.
template <size_t Width>
inline double fixedWidthOddsValue(const char* text) {
    static_assert(Width > 0 && Width <= 8);
    if constexpr (std::endian::native == std::endian::little) {
        constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
        constexpr unsigned kPadBits = unsigned(8 * (8 - Width));
        constexpr std::uint64_t kFieldBytes = Width == 8 ? ~0ULL : (1ULL << (8 * Width)) - 1;
        const std::uint64_t word = fieldWord<Width>(text);
        if (word == (' ' * kOnes & kFieldBytes)) return kBlankOdds;
        // Eight digits: leading zeros before the field, the first character being the lowest byte.
        const std::uint64_t digits = (Width == 8 ? word : word << kPadBits) | ('0' * kOnes & ~(kFieldBytes << kPadBits));
        const bool allDigits = (digits & 0xF0 * kOnes) == '0' * kOnes && ((digits + 6 * kOnes) & 0xF0 * kOnes) == '0' * kOnes;
        if (!allDigits) return oddsValue(std::string_view(text, Width));
        std::uint64_t value = ((digits & 0x0F * kOnes) * (10 * 256 + 1)) >> 8;
        value = ((value & 0x00FF00FF00FF00FFULL) * (100 * 65536 + 1)) >> 16;
        value = ((value & 0x0000FFFF0000FFFFULL) * (10000ULL * (1ULL << 32) + 1)) >> 32;
        return double(value) / 10;
    } else {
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
}

// True when odds are a number (0 included), not a cancel mark or a blank.
constexpr bool isOddsNumber(double odds) { return odds >= 0; }

// Odds as they are compared: whole tenths.
long long oddsTenths(double odds);

} // namespace zefa
