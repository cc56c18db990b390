/*
 * Holds the options window's fixed tables: its pages, its controls, the morning presets and the
 * quick-settings buttons that open a page first. Each control names a page index, a kind and the
 * setting it edits. The kind decides the control's range, how a value is clamped, how it is
 * written as text and how stored text is parsed back. Time and YearMonth values are pairs packed
 * as high × kOptionPairBase + low and are clamped part by part; the other kinds are clamped as one
 * number to their range.
 */
#include "app/options/OptionsTable.h"

#include "jvdata/TextCompare.h"

#include <algorithm>
#include <array>
#include <charconv>

namespace zefa {
namespace {

using enum Setting;
using enum OptionKind;

constexpr std::array kPages{
    OptionPage{"ｵｯｽﾞ取得時刻"},     OptionPage{"結果取得時刻"},     OptionPage{"初期投資金額"},
    OptionPage{"消し馬設定"},       OptionPage{"見送りﾚｰｽ条件"},    OptionPage{"見送り競馬場条件"},
    OptionPage{"勝負期待度条件"},   OptionPage{"買い目設定"},       OptionPage{"軸馬変更設定"},
    OptionPage{"CSV出力", true},    OptionPage{"過去走設定", true},
};
// The order must match kPages, because controls and openers name pages by these indices.
enum PageIndex { OddsTimePage, ResultTimePage, AmountPage, KeshiPage, MiokuriPage, VenuePage, ExpectationPage,
                 KaimePage, JikuPage, CsvPage, KakosoPage };

// Combo items are shown as listed but stored as their index: choosing "7" stores 2.
constexpr std::array<std::string_view, 5> kKeshi2CKItems{"5", "6", "7", "8", "9"};
constexpr std::array<std::string_view, 5> kKeshiNinItems{"1", "2", "3", "4", "5"};
constexpr std::array<std::string_view, 5> kMiokuriTosuItems{"9", "10", "11", "12", "13"};
constexpr std::array<std::string_view, 9> kJikuChangeItems{"初期設定のまま（変更せず）", "AAA", "AA", "AB", "AC",
                                                           "AD", "A", "XAA", "X"};
constexpr std::array<std::string_view, 2> kMultiHyokaJikuItems{"展開値上位の馬", "展開値下位の馬"};

constexpr int kExpectationStep = 10;
constexpr int kAmountStep = 100;

// Control order is the order of OptionsForm's values. A combo with sameLine continues the line of
// the check before it, as Keshi2CK does after Keshi 2.
constexpr OptionControl kControls[] = {
    {OddsTimePage, Number, AutoOzGet, 0, "最新オッズ自動取得時刻指定", "分前"},
    {OddsTimePage, Time, TimeFirst, 0, "朝オッズ取得時刻指定"},
    {ResultTimePage, Number, AutoRdataGet, 0, "結果情報自動取得時刻指定", "分毎"},
    {AmountPage, Number, DefaultAmount, 0, "1レースあたりの投資金額", "円", kAmountStep},
    {KeshiPage, Check, Keshi, 1, "前走2戦連続休み明け(前走or前2走1着馬とＧＩﾚｰｽは除外)"},
    {KeshiPage, Check, Keshi, 2, "前走2桁着順(前走競争中止なら前々走)かつ前々走"},
    {KeshiPage, Combo, Keshi2CK, 0, {}, "着以降の馬", 1, kKeshi2CKItems, true, true},
    {KeshiPage, Check, Keshi, 3, "本走休み明けかつ前走2桁着順の馬"},
    {KeshiPage, Check, Keshi, 4, "前走障害出走馬の馬(但し本走障害戦は除く)"},
    {KeshiPage, Check, Keshi, 5, "最低人気馬(最新ｵｯｽﾞ基準)より"},
    {KeshiPage, Combo, KeshiNin, 0, {}, "頭の馬を除外", 1, kKeshiNinItems, true, true},
    {MiokuriPage, Check, Miokuri, 1, "新馬戦"},
    {MiokuriPage, Check, Miokuri, 2, "障害戦"},
    {MiokuriPage, Check, Miokuri, 3},
    {MiokuriPage, Combo, MiokuriTosu, 0, {}, "頭以下のレース", 1, kMiokuriTosuItems, true, true},
    {MiokuriPage, Check, Miokuri, 4, "頭数の1/2以上の馬が休み明けのﾚｰｽ"},
    {MiokuriPage, Check, Miokuri, 5, "頭数の1/2以上の馬が過去５走以内で中央開催２走以下の戦歴しかないﾚｰｽ"},
    {MiokuriPage, Check, Miokuri, 6, "前走2桁着順の馬が頭数の1/2以上のﾚｰｽ"},
    {VenuePage, VenueCheck, BashoMiokuri, 1, "札幌"},
    {VenuePage, VenueCheck, BashoMiokuri, 2, "函館"},
    {VenuePage, VenueCheck, BashoMiokuri, 3, "福島"},
    {VenuePage, VenueCheck, BashoMiokuri, 4, "新潟"},
    {VenuePage, VenueCheck, BashoMiokuri, 5, "東京"},
    {VenuePage, VenueCheck, BashoMiokuri, 6, "中山"},
    {VenuePage, VenueCheck, BashoMiokuri, 7, "中京"},
    {VenuePage, VenueCheck, BashoMiokuri, 8, "京都"},
    {VenuePage, VenueCheck, BashoMiokuri, 9, "阪神"},
    {VenuePage, VenueCheck, BashoMiokuri, 10, "小倉"},
    {ExpectationPage, Number, TanMiokuri1, 0, "単勝", "%", kExpectationStep},
    {ExpectationPage, Number, TanMiokuri2, 0, "単勝（上限）", "%", kExpectationStep},
    {ExpectationPage, Number, FukMiokuri1, 0, "複勝", "%", kExpectationStep},
    {ExpectationPage, Number, WRMiokuri1, 0, "枠連", "%", kExpectationStep},
    {ExpectationPage, Number, URMiokuri1, 0, "馬連", "%", kExpectationStep},
    {ExpectationPage, Number, WDMiokuri1, 0, "ワイド", "%", kExpectationStep},
    {ExpectationPage, Number, UTMiokuri1, 0, "馬単", "%", kExpectationStep},
    {ExpectationPage, Number, SRFMiokuri1, 0, "３連複", "%", kExpectationStep},
    {ExpectationPage, Number, SRTMiokuri1, 0, "３連単", "%", kExpectationStep},
    {KaimePage, Check, Tan1Check, 0, "単勝は軸馬が評価馬でない時だけ買う"},
    {KaimePage, Check, UT1Check, 0, "馬単：軸馬を1着に置く"},
    {KaimePage, Check, UT2Check, 0, "馬単：軸馬を2着に置く"},
    {KaimePage, Check, SRT1Check, 0, "３連単：軸馬を1着に置く"},
    {KaimePage, Check, SRT2Check, 0, "３連単：軸馬を2着に置く"},
    {KaimePage, Check, SRT3Check, 0, "３連単：軸馬を3着に置く"},
    {JikuPage, Radio, JikuChange, 0, "軸馬を次の評価の馬に変更", {}, 1, kJikuChangeItems},
    {JikuPage, Radio, MultiHyokaJiku, 0, "該当する馬が複数いる場合", {}, 1, kMultiHyokaJikuItems},
    {CsvPage, YearMonth, StartCSV, 0, "CSV出力開始年月"},
    {KakosoPage, Check, KakosoExclude, 0, "中央１０競馬場以外の過去走は読み込まない"},
};

constexpr MorningPreset kMorningPresets[] = {{"8:00", 800}, {"9:00", 900}, {"9:45", 945}};

struct OpenerRow {
    std::string_view button;
    int page;
};
constexpr OpenerRow kOpeners[] = {
    {"消し馬", KeshiPage}, {"見送りﾚｰｽ", MiokuriPage}, {"買い目", KaimePage}, {"軸馬変更", JikuPage}};

// These bounds serve both the clamping of Time values and validMorningTime.
constexpr SettingRange kMorningHours{7, 10};
constexpr SettingRange kMinutes{0, 59};
constexpr int kFirstCsvYear = 1998;
constexpr SettingRange kMonths{1, 12};

// Each half is clamped on its own. For example, 1075 splits into 10 and 75, which becomes 10 and
// 59, giving 1059; 630 becomes 7 and 30, giving 730.
int clampedPair(int value, SettingRange high, SettingRange low) {
    const int h = std::clamp(value / kOptionPairBase, high.lowest, high.highest);
    const int l = std::clamp(value % kOptionPairBase, low.lowest, low.highest);
    return h * kOptionPairBase + l;
}

// Accepts exactly `length` ASCII digits, so "945" fails for length 4 while "0945" gives 945. At
// most six digits are ever asked for, which fits in an int.
std::optional<int> digitsValue(std::string_view text, size_t length) {
    if (text.size() != length || !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return std::nullopt;
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

std::span<const OptionPage> optionPages() { return kPages; }
std::span<const OptionControl> optionControls() { return kControls; }
std::span<const MorningPreset> morningPresets() { return kMorningPresets; }

// Any opener not in kOpeners, such as the menu caption, gives page 0.
int firstOptionsPage(std::string_view opener) {
    for (const OpenerRow& row : kOpeners)
        if (row.button == opener) return row.page;
    return 0;
}

// The number is appended only when it is above zero: Keshi with number 3 gives its section, a
// slash, the key and then "3".
std::string optionKey(const OptionControl& control) {
    const SettingRow& row = settingRow(control.setting);
    std::string key = std::string(row.section) + "/" + std::string(row.key);
    if (control.number > 0) key += std::to_string(control.number);
    return key;
}

// A linear search that rebuilds each key and compares with equalsFolded; the first match in table
// order wins. "BashoMiokuri1" and "BashoMiokuri10" are distinct keys.
std::optional<size_t> findOptionControl(std::string_view key) {
    for (size_t i = 0; i < std::size(kControls); ++i)
        if (equalsFolded(optionKey(kControls[i]), key)) return i;
    return std::nullopt;
}

SettingRange optionRange(const OptionControl& control, int thisYear) {
    switch (control.kind) {
    case Number: return settingRange(control.setting);
    // 700 … 1059. A value such as 780 lies inside this range but is no time, which is why
    // clampedOption clamps the hour and minute separately.
    case Time: return {kMorningHours.lowest * kOptionPairBase + kMinutes.lowest, kMorningHours.highest * kOptionPairBase + kMinutes.highest};
    case Check:
    case VenueCheck: return {0, 1};
    case Combo:
    // From index 0 to the last item, so JikuChange with nine items runs 0 … 8.
    case Radio: return {0, int(control.items.size()) - 1};
    // Years run from 1998 to thisYear, and never end before 1998 even with an earlier clock:
    // 199801 up to thisYear × 100 + 12.
    case YearMonth: return {kFirstCsvYear * kOptionPairBase + kMonths.lowest, std::max(thisYear, kFirstCsvYear) * kOptionPairBase + kMonths.highest};
    }
    return {};
}

int clampedOption(const OptionControl& control, int value, int thisYear) {
    switch (control.kind) {
    case Time: return clampedPair(value, kMorningHours, kMinutes);
    case YearMonth: return clampedPair(value, {kFirstCsvYear, std::max(thisYear, kFirstCsvYear)}, kMonths);
    default: {
        const SettingRange range = optionRange(control, thisYear);
        // Number ranges come from the settings table; a check value of 5 becomes 1.
        return std::clamp(value, range.lowest, range.highest);
    }
    }
}

std::string optionText(const OptionControl& control, int value) {
    switch (control.kind) {
    case Time: {
        std::string text = std::to_string(value);
        // Pads to four digits, so 945 becomes "0945"; a longer text gets no padding.
        return std::string(4 - std::min<size_t>(4, text.size()), '0') + text;
    }
    case Check:
    // Any non-zero value is written as "1".
    case VenueCheck: return value != 0 ? "1" : "0";
    default: return std::to_string(value);
    }
}

std::optional<int> parseOptionText(const OptionControl& control, std::string_view text) {
    switch (control.kind) {
    case Time: return digitsValue(text, 4);
    case YearMonth: return digitsValue(text, 6);
    default: {
        // A leading '+' is stripped because std::from_chars rejects it. "+5" gives 5, and "-3"
        // also parses, but " 5", "5x" and a lone "+" give nullopt.
        if (!text.empty() && text.front() == '+') text.remove_prefix(1);
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        if (text.empty() || error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
        return value;
    }
    }
}

// Minutes are checked only from above, since four digits cannot be negative. "1059" passes; "1100"
// fails on its hour and "0760" fails on its minute.
std::optional<int> validMorningTime(std::string_view text) {
    const auto value = digitsValue(text, 4);
    if (!value) return std::nullopt;
    const int hour = *value / kOptionPairBase, minute = *value % kOptionPairBase;
    if (hour < kMorningHours.lowest || hour > kMorningHours.highest || minute > kMinutes.highest) return std::nullopt;
    return value;
}

} // namespace zefa
