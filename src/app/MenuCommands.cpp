/*
 * Carries out the options-menu commands on session.menu. Modes and the fukushoba item are also
 * written to the settings, while the fixing items last for this run only. Items that steer the
 * axis choice call recomputeDayAxes after the change. The file also opens the manual and strips
 * accelerators from captions for status texts.
 */
#include "app/MenuCommands.h"

#include "app/AxisCommands.h"
#include "app/Session.h"
#include "app/UserPort.h"

#include <filesystem>

namespace zefa {
namespace {

// A check item that steers the axis and partner choice: toggled, then applied to the whole day.
void toggleAxisItem(Session& session, bool MenuChecks::*item) {
    // The pointer to member lets the six fixing items share one toggle, and none of them touches
    // the settings.
    session.menu.*item = !(session.menu.*item);
    recomputeDayAxes(session);
}

} // namespace

void readMenuChecks(Session& session) {
    const SettingsFile& settings = session.settings;
    // readInt clamps each stored value to its setting's range and falls back to the default when
    // the value is absent.
    session.menu.kaimeMode = settings.readInt(Setting::KaimeModeSelected);
    session.menu.ifnothyokaba = settings.readBool(Setting::IncludeFukushoba);
    session.menu.tenkaiJoi5 = settings.readBool(Setting::Tenkai5);
    session.menu.ninkiJoi5 = settings.readBool(Setting::NinkiJoi5);
}

void kaimeModeClick(Session& session, int mode) {
    session.menu.kaimeMode = mode;
    session.settings.writeInt(Setting::KaimeModeSelected, mode);
    recomputeDayAxes(session);
}

void ifnothyokabaClick(Session& session) {
    session.menu.ifnothyokaba = !session.menu.ifnothyokaba;
    session.settings.writeBool(Setting::IncludeFukushoba, session.menu.ifnothyokaba);
    recomputeDayAxes(session);
}

void jikuXClick(Session& session) { toggleAxisItem(session, &MenuChecks::jikuX); }
void jikuAAAClick(Session& session) { toggleAxisItem(session, &MenuChecks::jikuAAA); }
void jikuAAClick(Session& session) { toggleAxisItem(session, &MenuChecks::jikuAA); }
void jikuF1Click(Session& session) { toggleAxisItem(session, &MenuChecks::jikuF1); }
void tenkaiJoi5Click(Session& session) { toggleAxisItem(session, &MenuChecks::tenkaiJoi5); }
void ninkiJoi5Click(Session& session) { toggleAxisItem(session, &MenuChecks::ninkiJoi5); }

// Only toggles the flag: nothing is written to the settings and nothing is recomputed.
void notGetOzClick(Session& session) { session.menu.notGetOz = !session.menu.notGetOz; }

void helpButtonClick(Session& session) {
    const auto manual = session.folder.manual();
    // Existence is checked first, so a missing manual and one that fails to open get different
    // messages.
    if (!std::filesystem::exists(manual)) {
        session.port.beep();
        session.port.information("使用解説書[Zefa2.pdf]が見つかりません。");
        return;
    }
    if (!session.port.openFile(manual)) {
        session.port.beep();
        session.port.information("使用解説書[Zefa2.pdf]を開けません。");
    }
}

std::string plainCaption(std::string_view caption) {
    // Only an ellipsis at the very end is dropped.
    if (caption.ends_with("...")) caption.remove_suffix(3);
    std::string plain;
    for (size_t i = 0; i < caption.size(); ++i) {
        // "(&O)": the letter in brackets exists only for the keyboard.
        if (caption.substr(i, 2) == "(&" && i + 3 < caption.size() && caption[i + 3] == ')') {
            i += 3;
            continue;
        }
        // A lone '&' is dropped, so "&File" gives "File"; a trailing '&' gives nothing.
        if (caption[i] == '&') {
            // Example: "A&&B" gives "A&B".
            if (i + 1 < caption.size() && caption[i + 1] == '&') plain += caption[++i]; // "&&" is a shown "&"
            continue;
        }
        plain += caption[i];
    }
    return plain;
}

void notYetAvailable(Session& session, std::string_view caption) {
    // Only the status label is used, so nothing waits for the user.
    session.port.setStatus("「" + plainCaption(caption) + "」はまだ使えません。");
}

} // namespace zefa
