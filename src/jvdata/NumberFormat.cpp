/*
 * Turns fixed-width JV-Data text fields into the fixed-width texts of the listings: plain and
 * tenths numbers right-aligned, run times, margins, a pace figure for the part of a race before
 * the last 600 metres, and circled horse numbers. Every value is read through fieldNumber, so
 * blanks and dashes read as zero, and most formatters answer a zero with blanks as wide as the
 * field to keep columns aligned. All widths come from padded, which pads like printf and never
 * cuts a longer text.
 */
#include "jvdata/NumberFormat.h"

#include "jvdata/CodeTable.h"
#include "jvdata/RecordView.h"

#include <charconv>

namespace zefa {
namespace {

constexpr int kTenthsPerMinute = 600;
constexpr double kLastSectionHundreds = 6; // the last 600 metres, in hundreds of metres
constexpr double kSectionHundreds = 6;     // the pace is given per 600 metres
constexpr size_t kPaceLength = 3;
constexpr size_t kMarginLength = 5;
constexpr size_t kRunTimeLength = 4;
constexpr size_t kRunTimeTextLength = 6;

// The characters from 1-based `position` on, fewer when the text is shorter.
std::string_view piece(std::string_view text, size_t position, size_t length) {
    // Position counts from 1. A start past the end gives an empty piece, and substr shortens a
    // length that runs past the end.
    return position > text.size() ? std::string_view() : text.substr(position - 1, length);
}

bool allBlank(std::string_view text) { return text.find_first_not_of(' ') == std::string_view::npos; }

// The text padded with blanks to `width` as printf pads: on the left, or on the right for a
// negative width.
std::string padded(std::string_view text, int width) {
    // Example: "12.3" with width 6 gives "  12.3", and with width -6 it gives "12.3  ".
    const size_t room = size_t(width < 0 ? -width : width);
    if (text.size() >= room) return std::string(text);
    std::string out;
    out.reserve(room);
    if (width < 0) out.append(text).append(room - text.size(), ' ');
    else out.append(room - text.size(), ' ').append(text);
    return out;
}

// printf's "%*.*f"; std::to_chars writes the digits printf writes, without parsing a format.
std::string fixedPoint(double value, int width, int decimals) {
    char digits[400];
    const auto [end, error] = std::to_chars(digits, digits + sizeof digits, value, std::chars_format::fixed, decimals);
    // A failed conversion leaves no digits, so the result is then `width` blanks.
    return padded(std::string_view(digits, error == std::errc{} ? size_t(end - digits) : 0), width);
}

std::string tenths(std::string_view field, int width) {
    const long long value = fieldNumber(field);
    // Example: "0123" with width 3 reads 123 and shows "12.3". A zero gives field.size() blanks,
    // whatever the width.
    return value == 0 ? std::string(field.size(), ' ') : fixedPoint(double(value) / 10, width, 1);
}

constexpr CodeRow<1> kCircledNumbers[] = {
    {"1", "①"},  {"2", "②"},  {"3", "③"},  {"4", "④"},  {"5", "⑤"},  {"6", "⑥"},
    {"7", "⑦"},  {"8", "⑧"},  {"9", "⑨"},  {"10", "⑩"}, {"11", "⑪"}, {"12", "⑫"},
    {"13", "⑬"}, {"14", "⑭"}, {"15", "⑮"}, {"16", "⑯"}, {"17", "⑰"}, {"18", "⑱"},
};

const CodeTable& circledNumbers() {
    // The table is built once, on first use; "－" is given as its fallback.
    static const CodeTable table(kCircledNumbers, {{.fallback = "－"}});
    return table;
}

} // namespace

std::string rightAligned(long long value, int width) {
    char digits[24];
    // Twenty-four characters hold any long long with its sign.
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    return padded(std::string_view(digits, size_t(end - digits)), width);
}

std::string paddedNumber(std::string_view field) {
    const long long value = fieldNumber(field);
    return value == 0 ? std::string(field.size(), ' ') : rightAligned(value, int(field.size()));
}

// The width is one less than the field, so a four-character "0123" becomes "12.3", again four
// characters.
std::string tenthsText(std::string_view field) { return tenths(field, int(field.size()) - 1); }

// The width is one more than the field, so "0123" becomes " 12.3".
std::string tenthsTextWide(std::string_view field) { return tenths(field, int(field.size()) + 1); }

std::string runTimeText(std::string_view field) {
    if (field == "0000") return std::string(kRunTimeTextLength, ' ');
    // Characters 2–3 and 4 give seconds and tenths. "1234" gives "23.4", and with its leading
    // minute "1.23.4"; "0598" gives "  59.8". Both are six characters, like the blank answer for
    // "0000".
    const std::string seconds = std::string(piece(field, 2, 2)) + "." + std::string(piece(field, 4, 1));
    if (field.size() == kRunTimeLength && field[0] != '0' && field[0] != ' ')
        return std::string(field.substr(0, 1)) + "." + seconds;
    return "  " + seconds;
}

std::string marginText(std::string_view field) {
    const std::string_view digits = piece(field, 2, 3);
    if (digits == "999" || field == "0000" || allBlank(digits)) return std::string(kMarginLength, ' ');
    // Trace for "0123": the prefix is "0", characters 2–3 read as 12 right-aligned in two, then
    // "." and character 4, giving "012.3".
    return std::string(piece(field, 1, 1)) + rightAligned(fieldNumber(piece(field, 2, 2)), 2) + "." +
           std::string(piece(field, 4, 1));
}

std::string earlyPaceText(std::string_view runTime, std::string_view lastThreeFurlongs, std::string_view distance) {
    const std::string none(kPaceLength, ' ');
    const long long last = fieldNumber(lastThreeFurlongs);
    const long long metres = fieldNumber(distance);
    if (fieldNumber(runTime) == 0 || last == 0 || metres == 0) return none;
    // A race of 600 metres or less has no part before the last 600 metres.
    const double sections = double(metres) / 100 - kLastSectionHundreds;
    if (sections <= 0) return none;
    const long long before =
        fieldNumber(piece(runTime, 1, 1)) * kTenthsPerMinute + fieldNumber(piece(runTime, 2, 3)) - last;
    // This scales to tenths per 600 metres. Run time "1354" (954 tenths), last 345 and 1600 metres
    // give 10 sections and 609 tenths before; 609 / 10 * 6 = 365.4 shows as "365". A value of 1000
    // or more keeps only its first three characters.
    return fixedPoint(double(before) / sections * kSectionHundreds, int(kPaceLength), 0).substr(0, kPaceLength);
}

std::string circledNumber(long long number) { return circledNumbers().label(std::to_string(number)); }

std::string circledNumber(std::string_view field) { return circledNumbers().labelOfNumber(field); }

std::string fixedWidthNumber(std::string_view field, int width, bool emptyWhenZero) {
    const long long value = fieldNumber(field);
    // Unlike paddedNumber, a zero here can give an empty string rather than blanks.
    return value == 0 && emptyWhenZero ? std::string() : rightAligned(value, width);
}

} // namespace zefa
