/*
 * Turns --day and --race texts into a stored day name and race slots, and throws UsageError
 * listing the valid choices for anything else. A day is newest, yyyymmdd rewritten as a day name,
 * or a whole day base name, and it must be among the stored days. A race is all, a slot number, or
 * a venue and number matched against each race-list entry after both are parsed the same way.
 */
#include "app/CommandLineChoices.h"

#include "app/UsageError.h"
#include "store/DayBaseName.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace zefa {
namespace {

constexpr std::string_view kNewest = "newest";
constexpr std::string_view kAll = "all";
constexpr size_t kCompactDateDigits = 8;  // yyyymmdd
constexpr size_t kMaxRaceNumberDigits = 2;

// Empty text counts as not all digits, so "" never reaches numberOf.
bool allDigits(std::string_view text) {
    return !text.empty() && std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<int> numberOf(std::string_view digits) {
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    // Anything left after the number, or a value too large for an int, gives nullopt.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::string joined(const std::vector<std::string>& items, std::string_view separator) {
    std::string out;
    // The separator goes only between items: {"a","b"} with " " gives "a b".
    for (const auto& item : items) out += (out.empty() ? "" : std::string(separator)) + item;
    return out;
}

std::string storedDaysText(const std::vector<std::string>& storedDays) {
    if (storedDays.empty()) return std::string(kNoStoredDaysHint);
    return "保存されている開催日：" + joined(storedDays, " ");
}

// The day name a well-formed text stands for; nullopt for any other text.
std::optional<std::string> dayNameOf(std::string_view text) {
    // Example: "20240106" becomes "2024年01月06日"; the digits are not checked as a real date.
    if (text.size() == kCompactDateDigits && allDigits(text))
        return std::string(text.substr(0, 4)) + "年" + std::string(text.substr(4, 2)) + "月" + std::string(text.substr(6, 2)) + "日";
    const auto name = dayBaseNamePrefix(text);
    // The prefix must cover the whole text, so a day name with anything after it is refused.
    if (name && name->size() == text.size()) return name;
    return std::nullopt;
}

// A race as venue and number: "中山11R", "中山 1R", "中山1R", "中山01R".
struct RaceName {
    std::string venue;
    int number = 0;
    bool operator==(const RaceName&) const = default;
};

std::optional<RaceName> raceNameOf(std::string_view text) {
    if (text.size() < 2 || text.back() != 'R') return std::nullopt;
    text.remove_suffix(1);
    // Scans back from the end over the digits: "中山11" splits into the venue "中山" and the digits
    // "11".
    size_t digitsFrom = text.size();
    while (digitsFrom > 0 && text[digitsFrom - 1] >= '0' && text[digitsFrom - 1] <= '9') --digitsFrom;
    const std::string_view digits = text.substr(digitsFrom);
    // Spaces between venue and number are dropped, so "中山 1R" and "中山1R" give the same venue.
    std::string_view venue = text.substr(0, digitsFrom);
    while (!venue.empty() && venue.back() == ' ') venue.remove_suffix(1);
    if (venue.empty() || digits.empty() || digits.size() > kMaxRaceNumberDigits) return std::nullopt;
    // One or two digits always fit an int, so numberOf succeeds here; "01" and "1" both give 1.
    return RaceName{std::string(venue), *numberOf(digits)};
}

std::string raceListText(const std::vector<std::string>& raceList) {
    std::vector<std::string> items;
    for (size_t slot = 0; slot < raceList.size(); ++slot) items.push_back(std::to_string(slot) + ":" + raceList[slot]);
    return items.empty() ? "この開催日にはレースがありません。" : "この開催日のレース：" + joined(items, " ");
}

} // namespace

std::string chosenDay(const std::vector<std::string>& storedDays, std::string_view text) {
    if (text == kNewest) {
        if (storedDays.empty()) throw UsageError("--day newest：" + std::string(kNoStoredDaysHint));
        return storedDays.front();
    }
    const auto name = dayNameOf(text);
    if (!name)
        throw UsageError("--day は newest、開催日名（2024年01月06日）か yyyymmdd で指定してください：" + std::string(text) + "\n" +
                         storedDaysText(storedDays));
    if (std::ranges::find(storedDays, *name) == storedDays.end())
        throw UsageError("開催日[" + *name + "]のデータはありません。" + storedDaysText(storedDays));
    return *name;
}

std::vector<int> chosenRaceSlots(const std::vector<std::string>& raceList, std::string_view text, bool allowAll) {
    const int races = int(raceList.size());
    if (allowAll && text == kAll) {
        std::vector<int> slots(size_t(races), 0);
        for (int k = 0; k < races; ++k) slots[size_t(k)] = k;
        return slots;
    }
    // A bare number is a slot, not a race number: "3" picks slot 3 only when the day has more than
    // 3 races, and "-1" fails allDigits.
    if (allDigits(text) && text.size() <= kMaxRaceNumberDigits && *numberOf(text) < races) return {*numberOf(text)};
    // Each race-list entry is parsed the same way, so "中山01R" matches an entry "中山 1R"; the first
    // matching slot is returned.
    if (const auto wanted = raceNameOf(text))
        for (int k = 0; k < races; ++k)
            if (raceNameOf(raceList[size_t(k)]) == wanted) return {k};
    // With no races the message leaves out the slot range.
    const std::string forms = races > 0 ? "0 から " + std::to_string(races - 1) + " のレース番号" : std::string("レース番号");
    throw UsageError("--race は" + forms + (allowAll ? "、all" : "") + " かレース名（中山11R）で指定してください：" + std::string(text) +
                     "\n" + raceListText(raceList));
}

} // namespace zefa
