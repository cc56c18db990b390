#include "app/AnalysisCommands.h"
#include "app/fetch/CourseCommands.h"
#include "FetchFixture.h"
#include "jvdata/Cp932.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;
using test::FetchFixture;

class CourseCommandsTest : public ::testing::Test, protected FetchFixture {
protected:
    CourseCommandsTest() {
        writeDay();
        std::filesystem::create_directories(pictures());
    }
    std::filesystem::path pictures() const { return feed() / "pictures"; }
    // Nakayama, 2000 m, track 10, in use since 2020.
    void writeCoursePicture(std::string_view explanation) {
        saveFileWhole(pictures() / "2020010106200010.gif", "GIF89a");
        saveFileWhole(pictures() / "2020010106200010.txt", toCp932(explanation));
    }
};

TEST_F(CourseCommandsTest, TheFetchedPictureAndExplanationOfTheRaceOnShow) {
    writeCoursePicture("内回り。");
    load(0);
    courseGifMenuClick(session());
    const auto diagram = courseGifBtnClick(session());
    ASSERT_TRUE(diagram);
    EXPECT_EQ(diagram->label, "中山 1R 芝直 2000m");
    EXPECT_EQ(diagram->picture, pictures() / "2020010106200010.gif");
    EXPECT_EQ(diagram->explanation, "内回り。");
    // 小倉 has no picture: its failure is shown and logged; the status keeps it.
    const std::string failure = "小倉 1R:該当データがありません。(-1)";
    EXPECT_EQ(port.texts(Kind::Status).back(), failure);
    EXPECT_TRUE(errorLog().back().ends_with(toCp932(failure)));
}

TEST_F(CourseCommandsTest, ARaceNeverFetchedShowsTheDefaultPictureAndNoExplanation) {
    load(1);
    const auto withoutDefault = courseGifBtnClick(session());
    ASSERT_TRUE(withoutDefault);
    EXPECT_FALSE(withoutDefault->picture); // the window keeps what it shows
    saveFileWhole(pictures() / "0000000000000000.gif", "GIF89a");
    const auto diagram = courseGifBtnClick(session());
    EXPECT_EQ(diagram->picture, pictures() / "0000000000000000.gif");
    EXPECT_EQ(diagram->explanation, "説明がありません。");
}

TEST_F(CourseCommandsTest, EachRaceIsFetchedOnceUntilTheNextDayLoad) {
    writeCoursePicture("内回り。");
    writeFeedSettings("[Faults]\nJVCourseFile#4=-504\nJVCourseFile#8=-504\n");
    load(0);
    courseGifMenuClick(session()); // calls 1..4: the Nakayama races, then 小倉's failure
    port.clear();
    courseGifMenuClick(session()); // only 小倉 again: call 5
    EXPECT_EQ(port.texts(Kind::Status).front(), "小倉 1R ｺｰｽ図取得中");
    iniBtnClick(session()); // the reset of a day load empties the cache
    EXPECT_TRUE(session().fetch.courseFiles[0].picturePath.empty());
}

TEST_F(CourseCommandsTest, NoRaceOnShowNoDiagram) {
    load(-1);
    EXPECT_FALSE(courseGifBtnClick(session()));
}

} // namespace
} // namespace zefa
