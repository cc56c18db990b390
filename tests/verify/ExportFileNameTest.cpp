/*
 * Checks how exportFileName cleans an export name and which names exportNameProblem refuses, with
 * the message giving the reason, or nullopt for an accepted name.
 */
#include "verify/ExportFileName.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

TEST(ExportFileName, FullWidthBlanksGoThenTheNameIsTrimmed) {
    // Full-width blanks are removed everywhere, while ASCII blanks are only trimmed at the ends.
    EXPECT_EQ(exportFileName("Kensho　All"), "KenshoAll");
    EXPECT_EQ(exportFileName("　 検証　２０２４ 　"), "検証２０２４");
    EXPECT_EQ(exportFileName(" Kensho All "), "Kensho All");
    EXPECT_EQ(exportFileName("　　"), "");
}

TEST(ExportFileName, NamesThatCannotNameAFileOfTheFolderAreRefusedWithTheReason) {
    const struct {
        const char* name;
        const char* problem; // empty: accepted
    } cases[] = {
        {"KenshoAll", ""},
        {"検証ファイル２０２４年分全部です", ""},
        {"", "出力ファイル名を指定してください。"},
        {"../KenshoAll", "出力ファイル名に「/」は使えません。"},
        {"..", "出力ファイル名に「..」は使えません。"},
        {".", "出力ファイル名に「.」は使えません。"},
        {"a\\b", "出力ファイル名に「\\」は使えません。"},
        {"a:b", "出力ファイル名に「:」は使えません。"},
        {"a\tb", "出力ファイル名に制御文字は使えません。"},
        {"123456789012345678901", "出力ファイル名は20文字以内で指定してください。"},
        {"一二三四五六七八九十一二三四五六七八九十", ""},
    };
    // value_or("") turns an accepted name into an empty problem text. The limit counts characters,
    // so twenty kanji pass while twenty-one ASCII digits fail.
    for (const auto& c : cases) EXPECT_EQ(exportNameProblem(c.name).value_or(""), c.problem) << c.name;
}

} // namespace
} // namespace zefa
