#include "app/ScriptedUserPort.h"
#include "support/QtApplication.h"

#include <gtest/gtest.h>

#include <QTimer>

#include <filesystem>
#include <new>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;

// A failure that a window's handler lets escape ends that handler with its message; the event loop
// and the program go on.
TEST(GuardedApplication, AnExceptionEscapingAHandlerIsToldAndTheProgramGoesOn) {
    GuardedApplication& app = test::application();
    ScriptedUserPort port;
    app.reportTo(&port);
    bool later = false;
    QTimer::singleShot(0, [] { throw std::filesystem::filesystem_error("open", "/home/u/zefa.ini", std::make_error_code(std::errc::io_error)); });
    QTimer::singleShot(0, [] { throw std::bad_alloc(); });
    QTimer::singleShot(0, [&] { later = true; });
    for (int i = 0; i < 10 && !later; ++i) QApplication::processEvents();
    app.reportTo(nullptr);
    EXPECT_TRUE(later);
    const auto shown = port.texts(Kind::Information);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_NE(shown[0].find("ファイル[/home/u/zefa.ini]を扱えません。"), std::string::npos) << shown[0];
    EXPECT_EQ(shown[1], "メモリが足りません。");
    EXPECT_EQ(port.texts(Kind::Beep).size(), 2u);
}

} // namespace
} // namespace zefa
