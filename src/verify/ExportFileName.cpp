/*
 * Cleans a typed export name and decides whether it can name a file. exportFileName drops every
 * full-width blank and trims the rest. exportNameProblem checks in a fixed order (empty, length in
 * characters, a folder step, then each byte) and returns the message of the first check that
 * fails.
 */
#include "verify/ExportFileName.h"

#include "jvdata/FullWidthText.h"
#include "jvdata/RecordView.h"

#include <algorithm>

namespace zefa {
namespace {

// Characters no file name of either platform the files travel to may hold.
constexpr std::string_view kRefusedCharacters = "/\\:*?\"<>|";

// Counts every byte that is not a UTF-8 continuation byte (10xxxxxx), so "馬", three bytes, counts
// as one character.
size_t utf8Characters(std::string_view text) {
    return size_t(std::ranges::count_if(text, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

} // namespace

std::string exportFileName(std::string_view typed) {
    std::string name;
    for (size_t i = 0; i < typed.size();) {
        if (typed.substr(i).starts_with(kFullWidthBlank)) {
            i += kFullWidthBlank.size();
            continue;
        }
        name += typed[i++];
    }
    return std::string(trimmed(name));
}

std::optional<std::string> exportNameProblem(std::string_view name) {
    if (name.empty()) return "出力ファイル名を指定してください。";
    // Measured in characters, not bytes, so twenty kana pass though they take sixty bytes.
    if (utf8Characters(name) > kExportNameCharacters)
        return "出力ファイル名は" + std::to_string(kExportNameCharacters) + "文字以内で指定してください。";
    if (name == "." || name == "..") return "出力ファイル名に「" + std::string(name) + "」は使えません。";
    // Bytes of multi-byte UTF-8 characters are all 0x80 or above, so only ASCII bytes can match
    // the control range or the refused set.
    for (const char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) return "出力ファイル名に制御文字は使えません。";
        if (kRefusedCharacters.find(c) != std::string_view::npos)
            return "出力ファイル名に「" + std::string(1, c) + "」は使えません。";
    }
    return std::nullopt;
}

} // namespace zefa
