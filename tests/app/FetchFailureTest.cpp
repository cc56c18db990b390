/*
 * Runs every link failure of each fetch command as a parameterised test. A feed fault string makes
 * the open, read or close call fail, and each case states the status text, whether a log line is
 * added and how many beeps follow. Every case also checks that the link was closed and that the
 * fetch queue is idle.
 */
#include "acquire/JvCodes.h"
#include "app/fetch/FetchCommands.h"
#include "FetchFixture.h"
#include "jvdata/Cp932.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;
using test::FetchFixture;
using test::LineBuilder;

// Every JV-Link failure of a fetch, as feed faults: what the status label shows, whether the
// error log gets the line, and how often the program beeps.
struct FailureCase {
    // The fields, in order: the test name, the fault setting for the feed, the command to run, the
    // quiet result-fetch flag, the expected last status text, whether one log line is added, and
    // the expected beep count.
    const char* name;
    const char* faults;
    void (*command)(Session&);
    bool quietResultFetch;
    std::string shown;
    bool logged;
    size_t beeps;
};

const std::string kMaintenance = "サーバーがメンテナンス中です。(-504)";
const std::string kReadFailed = "ダウンロードに失敗しました。(通信エラーやディスクエラー)(-502)";

// Change fetches never add a log line. A quiet results fetch never beeps, and a close failure of
// the results or change fetch does not beep either.
const FailureCase kCases[] = {
    {"odds open", "JVRTOpen=-504", sokuhoOddsBtnClick, false, "中山11R:ｵｯｽﾞ取得エラー：" + kMaintenance, true, 1},
    {"odds read", "JVRead=-502", sokuhoOddsBtnClick, false, kReadFailed, true, 1},
    {"odds close", "JVClose#1=-201", sokuhoOddsBtnClick, false, "(-201)", true, 1},
    {"morning open", "JVRTOpen=-504", asaOddsBtnClick, false, "中山11R:ｵｯｽﾞ取得エラー：" + kMaintenance, true, 1},
    {"morning read", "JVRead=-503", asaOddsBtnClick, false, "ファイルが見つかりません。(-503)", true, 1},
    {"results open", "JVRTOpen=-504", kekkaGetBtnClick, false, "中山11R:ﾚｰｽ情報データ取得エラー：" + kMaintenance, true, 1},
    {"results open, quiet", "JVRTOpen=-504", kekkaGetBtnClick, true, "中山11R:ﾚｰｽ情報データ取得エラー：" + kMaintenance, true, 0},
    {"results read", "JVRead=-502", kekkaGetBtnClick, false, kReadFailed, true, 1}, // the close's beep
    {"results read, quiet", "JVRead=-502", kekkaGetBtnClick, true, kReadFailed, true, 0},
    {"results close", "JVClose#1=-201", kekkaGetBtnClick, false, "(-201)", true, 0},
    {"changes open", "JVRTOpen=-504", getKaisaiBtnClick, false, "中山11R:開催速報データ取得エラー：" + kMaintenance, false, 1},
    {"changes read", "JVRead=-502", getKaisaiBtnClick, false, kReadFailed, false, 0},
    {"changes close", "JVClose#1=-201", getKaisaiBtnClick, false, "(-201)", false, 0},
};

class FetchFailureTest : public ::testing::TestWithParam<FailureCase>, protected FetchFixture {};

TEST_P(FetchFailureTest, IsShownLoggedAndBeepedByItsKindAndTheLinkIsClosed) {
    const FailureCase& c = GetParam();
    writeDay();
    writeFeedSettings(std::string("[Faults]\n") + c.faults + "\n");
    // Snapshots for all three specs give each command data, so it can reach its read and close
    // calls.
    writeSnapshot("0B30", key("06", "11"), "093000", {LineBuilder(RecordKind::O1).raceKey(key("06", "11")).record()});
    for (const char* spec : {"0B12", "0B14"})
        writeSnapshot(spec, "20240106", "093000", {LineBuilder(RecordKind::TC).raceKey(key("06", "11")).record()});
    load();
    session().fetch.quietResultFetch = c.quietResultFetch;
    const size_t logBefore = errorLog().size();

    c.command(session());

    const auto shown = port.texts(Kind::Status);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(shown.back(), c.shown); // left in the label
    EXPECT_EQ(errorLog().size(), logBefore + (c.logged ? 1 : 0));
    if (c.logged) {
        EXPECT_TRUE(errorLog().back().ends_with(toCp932(c.shown)));
    }
    EXPECT_EQ(port.texts(Kind::Beep).size(), c.beeps);
    // An open that does not report the link as still open shows the failed fetch closed it. The
    // link is then closed again.
    EXPECT_NE(session().jvLink.JVRTOpen("0B14", "20240106"), jv::kStillOpen);
    session().jvLink.JVClose();
    EXPECT_FALSE(session().fetch.queue.running());
}

// Non-alphanumeric characters become underscores, because gtest allows only letters, digits and
// underscores in parameter names.
INSTANTIATE_TEST_SUITE_P(EveryPath, FetchFailureTest, ::testing::ValuesIn(kCases), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
});

} // namespace
} // namespace zefa
