/*
 * Writes a four-colour indexed picture as GIF 89a bytes, and draws the sample's course diagram
 * into such a picture. gifBytes lays out the header, screen descriptor, four-entry palette and
 * image descriptor, then appends imageData. imageData turns pixel indexes into a stream of
 * three-bit codes that only ever holds literal, clear and end codes, so no code table has to be
 * kept while writing.
 */
#include "sample/CourseGif.h"

#include <algorithm>
#include <cmath>

namespace zefa {
namespace {

constexpr int kMinimumCodeSize = 2; // four colours
// With a minimum code size of 2, the clear code is 4 and the end code 5, so every code from 0 to 5
// fits in three bits.
constexpr int kClearCode = 1 << kMinimumCodeSize;
constexpr int kEndCode = kClearCode + 1;
constexpr int kCodeBits = kMinimumCodeSize + 1;
constexpr int kLiteralsPerClear = 2; // the third literal would widen the codes
constexpr size_t kSubBlock = 255;

void putWord(std::string& out, int value) {
    out += char(value & 0xff);
    out += char((value >> 8) & 0xff);
}

// Codes packed least significant bit first, cut into sub-blocks of at most 255 bytes.
std::string imageData(const std::vector<std::uint8_t>& pixels) {
    std::string packed;
    unsigned buffer = 0;
    int filled = 0;
    const auto put = [&](int code) {
        // The buffer holds at most 7 waiting bits plus one three-bit code, so it stays small.
        // Example: clear code 4, then pixel 1, gives 4 | 1 << 3 = 12 with 6 bits filled; the next
        // code brings 9 bits, and the low byte goes out.
        buffer |= unsigned(code) << filled;
        filled += kCodeBits;
        while (filled >= 8) {
            packed += char(buffer & 0xff);
            buffer >>= 8;
            filled -= 8;
        }
    };
    for (size_t i = 0; i < pixels.size(); ++i) {
        // A clear code before every second literal resets the decoder's table before it grows past
        // three-bit codes.
        if (i % kLiteralsPerClear == 0) put(kClearCode);
        // Masking keeps any index above 3 inside the four-entry palette.
        put(pixels[i] & 3);
    }
    put(kEndCode);
    // Leftover bits go out in one last byte, padded with zero bits above them.
    if (filled > 0) packed += char(buffer & 0xff);
    std::string blocks;
    for (size_t at = 0; at < packed.size(); at += kSubBlock) {
        const size_t length = std::min(kSubBlock, packed.size() - at);
        // Each sub-block starts with its length byte. 600 packed bytes go out as blocks of 255,
        // 255 and 90, then the returned zero byte ends the data.
        blocks += char(length);
        blocks.append(packed, at, length);
    }
    return blocks + '\0';
}

} // namespace

std::string gifBytes(const IndexedPicture& picture) {
    std::string out = "GIF89a";
    // Words are little-endian, low byte first.
    putWord(out, picture.width);
    putWord(out, picture.height);
    out += char(0x81); // a global colour table of 2^(1+1) entries
    out += '\0';       // background colour
    out += '\0';       // aspect ratio
    for (const auto& colour : picture.palette) out.append(reinterpret_cast<const char*>(colour), 3);
    out += ',';
    putWord(out, 0);
    putWord(out, 0);
    putWord(out, picture.width);
    putWord(out, picture.height);
    out += '\0'; // no local colour table, not interlaced
    out += char(kMinimumCodeSize);
    out += imageData(picture.pixels);
    return out + ';';
}

IndexedPicture courseDiagram(int distance, bool dirt) {
    constexpr int kWidth = 160, kHeight = 100;
    constexpr std::uint8_t kField = 0, kTrack = 1, kRail = 2, kFinish = 3;
    IndexedPicture picture{kWidth, kHeight, std::vector<std::uint8_t>(size_t(kWidth * kHeight), kField), {}};
    const std::uint8_t field[3] = {0x3a, 0x7d, 0x2c}, turf[3] = {0x8c, 0xc8, 0x5a}, sand[3] = {0xc8, 0xa0, 0x64},
                       rail[3] = {0xff, 0xff, 0xff}, finish[3] = {0xd0, 0x20, 0x20};
    std::copy(field, field + 3, picture.palette[kField]);
    std::copy(dirt ? sand : turf, (dirt ? sand : turf) + 3, picture.palette[kTrack]);
    std::copy(rail, rail + 3, picture.palette[kRail]);
    std::copy(finish, finish + 3, picture.palette[kFinish]);
    // A stadium shape: two half circles joined by straights that grow with the distance.
    const double straight = std::clamp((distance - 1000) / 40.0, 10.0, 70.0);
    const double radius = 32, width = 10, cx = kWidth / 2.0, cy = kHeight / 2.0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // dx is the horizontal distance beyond half the straight. Pixels above or below the
            // straight are measured only vertically, which keeps the ring's ends as half circles.
            const double dx = std::max(0.0, std::abs(x - cx) - straight / 2), dy = y - cy;
            const double d = std::sqrt(dx * dx + dy * dy);
            std::uint8_t& pixel = picture.pixels[size_t(y * kWidth + x)];
            // Later tests overwrite earlier ones. Rails within 0.7 pixels of either edge of the
            // 22-to-32 ring cover the track, and the finish column covers both.
            if (d >= radius - width && d <= radius) pixel = kTrack;
            if (std::abs(d - radius) < 0.7 || std::abs(d - (radius - width)) < 0.7) pixel = kRail;
            // The finish is the column a quarter of the straight right of centre, drawn across the
            // track in the lower half only.
            if (x == int(cx + straight / 4) && y > cy && d >= radius - width && d <= radius) pixel = kFinish;
        }
    return picture;
}

} // namespace zefa
