/*
 * Runs the desktop program's start and end: making the JV-Link object, the steps of the main
 * window's creation, JV-Link's initialisation and version check when it is shown, and saving its
 * position when it closes. `mainFormCreate` walks `kCreateSteps` in order; the order matters,
 * since the rule check needs the rules loaded and the log started, and the companion folders are
 * written into the settings before later steps read them. Only the folder step is called directly,
 * so its Error leaves `mainFormCreate`; each other step goes through `runCommand` with the
 * session's port. Settings are read and written through the session's SettingsFile.
 */
#include "app/Startup.h"

#include "acquire/ErrorLog.h"
#include "acquire/JvResultMessage.h"
#include "app/CommandBoundary.h"
#include "app/DaySelector.h"
#include "app/MenuCommands.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "app/UserPort.h"
#include "bets/DefaultUserRules.h"
#include "jvdata/Clock.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "store/SaveJournal.h"
#include "store/WholeFile.h"
#include "store/StaleTemporaries.h"
#include "store/TextLines.h"

#include <array>

namespace zefa {
namespace {

// Shown when the factory returns no JV-Link without throwing.
constexpr std::string_view kJvLinkMissing = "JRA-VANのホームページより【JV-Link】を入手し、インストールしてください。";
// Compared as text, so it only orders correctly against versions of four digits: "0480" comes
// before it and "0500" after.
constexpr std::string_view kMinimumJvLinkVersion = "0490";
// The registry value, under each uninstall key below, that holds the companion's install folder.
constexpr std::string_view kInstallPathValue = "Inno Setup: App Path";

// A companion program's folder: taken from the registry only while the setting is blank.
struct CompanionFolder {
    Setting setting;
    std::string_view uninstallKey;
    std::string_view subFolder; // appended to the install path; empty: the install path itself
};

// Each entry fills its folder setting only while that setting is blank in the file; a value the
// user set is never replaced.
constexpr std::array kCompanionFolders{
    CompanionFolder{Setting::DirZPCTohyo2, "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ZPC投票プラグイン２_is1", ""},
    CompanionFolder{Setting::DirJikeiretu,
                    "SOFTWARE\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\ゼファ時系列ビューア２ for JRA-VAN Data Lab._is1",
                    "Data"},
};

// An empty text is blank too, since find_first_not_of on it returns npos; only spaces and tabs
// count as blanks.
bool blank(std::string_view text) { return text.find_first_not_of(" \t") == std::string_view::npos; }

void fillCompanionFolders(Session& session) {
    for (const auto& companion : kCompanionFolders) {
        // storedString rather than readString, so a default (DirJikeiretu defaults to the program
        // folder) does not count as set; a missing key becomes "" and is filled.
        if (!blank(session.settings.storedString(companion.setting).value_or(""))) continue;
        const auto installPath = session.registry.localMachineValue(companion.uninstallKey, kInstallPathValue);
        // With no registry value, or a blank one, the setting is left as it is.
        if (!installPath || blank(*installPath)) continue;
        // An install path P with subFolder "Data" gives P/Data; an empty subFolder keeps P itself.
        const auto folder = companion.subFolder.empty() ? std::filesystem::path(*installPath)
                                                        : std::filesystem::path(*installPath) / companion.subFolder;
        session.settings.writeString(companion.setting, folder.string());
    }
}

void createFolders(Session& session) {
    for (const auto name : ProgramFolder::kStartupFolders) {
        const auto folder = session.folder / name;
        std::error_code error;
        // create_directories returns false both for a folder that already exists and on failure;
        // only a set error code means failure.
        if (!std::filesystem::create_directories(folder, error) && error)
            throw Error("フォルダ[" + folder.string() + "]を作成できません。(" + error.message() + ")");
    }
}

// Saves killed half-way leave their temporary files; none of them is of use to anybody.
void removeLeftTemporaries(Session& session) { removeStaleTemporaries(session.folder.root(), programStartTime()); }

void loadUserRules(Session& session) {
    const auto file = session.folder.userRuleFile();
    // A name that cannot be looked up (a link loop) is read, so that the reading names the fault.
    std::error_code unknown;
    // exists() with an error code returns false and sets the code when the name cannot be looked
    // up, so the `|| unknown` sends that case on to loadLines too.
    if (std::filesystem::exists(file, unknown) || unknown) {
        session.userRules = loadLines(file);
        return;
    }
    // With no rule file, the default rules are used and written out, so the next start reads them
    // from the file.
    session.userRules = defaultUserRuleLines();
    saveLines(file, session.userRules);
}

void startLog(Session& session) {
    session.errorLogLines = startErrorLog(session.folder.errorLog(), session.clock.now(), session.folder.root().string());
}

// A rule line with bytes that are not CP932 shows them as marks; the first one goes into the log.
void logNonCp932Rule(Session& session) {
    for (size_t i = 0; i < session.userRules.size(); ++i) {
        const auto bad = firstNonCp932Byte(session.userRules[i]);
        if (!bad) continue;
        appendErrorLine(session.folder.errorLog(), session.clock.now(),
                        "ファイル[" + displayPath(session.folder.userRuleFile()) + "]の" + std::to_string(i + 1) + "行目の" +
                            std::to_string(*bad + 1) + "バイト目にCP932の文字ではないバイトがあります。");
        return;
    }
}

void readBetSettings(Session& session) { session.haibunSet = session.settings.readInt(Setting::HaibunSet); }

void fillDayList(Session& session) { makeDataListBtnClick(session); }

// A save of many files cut short by a killed process leaves temporary files; they go.
void discardInterruptedSave(Session& session) { discardUnfinishedSave(saveJournalFile(session.folder.root())); }

struct StartupStep {
    void (*run)(Session&);
    bool endsTheStartWhenItFails;
};

// createFolders is the only step whose failure ends the start.
constexpr std::array kCreateSteps{
    StartupStep{fillCompanionFolders, false},
    StartupStep{createFolders, true},
    StartupStep{discardInterruptedSave, false},
    StartupStep{removeLeftTemporaries, false},
    StartupStep{loadUserRules, false},
    StartupStep{startLog, false},
    StartupStep{logNonCp932Rule, false},
    StartupStep{readBetSettings, false},
    StartupStep{readMenuChecks, false},
    StartupStep{fillDayList, false},
};

} // namespace

// Two ways to fail: the factory throws Error, whose text is shown, or it returns null, which shows
// the install message; either way the caller gets nullptr and the user hears a beep.
std::unique_ptr<JvLink> createJvLinkOrExplain(const JvLinkFactory& factory, UserPort& port) {
    std::unique_ptr<JvLink> jvLink;
    try {
        jvLink = factory();
    } catch (const Error& e) {
        port.beep();
        port.information(e.what());
        return nullptr;
    }
    if (!jvLink) {
        port.beep();
        port.information(kJvLinkMissing);
    }
    return jvLink;
}

void mainFormCreate(Session& session) {
    for (const auto& step : kCreateSteps) {
        if (step.endsTheStartWhenItFails)
            step.run(session);
        else
            runCommand(session.port, [&] { step.run(session); });
    }
}

WindowPlacement mainFormPlacement(const Session& session) {
    const SettingsFile& settings = session.settings;
    // Read in the field order of WindowPlacement: top, left, width, height.
    return {settings.readInt(Setting::LocateTop), settings.readInt(Setting::LocateLeft),
            settings.readInt(Setting::LocateWidth), settings.readInt(Setting::LocateHeight)};
}

void mainFormShow(Session& session) {
    // The argument is the software id followed by the version text, with no separator:
    // "ZEFA2/TNK120/ODDSTOUSHIHO/Ver.1.20".
    const int code = session.jvLink.JVInit(std::string(kSoftwareId) + std::string(kVersionText));
    // On a failing code the version is not checked at all.
    if (code != 0) {
        session.port.information("JVInitエラー：" + jvResultMessage("JVInit", code));
        return;
    }
    const std::string version = session.jvLink.versionProperty();
    // A text comparison, as for kMinimumJvLinkVersion: "0490" or above passes silently.
    if (version >= kMinimumJvLinkVersion) return;
    // Skips the first character and joins the next three with dots: "0480" becomes "4.8.0". A text
    // shorter than four characters is shown as it is.
    const std::string digits = version.size() >= 4 ? version.substr(1, 1) + "." + version.substr(2, 1) + "." + version.substr(3, 1)
                                                   : version;
    session.port.beep();
    session.port.information("ご利用中のJV-Linkのバージョンは[" + digits + "]です。\r\n" +
                             "本ソフトのご利用にはバージョン[4.9.0]以上が必要です。\r\n" +
                             "JRA-VANのホームページより最新のJV-Linkを入手し、インストールしてください。");
}

// One writeInts call writes all four values with a single save; it runs through runCommand, and
// the function returns nothing, so closing goes ahead whatever it does.
void mainFormCloseQuery(Session& session, const WindowPlacement& placement) {
    runCommand(session.port, [&] {
        session.settings.writeInts({{Setting::LocateTop, placement.top},
                                    {Setting::LocateLeft, placement.left},
                                    {Setting::LocateWidth, placement.width},
                                    {Setting::LocateHeight, placement.height}});
    });
}

} // namespace zefa
