#pragma once

#include "app/SettingsTable.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace zefa {

// "各種設定": the options window's caption and the menu item that opens it on its first page.
inline constexpr std::string_view kOptionsFormCaption = "各種設定";
inline constexpr std::string_view kOptionsMenuCaption = "各種設定(&T)";

enum class OptionKind {
    Number,     // a spin box of integers
    Time,       // hour and minute, stored "hhmm"
    Check,      // a check box
    VenueCheck, // an item of the venue check list
    Combo,      // a drop-down list, stored as the item index
    Radio,      // a radio group, stored as the item index
    YearMonth,  // year and month, stored "yyyymm"
};

// A pair such as hour and minute kept as one value: hour × 100 + minute, year × 100 + month.
inline constexpr int kOptionPairBase = 100;

struct OptionPage {
    std::string_view caption;
    bool hidden = false; // not offered; its settings stay as they are stored
};

// One control of the options window and the setting it shows.
struct OptionControl {
    int page;       // index into optionPages()
    OptionKind kind;
    Setting setting;
    int number = 0; // the key's number within a numbered family (Keshi1 … Keshi5)
    std::string_view caption = {}; // label before the control, check caption or radio-group title
    std::string_view after = {};   // text after the control on its line (unit, "着以降の馬")
    int step = 1;
    std::span<const std::string_view> items = {}; // Combo and Radio
    bool sameLine = false;    // shown on the line of the control before it
    bool writesAtOnce = false; // a combo whose setting is written as soon as it changes
};

std::span<const OptionPage> optionPages();
std::span<const OptionControl> optionControls();

// The one-click morning times of "ｵｯｽﾞ取得時刻", as hour × 100 + minute.
struct MorningPreset {
    std::string_view caption;
    int hhmm;
};
std::span<const MorningPreset> morningPresets();

// The page that a quick-settings button ("消し馬", "見送りﾚｰｽ", "買い目", "軸馬変更") opens
// first; the menu item and anything else open the first page.
int firstOptionsPage(std::string_view opener);

// The control's setting as "Section/Key": "Option/Keshi1", "Time/First".
std::string optionKey(const OptionControl& control);
// The index of the control of "Section/Key" (letter case aside); nullopt when none has it.
std::optional<size_t> findOptionControl(std::string_view key);

// The lowest and highest value of a control (Time and YearMonth as pairs); `thisYear` ends the
// range of years.
SettingRange optionRange(const OptionControl& control, int thisYear);
// A value within the control's range: the nearer end of a number or list, a time or month brought
// into its hours or years and its minutes or months.
int clampedOption(const OptionControl& control, int value, int thisYear);

// The value as the settings file keeps it: "1"/"0", "0945", "202312", a decimal number.
std::string optionText(const OptionControl& control, int value);
// A stored text as a value of the control, without clamping: a Time must be four digits, a
// YearMonth six, anything else a decimal number. nullopt for anything else.
std::optional<int> parseOptionText(const OptionControl& control, std::string_view text);

// A morning time as stored, when it is one the window can show: "hhmm" with hour 7 … 10.
std::optional<int> validMorningTime(std::string_view text);

} // namespace zefa
