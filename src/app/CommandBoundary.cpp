/*
 * Turns any exception that escapes a command into a beep and a UTF-8 message. runCommand catches
 * everything and asks currentExceptionMessage, which rethrows the exception being handled so that
 * its type picks the wording.
 */
#include "app/CommandBoundary.h"

#include "app/UserPort.h"
#include "jvdata/Error.h"
#include "store/WholeFile.h"

#include <filesystem>
#include <new>
#include <system_error>

namespace zefa {

std::string currentExceptionMessage() {
    try {
        // Rethrowing lets the catch clauses below pick the message by type, from the most specific
        // down; filesystem_error comes before system_error, its base, so file failures name their
        // path.
        throw;
    } catch (const Error& e) {
        return e.what();
    } catch (const std::filesystem::filesystem_error& e) {
        const std::string reason = "(" + e.code().message() + ")";
        // Without a first path the message names no file.
        if (e.path1().empty()) return "ファイルの操作に失敗しました。" + reason;
        return "ファイル[" + displayPath(e.path1()) + "]を扱えません。" + reason;
    } catch (const std::bad_alloc&) {
        return "メモリが足りません。";
    } catch (const std::system_error& e) {
        return "システムの操作に失敗しました。(" + e.code().message() + ")";
    } catch (const std::exception& e) {
        return std::string("処理を続けられませんでした。(") + e.what() + ")";
    } catch (...) {
        return "処理を続けられませんでした。";
    }
}

bool runCommand(UserPort& port, const std::function<void()>& command) {
    try {
        command();
        return true;
    } catch (...) {
        const std::string message = currentExceptionMessage();
        port.beep();
        port.information(message);
        return false;
    }
}

} // namespace zefa
