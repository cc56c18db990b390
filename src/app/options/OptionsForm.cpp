/*
 * Backs the options window: it reads the morning odds time and the window's place, loads each
 * control's value from the settings through the option table, and writes the values back.
 * OptionsForm keeps two copies of the values: loaded_ holds them as last read or written, and
 * values_ holds them as edited. OK writes values_ and makes it the loaded copy. Controls marked
 * writesAtOnce are written as they change, and a change to KeshiNin analyses every race slot's
 * odds again. After such a re-analysis, Cancel redoes the day's elimination and axes.
 */
#include "app/options/OptionsForm.h"

#include "app/AxisCommands.h"
#include "app/EliminationCommands.h"
#include "app/OddsCommands.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"
#include "store/RaceOddsReader.h"

namespace zefa {
namespace {

std::optional<std::string> storedText(const SettingsFile& settings, Setting setting) {
    try {
        return settings.storedString(setting);
    } catch (const Error&) {
        return std::nullopt; // bytes that are no text are no time either: the default takes their place
    }
}

// A stored "yyyymm" whose month is a month; anything else is not one.
std::optional<int> storedYearMonth(std::string_view text, const OptionControl& control) {
    const auto value = parseOptionText(control, text);
    // The month must be 1 … 12: 202313 and 202300 are refused. The year is left for clampedOption
    // to bring into range.
    if (!value || *value % kOptionPairBase < 1 || *value % kOptionPairBase > 12) return std::nullopt;
    return value;
}

} // namespace

int readMorningTime(const SettingsFile& settings) {
    // The default row's text must itself be a valid morning time, because the result is
    // dereferenced without a check.
    const int byDefault = *validMorningTime(settingRow(Setting::TimeFirst).defaultText);
    const auto stored = storedText(settings, Setting::TimeFirst);
    // A stored text that is missing, not text, or outside hours 7 … 10 gives the default, so
    // "1130" reads as the default.
    return stored ? validMorningTime(*stored).value_or(byDefault) : byDefault;
}

OptionsFormPlace readOptionsFormPlace(const Session& session) {
    return {session.settings.readInt(Setting::OzGetTimeFormTop), session.settings.readInt(Setting::OzGetTimeFormLeft)};
}

void saveOptionsFormPlace(Session& session, OptionsFormPlace place) {
    session.settings.writeInts({{Setting::OzGetTimeFormTop, place.top}, {Setting::OzGetTimeFormLeft, place.left}});
}

OptionsForm::OptionsForm(Session& session, std::string_view opener)
    : session_(session), firstPage_(firstOptionsPage(opener)) {
    const SettingsFile& settings = session.settings;
    for (const OptionControl& control : optionControls()) {
        int value = 0;
        switch (control.kind) {
        // Every Time control reads the single TimeFirst setting through readMorningTime, not its
        // own setting.
        case OptionKind::Time: value = readMorningTime(settings); break;
        case OptionKind::YearMonth: {
            const auto stored = storedText(settings, control.setting);
            const auto month = stored ? storedYearMonth(*stored, control) : std::nullopt;
            // With no valid stored month, the default text is parsed; that default must parse,
            // because it is dereferenced without a check.
            value = month ? *month : *parseOptionText(control, settings.defaultText(settingRow(control.setting)));
            break;
        }
        default: value = settings.readInt(control.setting, control.number);
        }
        // Loaded values are clamped with the clock's year, so a stored year beyond it is pulled
        // back to it.
        values_.push_back(clampedOption(control, value, thisYear()));
    }
    // loaded_ starts equal to values_ so that okClick can tell which values on hidden pages were
    // set on purpose.
    loaded_ = values_;
}

int OptionsForm::thisYear() const { return session_.clock.now().year; }

std::string OptionsForm::text(size_t control) const { return optionText(optionControls()[control], values_[control]); }

void OptionsForm::change(size_t index, int value) {
    const OptionControl& control = optionControls()[index];
    value = clampedOption(control, value, thisYear());
    // Clamping before the comparison means a value that clamps to the current one writes and
    // re-analyses nothing.
    if (value == values_[index]) return;
    values_[index] = value;
    if (!control.writesAtOnce) return;
    session_.settings.writeInt(control.setting, value, control.number);
    // Only KeshiNin triggers a re-analysis; the other write-at-once combos are just written.
    if (control.setting == Setting::KeshiNin) reanalyseOdds();
}

void OptionsForm::presetMorningTime(int hhmm) {
    const auto controls = optionControls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == OptionKind::Time) change(i, hhmm);
}

void OptionsForm::checkAllVenues(bool checked) {
    const auto controls = optionControls();
    for (size_t i = 0; i < controls.size(); ++i)
        if (controls[i].kind == OptionKind::VenueCheck) change(i, checked ? 1 : 0);
}

// Does nothing without day files or with an empty race list. Otherwise each of the kRaceSlots
// slots becomes analysisSlot in turn, which leaves the last slot selected afterwards.
void OptionsForm::reanalyseOdds() {
    if (!session_.dayFiles || session_.raceList.empty()) return;
    // Records are copied into the slots: the store keeps no second copy of the files.
    DayOddsFiles odds(*session_.dayFiles);
    oddsReanalysed_ = true;
    for (int k = 0; k < kRaceSlots; ++k) {
        session_.analysisSlot = k;
        ozReadBtnClick(session_, odds);
    }
}

void OptionsForm::redoDaySelection() {
    if (session_.raceList.empty()) return;
    keshiBtnClick(session_);
    recomputeDayAxes(session_);
}

void OptionsForm::okClick() {
    const auto controls = optionControls();
    std::vector<SettingText> written;
    for (size_t i = 0; i < controls.size(); ++i) {
        // A page that is not offered keeps what is stored, unless its value was set on purpose.
        if (optionPages()[size_t(controls[i].page)].hidden && values_[i] == loaded_[i]) continue;
        written.push_back({controls[i].setting, controls[i].number, text(i)});
    }
    session_.settings.writeTexts(written);
    // The written values become the loaded ones and the re-analysis flag is cleared, since
    // redoDaySelection runs next anyway.
    loaded_ = values_;
    oddsReanalysed_ = false;
    redoDaySelection();
}

void OptionsForm::cancelClick() {
    // The odds analysis clears every axis and partner: without this the races would be left without bets.
    if (oddsReanalysed_) redoDaySelection();
    // Cleared on both paths, so a second Cancel does not redo the selection again.
    oddsReanalysed_ = false;
}

} // namespace zefa
