/*
 * Prints the options of the settings window and changes them from --set as its OK button would.
 * runOptions first turns every --set into a control index and a value. If there are changes, it
 * loads the --day when given, applies them through an OptionsForm and okClick, and compares each
 * race's selection flags before and after. The values now stored are then shown page by page, as
 * text tables or as JSON, followed by the races whose selection changed when --day was given.
 */
#include "cli/OptionsCommand.h"

#include "app/UsageError.h"
#include "app/options/OptionsForm.h"
#include "cli/DayCommands.h"
#include "cli/TextTable.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <iostream>

namespace zefa::cli {
namespace {

// By OptionKind.
constexpr std::string_view kKindNames[] = {"number", "time", "check", "venue", "list", "choice", "year_month"};
// The array must hold exactly one name per kind up to YearMonth, and this assertion checks that at
// compile time.
static_assert(std::size(kKindNames) == size_t(OptionKind::YearMonth) + 1);

// control is an index into optionControls(); value is the number the settings would hold.
struct Assignment {
    size_t control;
    int value;
};

// A value as typed: what the settings file would hold, or the text of a list item.
std::optional<int> typedValue(const OptionControl& control, std::string_view text) {
    // parseOptionText is tried first. Only if it fails is the text matched exactly against the
    // items, so text equal to items[2] gives 2.
    if (const auto value = parseOptionText(control, text)) return value;
    for (size_t i = 0; i < control.items.size(); ++i)
        if (control.items[i] == text) return int(i);
    return std::nullopt;
}

std::string expectedForm(const OptionControl& control) {
    switch (control.kind) {
    case OptionKind::Time: return "hhmm の4桁";
    case OptionKind::YearMonth: return "yyyymm の6桁";
    case OptionKind::Check:
    case OptionKind::VenueCheck: return "1 または 0";
    case OptionKind::Combo:
    // A list of three items asks for "0..2".
    case OptionKind::Radio: return "項目の番号 0.." + std::to_string(control.items.size() - 1) + " または項目の文字";
    case OptionKind::Number: return "整数";
    }
    return {};
}

// Every --set read before anything is changed, so that a wrong one changes nothing.
std::vector<Assignment> assignments(const std::vector<std::string>& texts) {
    std::vector<Assignment> result;
    for (const std::string& text : texts) {
        // The split is at the first '=', so the value may itself contain '='.
        const size_t equals = text.find('=');
        if (equals == std::string::npos) throw UsageError("--set は Section/Key=値 で指定してください：" + text);
        const std::string key = text.substr(0, equals);
        const auto control = findOptionControl(key);
        if (!control) throw UsageError("各種設定にない設定です：" + text + "（zefa-cli options で一覧を表示できます）");
        // The value is read against the control the key names, and an unreadable value is reported
        // with the form that control expects.
        const auto value = typedValue(optionControls()[*control], std::string_view(text).substr(equals + 1));
        if (!value) throw UsageError("値が読めません：" + text + "（" + expectedForm(optionControls()[*control]) + "）");
        result.push_back({*control, *value});
    }
    return result;
}

// What a race's bets are made from: eliminated horses, the skip mark, axis and partners.
bool sameSelection(const RaceAnalysis& a, const RaceAnalysis& b) {
    // Only these four flags are compared, so a race whose other analysis fields change is not
    // reported as changed.
    return a.KeshiFlag == b.KeshiFlag && a.MiokuriFlag == b.MiokuriFlag && a.JikuFlag == b.JikuFlag && a.HimoFlag == b.HimoFlag;
}

// A check box with its line: "… [Option/Keshi2CK] 着以降の馬"; a list by the text after it.
std::string shownCaption(size_t index) {
    const auto controls = optionControls();
    const OptionControl& control = controls[index];
    // A list control is shown only by the text after it.
    if (control.kind == OptionKind::Combo) return std::string(control.after);
    std::string caption(control.caption);
    // A control on the same line as this one is appended with its key in brackets and its after
    // text; the leading blank is left out when the caption is empty.
    if (index + 1 < controls.size() && controls[index + 1].sameLine)
        caption += (caption.empty() ? "[" : " [") + optionKey(controls[index + 1]) + "] " + std::string(controls[index + 1].after);
    return caption;
}

std::string detailOf(const OptionControl& control, int value, int thisYear) {
    // A list control shows the item at its value.
    if (!control.items.empty()) return "= " + std::string(control.items[size_t(value)]);
    // Among controls without items, only a Number with an after text gets a detail: that text
    // followed by its range, as in "<after> (1..18)".
    if (control.kind == OptionKind::Number && control.after.empty()) return {};
    if (control.kind != OptionKind::Number) return {};
    // The range is computed for thisYear, the year on the session's clock.
    const SettingRange range = optionRange(control, thisYear);
    return std::string(control.after) + " (" + std::to_string(range.lowest) + ".." + std::to_string(range.highest) + ")";
}

nlohmann::json optionsJson(const OptionsForm& form, int thisYear) {
    // The pages are made first in optionPages order, so each control can be pushed into
    // pages[control.page].
    nlohmann::json pages = nlohmann::json::array();
    for (const OptionPage& page : optionPages())
        pages.push_back({{"caption", page.caption}, {"hidden", page.hidden}, {"controls", nlohmann::json::array()}});
    const auto controls = optionControls();
    for (size_t i = 0; i < controls.size(); ++i) {
        const OptionControl& control = controls[i];
        const SettingRange range = optionRange(control, thisYear);
        nlohmann::json out = {{"key", optionKey(control)},         {"kind", kKindNames[size_t(control.kind)]},
                              {"caption", control.caption},        {"after", control.after},
                              {"value", form.value(i)},            {"text", form.text(i)},
                              {"lowest", range.lowest},            {"highest", range.highest},
                              {"step", control.step},              {"writes_at_once", control.writesAtOnce}};
        // Only controls with items get an "items" member.
        if (!control.items.empty()) out["items"] = std::vector<std::string_view>(control.items.begin(), control.items.end());
        pages[size_t(control.page)]["controls"].push_back(std::move(out));
    }
    return pages;
}

void printOptions(const OptionsForm& form, int thisYear) {
    const auto pages = optionPages();
    const auto controls = optionControls();
    // One table per page; each page scans all the controls and keeps those whose page matches.
    for (int page = 0; page < int(pages.size()); ++page) {
        std::cout << "[" << pages[size_t(page)].caption << "]" << (pages[size_t(page)].hidden ? " (hidden)" : "") << '\n';
        std::vector<TextRow> rows;
        for (size_t i = 0; i < controls.size(); ++i)
            if (controls[i].page == page)
                rows.push_back({optionKey(controls[i]), form.text(i), shownCaption(i),
                                detailOf(controls[i], form.value(i), thisYear)});
        printTextTable(std::cout, rows, "  ");
    }
}

} // namespace

CLI::App* addOptionsCommand(CLI::App& app, CommonOptions& common, OptionsCommandOptions& options) {
    CLI::App* command = app.add_subcommand("options", "print the options of 各種設定, or change them as its OK button does");
    addCommonOptions(*command, common);
    CLI::Option* set = command->add_option("--set", options.set, "Section/Key=value, as many as needed (Option/Keshi1=1, Time/First=0900)");
    command->add_option("--day", options.day, "with --set: the day whose races follow the new options (newest, 2024年01月06日 or yyyymmdd)")
        ->needs(set);
    command->add_flag("--json", options.json, "print JSON");
    return command;
}

void runOptions(const CommonOptions& common, const OptionsCommandOptions& options) {
    // Every --set is parsed before the session starts, so one bad assignment ends the command
    // before any setting is touched.
    const std::vector<Assignment> changes = assignments(options.set);
    CliSession started(common);
    Session& session = started.session();
    const int thisYear = session.clock.now().year;

    std::vector<std::string> changedRaces;
    if (!changes.empty()) {
        // Without --day, the races compared are whatever the session started with.
        if (!options.day.empty()) {
            loadRaceDay(session, options.day);
        }
        // A copy, taken so each race's flags can be compared after okClick recomputes them.
        const std::vector<RaceAnalysis> before = session.analyses;
        OptionsForm form(session);
        // Changes are applied in the order given, so a later --set for the same key wins; okClick
        // then stores them as the window's OK does.
        for (const Assignment& change : changes) form.change(change.control, change.value);
        form.okClick();
        // Races are matched by position, comparing before[k] with analyses[k].
        for (size_t k = 0; k < session.raceList.size(); ++k)
            if (!sameSelection(before[k], session.analyses[k])) changedRaces.push_back(session.raceList[k]);
    }

    // A fresh form reads the values now stored, so the output shows the result after OK, and the
    // current values when there was no --set.
    const OptionsForm stored(session);
    if (options.json) {
        nlohmann::json out = {{"pages", optionsJson(stored, thisYear)}};
        // "day" and "changed_races" are added only when --day was given.
        if (!options.day.empty()) out.update({{"day", session.selectedDay}, {"changed_races", changedRaces}});
        std::cout << out.dump(2) << '\n';
        return;
    }
    printOptions(stored, thisYear);
    if (options.day.empty()) return;
    std::cout << "day: " << session.selectedDay << '\n' << "races whose selection changed: " << changedRaces.size();
    for (size_t i = 0; i < changedRaces.size(); ++i) std::cout << (i == 0 ? "  " : ", ") << changedRaces[i];
    std::cout << '\n';
}

} // namespace zefa::cli
