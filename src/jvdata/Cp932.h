#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zefa {

// Records, stored lines and the program's files are Windows code page 932 byte strings;
// these functions are the only place where text changes encoding.

// The mark shown for a byte sequence that is not CP932 (the replacement mark of Japanese programs).
inline constexpr std::string_view kNotCp932Mark = "〓";

// Never fails: every byte sequence that is not CP932 is shown as kNotCp932Mark.
std::string toUtf8(std::string_view cp932);

// The offset of the first byte that does not begin a CP932 character; nullopt when all are CP932.
std::optional<size_t> firstNonCp932Byte(std::string_view cp932);

// Throws Error naming the character when CP932 cannot write it.
std::string toCp932(std::string_view utf8);

} // namespace zefa
