/*
 * Formats, parses and shifts DateTime values. Date arithmetic goes through std::chrono
 * year_month_day and sys_days, so month ends and leap days follow the calendar. Clock arithmetic
 * works in seconds of the day and carries whole days into addDays.
 */
#include "jvdata/DateTime.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>

namespace zefa {
namespace {

// A pattern token, the zero-padded width it prints, and the DateTime field it prints, reached
// through a member pointer.
struct Token {
    std::string_view text;
    int width;
    int DateTime::*field;
};

constexpr std::array<Token, 6> kTokens{{
    {"yyyy", 4, &DateTime::year},
    {"mm", 2, &DateTime::month},
    {"dd", 2, &DateTime::day},
    {"hh", 2, &DateTime::hour},
    {"nn", 2, &DateTime::minute},
    {"ss", 2, &DateTime::second},
}};

std::chrono::year_month_day dateOf(const DateTime& time) {
    return std::chrono::year_month_day{std::chrono::year{time.year}, std::chrono::month{unsigned(time.month)},
                                       std::chrono::day{unsigned(time.day)}};
}

} // namespace

std::string formatDateTime(const DateTime& time, std::string_view pattern) {
    std::string out;
    size_t i = 0;
    while (i < pattern.size()) {
        const auto token = std::find_if(kTokens.begin(), kTokens.end(),
                                        [&](const Token& t) { return pattern.substr(i, t.text.size()) == t.text; });
        // Characters outside a token are copied one at a time, including a lone "y" or "m".
        if (token == kTokens.end()) {
            out += pattern[i++];
            continue;
        }
        char buffer[16];
        // "%0*d" takes the width from the argument and only pads, never cuts: year 12345 prints
        // five digits.
        std::snprintf(buffer, sizeof buffer, "%0*d", token->width, time.*(token->field));
        out += buffer;
        i += token->text.size();
    }
    return out;
}

std::optional<DateTime> parseDateTime(std::string_view digits) {
    if (digits.size() != 8 && digits.size() != 12 && digits.size() != 14) return std::nullopt;
    if (!std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) return std::nullopt;
    const auto number = [&](size_t at, size_t length) {
        int value = 0;
        // The length and digit checks above mean every field read lies inside the string. Fields
        // past the end are 0, so eight digits give 00:00:00.
        for (size_t i = at; i < at + length && i < digits.size(); ++i) value = value * 10 + (digits[i] - '0');
        return at + length <= digits.size() ? value : 0;
    };
    DateTime time{number(0, 4), number(4, 2), number(6, 2), number(8, 2), number(10, 2), number(12, 2)};
    // ok() rejects a day the month lacks, such as the 31st of a 30-day month or 29 February
    // outside a leap year.
    if (time.month < 1 || time.month > 12 || !dateOf(time).ok()) return std::nullopt;
    if (time.hour > 23 || time.minute > 59 || time.second > 59) return std::nullopt;
    return time;
}

DateTime addDays(const DateTime& time, int days) {
    const std::chrono::year_month_day shifted{std::chrono::sys_days{dateOf(time)} + std::chrono::days{days}};
    DateTime out = time;
    out.year = int(shifted.year());
    out.month = int(unsigned(shifted.month()));
    out.day = int(unsigned(shifted.day()));
    return out;
}

int daysBetween(const DateTime& from, const DateTime& to) {
    return int((std::chrono::sys_days{dateOf(to)} - std::chrono::sys_days{dateOf(from)}).count());
}

namespace {

constexpr long long kSecondsPerDay = 24 * 60 * 60;

long long secondOfDay(const DateTime& time) { return time.hour * 3600LL + time.minute * 60LL + time.second; }

} // namespace

DateTime addSeconds(const DateTime& time, long long seconds) {
    const long long total = secondOfDay(time) + seconds;
    long long days = total / kSecondsPerDay;
    long long rest = total % kSecondsPerDay;
    // Division truncates toward zero, so a negative total borrows a day. 00:00:10 minus 30 seconds
    // gives total -20: rest becomes 86380 and days -1, which is 23:59:40 the day before.
    if (rest < 0) {
        rest += kSecondsPerDay;
        --days;
    }
    DateTime out = addDays(time, int(days));
    out.hour = int(rest / 3600);
    out.minute = int(rest / 60 % 60);
    out.second = int(rest % 60);
    return out;
}

long long secondsBetween(const DateTime& from, const DateTime& to) {
    // Whole days in seconds, corrected by the two clock times: 23:00 to 01:00 the next day is
    // 86400 + 3600 − 82800 = 7200.
    return daysBetween(from, to) * kSecondsPerDay + secondOfDay(to) - secondOfDay(from);
}

} // namespace zefa
