/*
 * Starts the program. It picks the offscreen platform when no display is present or a screenshot
 * is wanted, parses and checks the command line, resolves the program and feed folders, and builds
 * the clock, the feed link and the Session before the main window. Choices of day, race and page
 * are then applied through the window as a user would make them. Usage errors go to standard error
 * and return kExitUsage, and a failed start returns EXIT_FAILURE. With --screenshot, the window is
 * rendered to a PNG once the event loop runs, and then the program exits.
 */
#include "acquire/FeedJvLink.h"
#include "app/CommandBoundary.h"
#include "app/CommandLineChoices.h"
#include "app/ProgramHome.h"
#include "app/Registry.h"
#include "app/Session.h"
#include "app/Startup.h"
#include "app/UsageError.h"
#include "jvdata/Clock.h"
#include "ui/GuardedApplication.h"
#include "ui/QtText.h"
#include "ui/QtTranslations.h"
#include "ui/QtUserPort.h"
#include "ui/TMainForm.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QTimer>

#include <cstdlib>
#include <cstring>
#include <iostream>

namespace {

constexpr int kFastestSpeed = 3600; // an hour a second

// Returns nothing for an unset option, so the resolve functions apply their own defaults.
std::optional<std::filesystem::path> pathOption(const QCommandLineParser& parser, const QString& name) {
    if (!parser.isSet(name)) return std::nullopt;
    return std::filesystem::path(parser.value(name).toStdString());
}

// A usage error: its message, then the exit code of a wrong command line.
int refuse(const std::string& message) {
    std::cerr << message << std::endl;
    return zefa::kExitUsage;
}

// Reads raw argv because the platform has to be chosen before the application object exists; the
// 12-character prefix test also matches --screenshot=FILE.
bool wantsScreenshot(int argc, char** argv) {
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--screenshot", 12) == 0) return true;
    return false;
}

} // namespace

