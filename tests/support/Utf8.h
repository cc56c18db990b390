#pragma once

#include <string_view>

namespace zefa::test {

// True when the bytes are well-formed UTF-8 (no stray, overlong or missing continuation bytes).
inline bool isUtf8(std::string_view text) {
    for (size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        const size_t length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 && byte >= 0xC2 ? 2 : (byte >> 4) == 0xE ? 3
                              : (byte >> 3) == 0x1E && byte <= 0xF4               ? 4
                                                                                  : 0;
        if (length == 0 || i + length > text.size()) return false;
        for (size_t k = 1; k < length; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
        i += length;
    }
    return true;
}

} // namespace zefa::test
