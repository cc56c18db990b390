#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// The columns of the verification CSV file: the race, five per bet type, five per finisher.
// Writers and readers of the file index its fields through these constants only.
inline constexpr int kCsvRaceColumns = 15;
inline constexpr int kCsvColumnsPerBetType = 5;
inline constexpr int kCsvBetTypes = 8;
inline constexpr int kCsvColumnsPerFinisher = 5;
inline constexpr int kCsvFinisherGroups = 18;
inline constexpr int kCsvFirstBetColumn = kCsvRaceColumns;
inline constexpr int kCsvFirstFinisherColumn = kCsvFirstBetColumn + kCsvBetTypes * kCsvColumnsPerBetType;
inline constexpr int kCsvHeaderColumns = kCsvFirstFinisherColumn + kCsvFinisherGroups * kCsvColumnsPerFinisher;

// The race columns, in file order.
enum class CsvRaceColumn {
    Date, Venue, RaceNumber, Runners, Track, Distance, Condition, ConditionCode, Grade,
    Position, Skipped, Eliminated, RaceName, TurfGoing, DirtGoing,
};

// The five columns of one bet type, in file order; the bet types follow the order of BetType.
enum class CsvBetColumn { Investment, ExpectedReturnRate, Return, ReturnRate, Judgement };

// The five columns of one finisher group, in file order.
enum class CsvFinisherColumn { TenkaiRank, TenkaiValue, PlacePopularity, Eliminated, Hyoka };

inline constexpr int csvColumn(CsvRaceColumn column) { return static_cast<int>(column); }

inline constexpr int csvColumn(int betType, CsvBetColumn column) {
    return kCsvFirstBetColumn + betType * kCsvColumnsPerBetType + static_cast<int>(column);
}

// `finisher` counts from 0 in finishing order.
inline constexpr int csvColumn(int finisher, CsvFinisherColumn column) {
    return kCsvFirstFinisherColumn + finisher * kCsvColumnsPerFinisher + static_cast<int>(column);
}

// The header line's column names, UTF-8, kCsvHeaderColumns of them.
std::vector<std::string> verificationCsvHeader();

} // namespace zefa