static int runProgram(int argc, char** argv) {
    // A screenshot, or a machine without a display, renders without a window system.
    const bool noDisplay = !std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY");
    // A QT_QPA_PLATFORM value already set in the environment is never replaced.
    if ((wantsScreenshot(argc, argv) || noDisplay) && !std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);

    zefa::GuardedApplication application(argc, argv);
    QApplication::setApplicationName("zefa");
    zefa::installJapaneseQtTexts(application);

    QCommandLineParser parser;
    parser.setApplicationDescription(zefa::qtText(zefa::kApplicationTitle));
    const QCommandLineOption help = parser.addHelpOption();
    parser.addOption({"home", "The program folder (default: $ZEFA_HOME, else the program's folder when it can be written, else ~/.local/share/zefa).", "DIR"});
    parser.addOption({"feed", "The JV-Data feed folder (default: $ZEFA_FEED, else feed in the program folder).", "DIR"});
    parser.addOption({"screenshot", "Render the main window into FILE (PNG) and close it; messages go to standard error.", "FILE"});
    parser.addOption({"day", "Load this day first: newest, a day such as 2024年01月06日, or yyyymmdd.", "DAY"});
    parser.addOption({"race", "Show this race of the loaded day: a slot 0..35 or a race such as 中山11R.", "RACE"});
    parser.addOption({"page", "Bring this page to the front, by its tab caption (such as 買い目 or 出馬表(詳細)).", "CAPTION"});
    parser.addOption({"admin", "Offer the administrators' menu (fixing the axis and partner choice, the place statistics)."});
    parser.addOption({"now", "Start the program's clock at this moment, yyyymmddhhnnss (default: the computer's clock).", "TIME"});
    parser.addOption({"speed", "Run the clock and every timer N times faster (1 … 3600; default 1).", "N"});
    // A bad option prints the parser's error followed by the full help text.
    if (!parser.parse(QApplication::arguments())) return refuse(parser.errorText().toStdString() + "\n" + parser.helpText().toStdString());
    // showHelp prints the help and ends the process with kExitDone; it does not return.
    if (parser.isSet(help)) parser.showHelp(zefa::kExitDone);
    if (!parser.positionalArguments().isEmpty())
        return refuse("Unexpected argument: " + parser.positionalArguments().front().toStdString());
    // The race is looked up in the race list of the chosen day, so --race needs --day.
    if (parser.isSet("race") && !parser.isSet("day")) return refuse("--race は --day と一緒に指定してください。");

    const auto home = zefa::resolveProgramFolder(pathOption(parser, "home"));
    const auto feed = zefa::resolveFeedFolder(pathOption(parser, "feed"), home);
    std::optional<zefa::DateTime> start;
    if (parser.isSet("now")) {
        start = zefa::parseDateTime(zefa::coreText(parser.value("now")));
        if (!start) return refuse("--now は yyyymmddhhnnss の日時で指定してください：" + zefa::coreText(parser.value("now")));
    }
    int speed = 1;
    if (parser.isSet("speed")) {
        bool number = false;
        speed = parser.value("speed").toInt(&number);
        if (!number || speed < 1 || speed > kFastestSpeed)
            return refuse("--speed は 1 から " + std::to_string(kFastestSpeed) + " までの整数で指定してください：" + zefa::coreText(parser.value("speed")));
    }
    std::unique_ptr<zefa::Clock> ownClock;
    // A running clock is made only when a start time is set or the speed is above 1, and it starts
    // at that time or at the system time now. Otherwise the plain system clock is used.
    if (start || speed > 1) ownClock = std::make_unique<zefa::RunningClock>(start.value_or(zefa::SystemClock().now()), speed);
    else ownClock = std::make_unique<zefa::SystemClock>();
    const zefa::Clock& clock = *ownClock;
    const zefa::FileRegistry registry(zefa::FileRegistry::defaultFile());
    zefa::QtUserPort port;
    const QString platform = QGuiApplication::platformName();
    port.setUnattended(parser.isSet("screenshot") || platform == "offscreen" || platform == "minimal");

    auto jvLink = zefa::createJvLinkOrExplain([&] { return std::make_unique<zefa::FeedJvLink>(feed, clock); }, port);
    if (!jvLink) return EXIT_FAILURE;

    std::error_code ignored;
    // An error from creating the folder is stored in ignored rather than thrown.
    std::filesystem::create_directories(home, ignored);
    zefa::Session session(zefa::ProgramFolder(home), *jvLink, port, clock, registry);
    std::unique_ptr<zefa::TMainForm> window;
    // The window's constructor throws when the start must end; its message is shown through the
    // port, and the program exits with failure.
    try {
        window = std::make_unique<zefa::TMainForm>(session);
    } catch (...) {
        port.information(zefa::currentExceptionMessage());
        return EXIT_FAILURE;
    }
    // attach comes after the window exists because the status callback writes into the window; the
    // lambda holds window by reference, and window lives until runProgram returns.
    port.attach(window.get(), [&](const std::string& text) { window->showStatus(text); });
    application.reportTo(&port);
    if (parser.isSet("admin")) window->offerAdminMenu();
    // The timers are sped up by the same factor as the clock.
    window->setTimerSpeed(speed);
    window->show();
    try {
        if (parser.isSet("day")) {
            // A UsageError from matching the day or the race becomes a usage exit even though the
            // window is already shown. Only the first matching race slot is chosen.
            const std::string day = zefa::chosenDay(session.dayList, zefa::coreText(parser.value("day")));
            window->chooseDay(zefa::qtText(day));
            if (parser.isSet("race"))
                window->chooseRace(zefa::chosenRaceSlots(session.raceList, zefa::coreText(parser.value("race")), false).front());
        }
    } catch (const zefa::UsageError& e) {
        return refuse(e.what());
    }
    if (parser.isSet("page") && !window->showPage(parser.value("page")))
        return refuse("--page の頁がありません：" + parser.value("page").toStdString());

    if (parser.isSet("screenshot")) {
        const QString file = parser.value("screenshot");
        // A zero-delay single shot runs once the event loop starts, after the window has been
        // shown. The lambda holds window and file by reference, and both outlive exec.
        // QApplication::exit sets exec's return value, so a failed save ends the program with
        // EXIT_FAILURE.
        QTimer::singleShot(0, [&] {
            const bool saved = window->grab().save(file, "PNG");
            std::cout << (saved ? "Screenshot: " : "Could not write the screenshot: ") << file.toStdString() << std::endl;
            window->close();
            QApplication::exit(saved ? EXIT_SUCCESS : EXIT_FAILURE);
        });
    }
    return QApplication::exec();
}

int main(int argc, char** argv) {
    // Whatever escapes the windows' own boundaries ends the program with its message, not an abort.
    try {
        return runProgram(argc, argv);
    } catch (...) {
        std::cerr << zefa::currentExceptionMessage() << std::endl;
        return EXIT_FAILURE;
    }
}
