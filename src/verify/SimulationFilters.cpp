/*
 * Holds the item tables of the six list filters and looks items up by their text. listFilterTable
 * indexes kTables directly, so each table must sit at the position of its ListFilter value. The
 * order of a table's items is the order of the bits in ItemSet, and it must agree with how
 * matchingItems reads lines.
 */
#include "verify/SimulationFilters.h"

#include <algorithm>

namespace zefa {
namespace {

constexpr std::string_view kTracks[] = {"芝", "ダート", "障害"};
constexpr std::string_view kGoings[] = {"良", "稍重", "重", "不良"};
constexpr std::string_view kVenues[] = {"札幌", "函館", "福島", "新潟", "東京", "中山", "中京", "京都", "阪神", "小倉"};
constexpr std::string_view kAges[] = {"２歳", "３歳", "３歳上", "４歳上"};
constexpr std::string_view kClasses[] = {"新馬", "未勝利", "500万", "1000万", "1600万", "オープン", "G３", "G２", "G１"};
constexpr std::string_view kPositions[] = {"aa", "ab", "ac", "ba", "bb", "bc", "ca", "cb", "cc"};

constexpr ListFilterTable kTables[] = {
    {ListFilter::Track, "トラック", kTracks},   {ListFilter::Going, "馬場", kGoings},
    {ListFilter::Venue, "競馬場", kVenues},     {ListFilter::Age, "世代", kAges},
    {ListFilter::Class, "クラス", kClasses},    {ListFilter::Position, "位置", kPositions},
};
// Ensures there is one table per filter; the check does not cover their order.
static_assert(std::size(kTables) == kListFilters);

} // namespace

std::span<const ListFilterTable> listFilterTables() { return kTables; }

const ListFilterTable& listFilterTable(ListFilter filter) { return kTables[size_t(filter)]; }

// The first item whose text equals the given text exactly gives the index.
std::optional<int> listFilterItem(ListFilter filter, std::string_view item) {
    const auto items = listFilterTable(filter).items;
    const auto found = std::find(items.begin(), items.end(), item);
    if (found == items.end()) return std::nullopt;
    return int(found - items.begin());
}

} // namespace zefa
