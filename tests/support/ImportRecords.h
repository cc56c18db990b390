#pragma once

#include "support/RecordBuilder.h"

#include <cstdio>
#include <string>
#include <string_view>

namespace zefa::test {

// Whole JV-Data records (with CR LF) as the accumulated import receives them.

inline std::string twoDigits(int n) {
    char text[8];
    std::snprintf(text, sizeof text, "%02d", n);
    return text;
}

// The RaceKey of race `race` at venue `venue` on `date` (yyyymmdd), meeting 1, day 1.
inline std::string raceKeyOf(std::string_view date, std::string_view venue, int race) {
    return std::string(date) + std::string(venue) + "0101" + twoDigits(race);
}

inline std::string raRecord(std::string_view key, char kind = '7', int runners = 16, std::string_view postTime = "1000") {
    return LineBuilder(RecordKind::RA).put(3, std::string(1, kind) + "20240101").raceKey(key).put(874, postTime).put(882, twoDigits(runners)).record();
}

// A runner's SE record; the horse's registration number begins with its year of birth.
inline std::string seRecord(std::string_view key, int horse, std::string_view horseId, char kind = '7', std::string_view finish = "01") {
    return LineBuilder(RecordKind::SE)
        .put(3, std::string(1, kind) + "20240101")
        .raceKey(key)
        .put(29, twoDigits(horse))
        .put(31, horseId)
        .put(41, "\x83\x65\x83\x58\x83\x67")  // テスト
        .put(335, finish)
        .record();
}

inline std::string hrRecord(std::string_view key, char kind = '2') {
    return LineBuilder(RecordKind::HR).put(3, std::string(1, kind) + "20240101").raceKey(key).record();
}

inline std::string oddsRecord(RecordKind kind, std::string_view key, char category = '4') {
    return LineBuilder(kind).put(3, std::string(1, category) + "20240101").raceKey(key).record();
}

inline std::string masterRecord(RecordKind kind, std::string_view code, char category = '1') {
    return LineBuilder(kind).put(3, std::string(1, category) + "20240101").put(12, code).record();
}

} // namespace zefa::test
