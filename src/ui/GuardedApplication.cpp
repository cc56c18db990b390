/*
 * Wraps every event delivery in a try block, so an exception from any handler is shown to the
 * user, or written to standard error, and that event counts as unhandled instead of leaving the
 * event loop.
 */
#include "ui/GuardedApplication.h"

#include "app/CommandBoundary.h"
#include "app/UserPort.h"

#include <iostream>

namespace zefa {

GuardedApplication::GuardedApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool GuardedApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (...) {
        const std::string message = currentExceptionMessage();
        if (!port_) {
            std::cerr << message << std::endl;
            return false;
        }
        port_->beep();
        port_->information(message);
        return false;
    }
}

} // namespace zefa
