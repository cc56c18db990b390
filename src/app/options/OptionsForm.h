#pragma once

#include "app/options/OptionsTable.h"

#include <string_view>
#include <vector>

namespace zefa {

struct Session;
class SettingsFile;

// The morning odds time ("Time"/"First") as hour × 100 + minute: a stored text that is not a
// time the options window can show reads as 0945.
int readMorningTime(const SettingsFile& settings);

// Where the options window opens ("OzGetTimeFormlocate").
struct OptionsFormPlace {
    int top = 0;
    int left = 0;
};
OptionsFormPlace readOptionsFormPlace(const Session& session);
void saveOptionsFormPlace(Session& session, OptionsFormPlace place);

// What the options window "各種設定" holds: one value per control of optionControls(), loaded
// from the settings when it opens, written back by OK. Values out of a control's range are
// brought into it, both when loaded and when changed.
class OptionsForm {
public:
    // N8Click: every control loaded; the first page chosen by the caption of what opened it.
    explicit OptionsForm(Session& session, std::string_view opener = kOptionsMenuCaption);

    int firstPage() const { return firstPage_; }
    const std::vector<int>& values() const { return values_; }
    int value(size_t control) const { return values_[control]; }
    // The text of a control's value as it would be stored.
    std::string text(size_t control) const;

    // The user changed a control. The lists that write at once do so here; a changed count of least
    // popular horses analyses the odds of every race again.
    void change(size_t control, int value);
    // "8:00", "9:00", "9:45".
    void presetMorningTime(int hhmm);
    // "全選択", "全クリア" of the venue list.
    void checkAllVenues(bool checked);

    // OK: every control written back; then, with races listed, elimination once, axis and partners
    // of every race slot, and the race on show shown again.
    void okClick();
    // Cancel: nothing written. Analyses that a list changed at once are brought in line with it.
    void cancelClick();

private:
    int thisYear() const;
    void reanalyseOdds();
    // Elimination of the day, axis and partners of every race, the race on show shown again.
    void redoDaySelection();

    Session& session_;
    int firstPage_ = 0;
    std::vector<int> loaded_;
    std::vector<int> values_;
    bool oddsReanalysed_ = false;
};

} // namespace zefa
