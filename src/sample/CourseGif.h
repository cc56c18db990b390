#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zefa {

// A picture of four colours, one palette index (0..3) per pixel, row by row.
struct IndexedPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
    std::uint8_t palette[4][3] = {};
};

// The picture as GIF 89a bytes. The image data are written as literal codes with a clear code
// after every two, which keeps every code three bits wide: larger than a real LZW stream, but
// plain to write and read by any decoder.
std::string gifBytes(const IndexedPicture& picture);

// A course diagram of the sample: a grass-green field with an oval track, its straight longer for
// a longer distance, turf or dirt by colour, and the finish marked.
IndexedPicture courseDiagram(int distance, bool dirt);

} // namespace zefa
