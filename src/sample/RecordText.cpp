/*
 * Builds fixed-length records in place. The constructor makes a record of the kind's length filled
 * with spaces, with the kind's id at the start and CR LF in the last two bytes. put writes bytes
 * of exactly a field's length at its 1-based position. text, number and name first turn ASCII,
 * integers or UTF-8 names into that length and then call put. Each setter returns the record, so
 * calls can be chained.
 */
#include "sample/RecordText.h"

#include "jvdata/Cp932.h"
#include "jvdata/FullWidthText.h"

#include <algorithm>
#include <cassert>
#include <charconv>

namespace zefa {

RecordText::RecordText(RecordKind kind) : bytes_(size_t(recordLength(kind)), ' ') {
    const std::string_view id = recordKindRow(kind).id;
    bytes_.replace(0, id.size(), id);
    bytes_.replace(bytes_.size() - 2, 2, "\r\n");
}

RecordText& RecordText::put(Field f, std::string_view bytes) {
    // Fields are 1-based and must end before the closing CR LF; the check exists only where assert
    // is active.
    assert(bytes.size() == size_t(f.length) && f.position - 1 + f.length <= int(bytes_.size()) - 2);
    bytes_.replace(size_t(f.position - 1), bytes.size(), bytes);
    return *this;
}

RecordText& RecordText::text(Field f, std::string_view ascii) {
    // Cut first, then padded, so "AB" in a 4-byte field becomes "AB  " and a longer text keeps
    // only its first 4 bytes.
    std::string filled(ascii.substr(0, size_t(f.length)));
    filled.resize(size_t(f.length), ' ');
    return put(f, filled);
}

RecordText& RecordText::number(Field f, long long value) { return put(f, digits(value, f.length)); }

RecordText& RecordText::name(Field f, std::string_view utf8) { return put(f, fullWidthName(utf8, f.length)); }

// Examples: digits(7, 3) is "007", digits(-5, 4) is "-005" with the sign before the zeros,
// digits(12345, 3) is "123", and a negative width gives "".
std::string digits(long long value, int width) {
    // As printf's "%0*lld" cut to the width (the leading characters stay), without its cost.
    char buffer[24];
    const auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value);
    std::string_view text(buffer, size_t(end - buffer));
    std::string out;
    if (text.size() < size_t(width)) {
        const bool negative = value < 0;
        out.reserve(size_t(width));
        if (negative) out += '-';
        out.append(size_t(width) - text.size(), '0');
        out += text.substr(negative ? 1 : 0);
    } else {
        out.assign(text.substr(0, size_t(std::max(width, 0))));
    }
    return out;
}

std::string fullWidthName(std::string_view utf8, int bytes) {
    std::string text = toCp932(utf8);
    const std::string blank = toCp932(kFullWidthBlank);
    if (text.size() > size_t(bytes)) text.resize(size_t(bytes));
    while (text.size() + blank.size() <= size_t(bytes)) text += blank;
    text.resize(size_t(bytes), ' ');
    return text;
}

} // namespace zefa
