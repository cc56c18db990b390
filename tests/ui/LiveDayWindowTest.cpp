#include "acquire/FeedJvLink.h"
#include "app/Registry.h"
#include "app/ScriptedUserPort.h"
#include "app/Session.h"
#include "jvdata/Clock.h"
#include "sample/LiveSampleDay.h"
#include "sample/RealTimeFeed.h"
#include "sample/SampleData.h"
#include "support/QtApplication.h"
#include "support/TempFolder.h"
#include "ui/IndexTableView.h"
#include "ui/QtText.h"
#include "ui/TMainForm.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QTimer>

#include <cstdlib>
#include <functional>

namespace zefa {
namespace {

constexpr std::string_view kSid = "ZEFA0000000000000000000000/Ver.1.20";
const std::string kDay = "2026年12月06日";
constexpr int kSpeed = 60;

// A scripted user whose status label is the window's, as the desktop program's port forwards it.
class StatusPort : public ScriptedUserPort {
public:
    void setStatus(std::string_view text) override {
        ScriptedUserPort::setStatus(text);
        if (onStatus) onStatus(std::string(text));
    }
    std::function<void(const std::string&)> onStatus;
};

// Saves a picture to look at when ZEFA_SCREENSHOT_DIR names a folder.
void keep(const QPixmap& picture, const char* name) {
    if (const char* folder = std::getenv("ZEFA_SCREENSHOT_DIR")) picture.save(QString(folder) + "/" + name + ".png", "PNG");
}

QString labelText(const TMainForm& window, const char* name) { return window.findChild<QLabel*>(name)->text(); }

// The live sample day on the window at 60 times the speed, from 09:44:50 past the first post at
// 09:50: the timers run at a sixtieth of their intervals, the countdown moves and ends at the post,
// the morning odds fetch shows its texts in the status label and the race on show is redrawn.
TEST(LiveDayWindowTest, AFastClockRunsTheTimersCountdownAndFetchesOnScreen) {
    test::application();
    test::TempFolder folder(test::memoryFolder());
    const auto home = folder.path() / "home", feed = folder.path() / "feed";
    makeSample({home, 1, 1, {2026, 12, 6}, std::nullopt});
    writeRealTimeFeed(DayFileSet(ProgramFolder(home), kDay), feed);
    makeLiveSampleDay(ProgramFolder(home), kDay);

    RunningClock clock({2026, 12, 6, 9, 44, 50}, kSpeed);
    FeedJvLink jvLink(feed, clock);
    jvLink.JVInit(kSid);
    StatusPort port;
    const FileRegistry registry(folder.path() / "registry.ini");
    Session session(ProgramFolder(home), jvLink, port, clock, registry);
    TMainForm window(session);
    window.setTimerSpeed(kSpeed);
    window.resize(1280, 760);
    window.show();
    ASSERT_TRUE(window.chooseDay(qtText(kDay)));
    ASSERT_EQ(session.selectedRaceSlot, 0); // 中山 1R, post 09:50

    const struct { const char* name; int intervalMs; } timers[] = {
        {"Timer1", 40'000 / kSpeed}, {"Timer4", 600'000 / kSpeed}, {"HenkoJohoTimer", 300'000 / kSpeed}, {"Timer3", 1'000 / kSpeed}};
    for (const auto& t : timers) {
        const auto* timer = window.findChild<QTimer*>(t.name);
        ASSERT_NE(timer, nullptr) << t.name;
        EXPECT_TRUE(timer->isActive()) << t.name;
        EXPECT_EQ(timer->interval(), t.intervalMs) << t.name;
    }
    EXPECT_TRUE(window.findChild<QLabel*>("RestTimeLabel")->isVisible());

    bool statusShot = false;
    port.onStatus = [&](const std::string& text) {
        window.showStatus(text);
        if (!text.empty() && !statusShot) {
            statusShot = true;
            keep(window.grab(), "live-2-status");
        }
    };
    const auto runUntil = [&](DateTime until) {
        QElapsedTimer limit;
        limit.start();
        while (clock.now() < until && limit.elapsed() < 60'000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    };
    runUntil({2026, 12, 6, 9, 44, 55});
    const QString before = labelText(window, "RestTimeLabel");
    const QImage indexBefore = window.findChild<IndexTableView*>()->grab().toImage();
    keep(window.grab(), "live-1-before");
    EXPECT_TRUE(before.startsWith(qtText("発走までの残り時間：00:0"))) << before.toStdString();

    runUntil({2026, 12, 6, 9, 46, 30});
    keep(window.grab(), "live-3-morning-odds");
    const QString later = labelText(window, "RestTimeLabel");
    EXPECT_TRUE(later.startsWith(qtText("発走までの残り時間：00:0"))) << later.toStdString();
    EXPECT_NE(later, before);
    const auto statuses = port.texts(ScriptedUserPort::Kind::Status);
    EXPECT_NE(std::find(statuses.begin(), statuses.end(), "中山 1R ｵｯｽﾞ取得中"), statuses.end());
    EXPECT_TRUE(session.acquisition.morningFetched[0]);
    EXPECT_NE(window.findChild<IndexTableView*>()->grab().toImage(), indexBefore); // the morning ranks shown

    runUntil({2026, 12, 6, 9, 50, 5});
    keep(window.grab(), "live-4-post");
    EXPECT_EQ(labelText(window, "RestTimeLabel"), qtText("発走済み"));
    window.close();
}

} // namespace
} // namespace zefa
