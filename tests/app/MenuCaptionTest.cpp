/*
 * Checks that plainCaption drops an & accelerator, a "(&X)" group and a trailing "...", and turns
 * "&&" into one "&". Also checks that notYetAvailable names a command in the status line by that
 * plain caption.
 */
#include "app/MenuCommands.h"
#include "app/Session.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

TEST(MenuCaptionTest, ACaptionIsNamedWithoutItsAccelerator) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"1日分の全オッズを一括取得(&O)", "1日分の全オッズを一括取得"},
        {"ﾊﾞｰｼﾞｮﾝ情報(&A)...", "ﾊﾞｰｼﾞｮﾝ情報"},
        {"ﾌｧｲﾙ(&F)", "ﾌｧｲﾙ"},
        {"&File", "File"},
        {"A && B", "A & B"},
        {"CSV出力", "CSV出力"},
        {"(&", "("},
    };
    for (const auto& [caption, plain] : cases) EXPECT_EQ(plainCaption(caption), plain) << caption;
}

// StartupFixture provides the session() and the port used by the status check.
class NotYetTest : public ::testing::Test, protected test::StartupFixture {};

TEST_F(NotYetTest, TheStatusNamesTheCommandAsTheUserReadsIt) {
    notYetAvailable(session(), "時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定(&T)");
    EXPECT_EQ(port.status(), "「時系列ｵｯｽﾞﾌｫﾙﾀﾞ指定」はまだ使えません。");
}

} // namespace
} // namespace zefa
