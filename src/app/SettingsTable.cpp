/*
 * Holds the master table of every setting (section, key, type, default text, an optional
 * computed-default source and a count for numbered keys) and a shorter list of numeric ranges.
 * `settingRow` indexes the table directly by enum value, which the static_assert backs by checking
 * that the rows follow the enum and end at its last value. `settingRange` searches the range list
 * and falls back to the whole int range. Both tables are constexpr, so lookups need no setup and
 * the data lives for the whole program.
 */
#include "app/SettingsTable.h"

#include "jvdata/EnumTable.h"

#include <array>
#include <limits>

namespace zefa {
namespace {

using enum Setting;
// Short names for the three types, so each row below stays on one line.
constexpr auto Int = SettingType::Integer;
constexpr auto Bool = SettingType::Boolean;
constexpr auto Text = SettingType::String;

// A row's position must equal its Setting's value: a new Setting needs its row at the same place,
// or the static_assert below fails. The key text is what is used for the file and may differ in
// case from the enum name, as with Miokuri and "miokuri". Rows with a DefaultSource other than
// Text keep an empty default text, since the default is worked out elsewhere. A non-zero last
// field marks a numbered family: Keshi with 5 gives Keshi1 … Keshi5.
constexpr std::array kRows{
    SettingRow{LocateTop, "locate", "top", Int, "10"},
    SettingRow{LocateLeft, "locate", "left", Int, "10"},
    SettingRow{LocateWidth, "locate", "width", Int, "1200"},
    SettingRow{LocateHeight, "locate", "height", Int, "800"},
    SettingRow{KishuTop, "Kishulocate", "top", Int, "10"},
    SettingRow{KishuLeft, "Kishulocate", "left", Int, "10"},
    SettingRow{KishuWidth, "Kishulocate", "width", Int, "630"},
    SettingRow{KishuHeight, "Kishulocate", "height", Int, "450"},
    SettingRow{ChokTop, "Choklocate", "top", Int, "10"},
    SettingRow{ChokLeft, "Choklocate", "left", Int, "10"},
    SettingRow{ChokWidth, "Choklocate", "width", Int, "630"},
    SettingRow{ChokHeight, "Choklocate", "height", Int, "450"},
    SettingRow{UmaTop, "Umalocate", "top", Int, "10"},
    SettingRow{UmaLeft, "Umalocate", "left", Int, "10"},
    SettingRow{UmaWidth, "Umalocate", "width", Int, "630"},
    SettingRow{UmaHeight, "Umalocate", "height", Int, "450"},
    SettingRow{OzGetTimeFormTop, "OzGetTimeFormlocate", "top", Int, "10"},
    SettingRow{OzGetTimeFormLeft, "OzGetTimeFormlocate", "left", Int, "100"},
    SettingRow{CourseFormTop, "CourseFormlocate", "top", Int, "10"},
    SettingRow{CourseFormLeft, "CourseFormlocate", "left", Int, "600"},
    SettingRow{CSVKenshoFormTop, "CSVKenshoFormlocate", "top", Int, "10"},
    SettingRow{CSVKenshoFormLeft, "CSVKenshoFormlocate", "left", Int, "100"},
    SettingRow{CSVKenshoFormWidth, "CSVKenshoFormlocate", "width", Int, "1000"},
    SettingRow{CSVKenshoFormHeight, "CSVKenshoFormlocate", "height", Int, "600"},
    SettingRow{CSVOutFormTop, "CSVOutFormlocate", "top", Int, "10"},
    SettingRow{CSVOutFormLeft, "CSVOutFormlocate", "left", Int, "500"},
    SettingRow{DirZPCTohyo2, "Dir", "ZPCTohyo2", Text, ""},
    SettingRow{DirJikeiretu, "Dir", "jikeiretu", Text, "", DefaultSource::ProgramFolder},
    SettingRow{DirYoso, "Dir", "yoso", Text, "", DefaultSource::PredictedOddsFolder},
    SettingRow{LastTime, "JvDataGet", "LastTime", Text, ""},
    SettingRow{TimeFirst, "Time", "First", Text, "0945"},
    SettingRow{AutoOzGet, "Time", "AutoOzGet", Int, "10"},
    SettingRow{AutoRdataGet, "Time", "AutoRdataGet", Int, "10"},
    SettingRow{DefaultAmount, "KaimeSet", "DefaultAmount", Int, "3000"},
    SettingRow{HaibunSet, "KaimeSet", "HaibunSet", Int, "0"},
    SettingRow{KaimeModeSelected, "KaimeMode", "Selected", Int, "0"},
    SettingRow{IncludeFukushoba, "nohyokaba", "includefukushoba", Bool, "1"},
    SettingRow{Tenkai5, "Develop", "tenkai5", Bool, "0"},
    SettingRow{NinkiJoi5, "Develop", "NinkiJoi5", Bool, "0"},
    SettingRow{KakosoExclude, "Kakoso", "Exclude", Bool, "1"},
    SettingRow{Keshi, "Option", "Keshi", Bool, "0", DefaultSource::Text, 5},
    SettingRow{Keshi2CK, "Option", "Keshi2CK", Int, "0"},
    SettingRow{KeshiNin, "Option", "KeshiNin", Int, "0"},
    SettingRow{Miokuri, "Option", "miokuri", Bool, "0", DefaultSource::Text, 6},
    SettingRow{MiokuriTosu, "Option", "MiokuriTosu", Int, "0"},
    SettingRow{BashoMiokuri, "Option", "BashoMiokuri", Bool, "0", DefaultSource::Text, 10},
    SettingRow{TanMiokuri1, "Option", "TanMiokuri1", Int, "330"},
    SettingRow{TanMiokuri2, "Option", "TanMiokuri2", Int, "1200"},
    SettingRow{FukMiokuri1, "Option", "FukMiokuri1", Int, "330"},
    SettingRow{WRMiokuri1, "Option", "WRMiokuri1", Int, "330"},
    SettingRow{URMiokuri1, "Option", "URMiokuri1", Int, "330"},
    SettingRow{WDMiokuri1, "Option", "WDMiokuri1", Int, "170"},
    SettingRow{UTMiokuri1, "Option", "UTMiokuri1", Int, "660"},
    SettingRow{SRFMiokuri1, "Option", "SRFMiokuri1", Int, "330"},
    SettingRow{SRTMiokuri1, "Option", "SRTMiokuri1", Int, "660"},
    SettingRow{JikuChange, "Option", "JikuChange", Int, "0"},
    SettingRow{MultiHyokaJiku, "Option", "MultiHyokaJiku", Int, "0"},
    SettingRow{StartCSV, "Option", "StartCSV", Text, "", DefaultSource::MonthAYearAgo},
    SettingRow{Tan1Check, "Kaime", "Tan1Check", Bool, "1"},
    SettingRow{UT1Check, "Kaime", "UT1Check", Bool, "1"},
    SettingRow{UT2Check, "Kaime", "UT2Check", Bool, "1"},
    SettingRow{SRT1Check, "Kaime", "SRT1Check", Bool, "1"},
    SettingRow{SRT2Check, "Kaime", "SRT2Check", Bool, "1"},
    SettingRow{SRT3Check, "Kaime", "SRT3Check", Bool, "1"},
    SettingRow{KenshoPeriod, "Kensho", "period", Int, "1"},
};

// Pairs one setting with its allowed values; settings absent from kRanges keep the whole int
// range.
struct RangeRow {
    Setting setting;
    SettingRange range;
};

// Ranges of the options window where it has them; list indices by their lists; window places
// within what a screen could show.
constexpr SettingRange kPlace{-32768, 32767}, kSize{0, 32767};
// The defaults of these settings, such as 330 or 1200, lie inside this range.
constexpr SettingRange kExpectedReturn{0, 100000}; // percent
// No order is required here and nothing checks for duplicates: the lookup takes the first row it
// meets. By the rule on SettingRange, a stored AutoOzGet of 1 would read as 3 and one of 80 as 59.
constexpr RangeRow kRanges[] = {
    {LocateTop, kPlace}, {LocateLeft, kPlace}, {LocateWidth, kSize}, {LocateHeight, kSize},
    {KishuTop, kPlace}, {KishuLeft, kPlace}, {KishuWidth, kSize}, {KishuHeight, kSize},
    {ChokTop, kPlace}, {ChokLeft, kPlace}, {ChokWidth, kSize}, {ChokHeight, kSize},
    {UmaTop, kPlace}, {UmaLeft, kPlace}, {UmaWidth, kSize}, {UmaHeight, kSize},
    {OzGetTimeFormTop, kPlace}, {OzGetTimeFormLeft, kPlace}, {CourseFormTop, kPlace}, {CourseFormLeft, kPlace},
    {CSVKenshoFormTop, kPlace}, {CSVKenshoFormLeft, kPlace}, {CSVKenshoFormWidth, kSize}, {CSVKenshoFormHeight, kSize},
    {CSVOutFormTop, kPlace}, {CSVOutFormLeft, kPlace},
    {AutoOzGet, {3, 59}},
    {AutoRdataGet, {5, 59}},
    {DefaultAmount, {100, 999999}},
    {HaibunSet, {0, 3}},
    {Keshi2CK, {0, 4}}, {KeshiNin, {0, 4}}, {MiokuriTosu, {0, 4}},
    {TanMiokuri1, kExpectedReturn}, {TanMiokuri2, kExpectedReturn}, {FukMiokuri1, kExpectedReturn},
    {WRMiokuri1, kExpectedReturn}, {URMiokuri1, kExpectedReturn}, {WDMiokuri1, kExpectedReturn},
    {UTMiokuri1, kExpectedReturn}, {SRFMiokuri1, kExpectedReturn}, {SRTMiokuri1, kExpectedReturn},
    {JikuChange, {0, 8}},
    {MultiHyokaJiku, {0, 1}},
};

// The second half compares the last enum value plus one with the row count, so a Setting added
// after KenshoPeriod without a row, or a surplus row, stops the build.
static_assert(rowsFollowTheEnum(kRows, &SettingRow::setting) && static_cast<size_t>(KenshoPeriod) + 1 == kRows.size(),
              "kRows must list every Setting once, in enum order");

} // namespace

// A view of the static array, valid for the whole program.
std::span<const SettingRow> settingsTable() { return kRows; }

// Constant time: the index is the enum value, which the static_assert ties to the row's position.
const SettingRow& settingRow(Setting setting) { return kRows[static_cast<size_t>(setting)]; }

// A linear scan over the few dozen range rows; the first row naming the setting wins.
SettingRange settingRange(Setting setting) {
    for (const RangeRow& row : kRanges)
        if (row.setting == setting) return row.range;
    // Strings, booleans and integers without a row, such as KenshoPeriod or KaimeModeSelected,
    // land here.
    return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
}

} // namespace zefa
