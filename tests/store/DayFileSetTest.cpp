/*
 * Checks how DayFileSet builds the paths of one day's files from the program folder and a date
 * name. It also checks that joinedPathText gives the same text as std::filesystem::path joining,
 * and that a runner file stays in the Data folder whatever venue code it is given. The last test
 * covers how dayBaseName writes a date name and how dayBaseNamePrefix finds one at the start of a
 * file name.
 */
#include "store/DayFileSet.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

TEST(DayFileSet, NamesEveryFileOfTheDay) {
    const ProgramFolder folder("/zefa");
    const DayFileSet day(folder, "2024年01月06日");
    // Each day file sits under Data, named by the date with one extension per kind; the change
    // files sit under CHG instead.
    EXPECT_EQ(day.file(DayFile::Races), "/zefa/Data/2024年01月06日.jvRA");
    EXPECT_EQ(day.file(DayFile::MorningOdds), "/zefa/Data/2024年01月06日.jvO1a");
    EXPECT_EQ(day.file(DayFile::TrifectaOdds), "/zefa/Data/2024年01月06日.jvO6");
    EXPECT_EQ(day.file(DayFile::PredictedOdds), "/zefa/Data/2024年01月06日.yoz");
    // The runner file puts the venue name given by code "06" between the date and the .jvSEr
    // extension.
    EXPECT_EQ(day.runnerFile("06"), "/zefa/Data/2024年01月06日中山.jvSEr");
    EXPECT_EQ(day.changeFile(), "/zefa/CHG/2024年01月06日.TC");
    EXPECT_EQ(day.changeStateFile(), "/zefa/CHG/2024年01月06日.NEW");
    // dayFileRow gives the table row of a file kind; trio odds are read as O5 records.
    EXPECT_EQ(dayFileRow(DayFile::TrioOdds).kind, RecordKind::O5);
}

TEST(DayFileSet, PathTextsAreJoinedAsThePathOperatorJoinsThem) {
    const struct {
        const char* folder;
        const char* name;
    } cases[] = {{"/zefa", "Data"}, {"/", "Data"}, {"/zefa/", "Data"}, {"", "Data"}, {"zefa", "2024年01月06日.jvRA"}};
    // Each expected text is the native form of path's operator/, covering a plain folder, the root
    // alone, a trailing separator, an empty folder and a relative folder.
    for (const auto& c : cases)
        EXPECT_EQ(joinedPathText(c.folder, c.name), (std::filesystem::path(c.folder) / c.name).native()) << c.folder;
    EXPECT_EQ(DayFileSet(ProgramFolder("/"), "2024年01月06日").file(DayFile::Races), "/Data/2024年01月06日.jvRA");
}

TEST(DayFileSet, ARunnerFileNeverLeavesTheDataFolderWhateverTheVenueCodeOfARecord) {
    const DayFileSet day(ProgramFolder("/zefa"), "2024年01月06日");
    // In every case the file must stay directly in /zefa/Data, and its name must hold no "..".
    for (const char* code : {"..", "/.", "./", "\\", "\x81\x5c", ""}) {
        const auto file = day.runnerFile(code);
        EXPECT_EQ(file.parent_path(), "/zefa/Data") << code;
        EXPECT_EQ(file.filename().string().find(".."), std::string::npos) << code;
    }
}

} // namespace
} // namespace zefa

#include "store/DayBaseName.h"

namespace zefa {
namespace {

TEST(DayBaseName, NamesADateAndIsFoundAtTheStartOfAFileName) {
    EXPECT_EQ(dayBaseName({2007, 3, 4}), "2007年03月04日");
    EXPECT_EQ(dayBaseNamePrefix("2007年03月04日中山.jvSEr"), "2007年03月04日");
    // Rejected are a month without its leading zero, another separator, a cut-off day and a date
    // that is not at the start.
    for (const char* name : {"2007年3月04日.jvRA", "2007-03-04.jvRA", "2007年03月0", "x2007年03月04日"})
        EXPECT_FALSE(dayBaseNamePrefix(name)) << name;
    EXPECT_LT(dayBaseName({2023, 12, 30}), dayBaseName({2024, 1, 6})); // text order is date order
}

} // namespace
} // namespace zefa
