/*
 * Checks that runCommand runs a command and catches whatever it throws. On failure it returns
 * false and reports exactly two events through the port: a beep, then an information message. The
 * message depends on the kind of exception. Program errors show their own text. Filesystem errors
 * show the path when there is one, with the error code's text in parentheses. bad_alloc has a
 * fixed message. Other standard exceptions add their what() text in parentheses, and non-standard
 * throws get only the general text. A command that succeeds returns true and reports nothing.
 */
#include "app/CommandBoundary.h"
#include "app/ScriptedUserPort.h"
#include "jvdata/Error.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <new>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;

struct Failure {
    const char* what;
    std::function<void()> command;
    // Only a prefix is compared, since library messages vary after it.
    std::string message; // the message shown begins with it
};

TEST(CommandBoundary, EveryKindOfFailureEndsTheCommandWithABeepAndItsMessage) {
    // Any error code would do here; its message() text is expected inside the parentheses.
    const auto loop = std::make_error_code(std::errc::too_many_symbolic_link_levels);
    // The JSON case dumps the invalid UTF-8 byte 0x83, which raises type_error 316. at(1) on an
    // empty string throws out_of_range. 42 is not a std::exception, so its message carries no
    // detail.
    const Failure failures[] = {
        {"the program's own", [] { throw Error("ファイル[a.txt]を保存できません。"); }, "ファイル[a.txt]を保存できません。"},
        {"the file system",
         [&] { throw std::filesystem::filesystem_error("exists", "/home/u/userkaimeset.dat", loop); },
         "ファイル[/home/u/userkaimeset.dat]を扱えません。(" + loop.message() + ")"},
        {"the file system without a file", [&] { throw std::filesystem::filesystem_error("cwd", loop); },
         "ファイルの操作に失敗しました。(" + loop.message() + ")"},
        {"memory", [] { throw std::bad_alloc(); }, "メモリが足りません。"},
        {"JSON", [] { (void)nlohmann::json(std::string("\x83")).dump(); },
         "処理を続けられませんでした。([json.exception.type_error.316]"},
        {"a library's", [] { (void)std::string().at(1); }, "処理を続けられませんでした。("},
        {"anything at all", [] { throw 42; }, "処理を続けられませんでした。"},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        ScriptedUserPort port;
        EXPECT_FALSE(runCommand(port, failure.command));
        ASSERT_EQ(port.events().size(), 2u);
        EXPECT_EQ(port.events()[0].kind, Kind::Beep);
        EXPECT_EQ(port.events()[1].kind, Kind::Information);
        EXPECT_TRUE(port.events()[1].text.starts_with(failure.message)) << port.events()[1].text;
    }
}

TEST(CommandBoundary, ACommandThatEndsWellShowsNothing) {
    ScriptedUserPort port;
    bool ran = false;
    EXPECT_TRUE(runCommand(port, [&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(port.events().empty());
}

} // namespace
} // namespace zefa
