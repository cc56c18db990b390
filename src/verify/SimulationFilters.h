#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zefa {

// The multi-select list filters of the simulation, in the order the window shows them.
enum class ListFilter { Track, Going, Venue, Age, Class, Position };
inline constexpr int kListFilters = 6;

struct ListFilterTable {
    ListFilter filter;
    std::string_view caption;                // the list's label, UTF-8
    std::span<const std::string_view> items; // UTF-8, in list order
};

std::span<const ListFilterTable> listFilterTables();
const ListFilterTable& listFilterTable(ListFilter filter);

// The index of an item's text in its list; nullopt when the list has no such item.
std::optional<int> listFilterItem(ListFilter filter, std::string_view item);

// The skip filter's two items: "無視" keeps skipped races, "除外" drops them.
inline constexpr std::array<std::string_view, 2> kSkipFilterItems{"無視", "除外"};

// A set of items of one list as bits by item index; no bit set lets every race pass.
using ItemSet = std::uint32_t;

struct NumberRange {
    long long lowest;
    long long highest;
    bool contains(long long value) const { return value >= lowest && value <= highest; }
};

// What the simulation filters by. Dates are "yyyymmdd" texts, compared as texts, both inclusive.
struct SimulationFilters {
    std::string firstDate = "00000000"; // the whole file until a period is set
    std::string lastDate = "99999999";
    std::array<ItemSet, kListFilters> selected{};
    bool dropSkipped = false;
    NumberRange distance{1000, 5000};
    NumberRange runners{5, 18};
    NumberRange raceNumber{1, 12};

    ItemSet& items(ListFilter filter) { return selected[size_t(filter)]; }
    ItemSet items(ListFilter filter) const { return selected[size_t(filter)]; }
    void select(ListFilter filter, int item) { items(filter) |= ItemSet(1) << item; }
};

// The bounds of the range boxes: distance 1000 … 3000 and 1000 … 5000, runners 5 … 18, races 1 … 12.
inline constexpr NumberRange kDistanceFromBounds{1000, 3000};
inline constexpr NumberRange kDistanceToBounds{1000, 5000};
inline constexpr NumberRange kRunnerBounds{5, 18};
inline constexpr NumberRange kRaceNumberBounds{1, 12};

// The period setting in years and its bounds; the first date lies 365 days per year before today.
inline constexpr NumberRange kPeriodYearBounds{1, 20};
inline constexpr int kDaysPerPeriodYear = 365;

} // namespace zefa
