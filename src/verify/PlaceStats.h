#pragma once

#include "jvdata/RecordView.h"
#include "store/DayFileSet.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zefa {

// How often runners of each rank finish in each place, over the stored race days from a year on,
// read straight from the day files.

// The ranks a runner can be counted by: its win or place popularity in the morning or latest odds,
// its final win popularity, or its position at the third or fourth corner.
enum class PlaceRank { WinMorning, WinLatest, WinFinal, PlaceMorning, PlaceLatest, Corner3, Corner4 };

struct PlaceRankRow {
    PlaceRank rank;
    std::string_view name;            // UTF-8, as the rank is chosen
    std::optional<DayFile> oddsFile;  // the day's O1 file the rank comes from; nullopt: the runner's own record
    Block oddsEntries;                // the rank of horse h: `oddsField` of entry h of the O1 record
    Field oddsField;
    Field runnerField;                // or this field of the runner's record
    bool corner;                      // headed "%2d位" rather than "%2d人気"
};

inline constexpr int kPlaceRanks = 7;
inline constexpr PlaceRank kDefaultPlaceRank = PlaceRank::PlaceMorning;

const PlaceRankRow& placeRankRow(PlaceRank rank);
const std::array<PlaceRankRow, kPlaceRanks>& placeRankRows();
std::optional<PlaceRank> placeRankNamed(std::string_view name);

// Ranks and places counted: 1 … 18.
inline constexpr int kCountedPlaces = 18;
// Field sizes a race needs for its runners to count, and those the field-size filter offers.
inline constexpr int kFewestRunners = 5, kMostRunners = 18;

// The field-size filter's items: item 0 every field size, item k ≥ 1 races of k + 4 registered runners.
inline constexpr std::array<std::string_view, kMostRunners - kFewestRunners + 2> kFieldSizeItems{
    "全頭数", "５頭", "６頭", "７頭", "８頭", "９頭", "10頭", "11頭", "12頭", "13頭", "14頭", "15頭", "16頭", "17頭", "18頭"};
constexpr int fieldSizeOfItem(int item) { return item == 0 ? 0 : item + kFewestRunners - 1; }

// The first year of the days used: its range and its first choice.
inline constexpr int kFirstFromYear = 1985, kLastFromYear = 2100, kInitialFromYear = 2003;

struct PlaceStatsOptions {
    int fromYear = kInitialFromYear;
    PlaceRank rank = kDefaultPlaceRank;
    int fieldSize = 0; // kFewestRunners … kMostRunners: only races of that many registered runners fill the table; 0: all
};

struct PlaceStatsCounters {
    int days = 0;
    int races = 0;
    std::int64_t runners = 0;
};

// count[r - 1][f - 1]: runners of rank r that finished in place f.
using PlaceCounts = std::array<std::array<std::int64_t, kCountedPlaces>, kCountedPlaces>;

struct PlaceStats {
    PlaceStatsCounters counters;
    PlaceCounts counts{};
    bool cancelled = false;
};

// Called after every day with the counters so far and the last race read (UTF-8, "2024年01月06日中山11R");
// returning false cancels the calculation.
using PlaceStatsProgress = std::function<bool(const PlaceStatsCounters&, std::string_view raceLabel)>;

// The race files of the data folder ("*.jvRA", regular files), in name order.
std::vector<std::filesystem::path> raceDayFiles(const std::filesystem::path& dataFolder);

// The calculation over the race files of the data folder whose names begin with a year from
// `fromYear` on; nullopt when the folder holds no race file at all. A race without its venue's
// runner file is not counted; one without its odds record counts but adds no runners. Throws Error
// naming the file when a file cannot be read or holds records of another length.
std::optional<PlaceStats> calculatePlaceStats(const std::filesystem::path& dataFolder, const PlaceStatsOptions& options,
                                              const PlaceStatsProgress& progress = {});

// The runner file of a race's venue and date, named from its race record; nullopt when the record's
// date is not digits, so that no record can name a file outside the data folder.
std::optional<std::filesystem::path> raceRunnerFile(const std::filesystem::path& dataFolder, std::string_view raceRecord);

} // namespace zefa
