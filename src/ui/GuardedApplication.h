#pragma once

#include <QApplication>

namespace zefa {

class UserPort;

// The application object of the desktop program. An exception that a window's handler lets
// escape ends that handler with a message and the program goes on: the last net below every
// command's own boundary.
class GuardedApplication : public QApplication {
public:
    GuardedApplication(int& argc, char** argv);

    // Where the messages go; before a port is given, to standard error.
    void reportTo(UserPort* port) { port_ = port; }

    bool notify(QObject* receiver, QEvent* event) override;

private:
    UserPort* port_ = nullptr;
};

} // namespace zefa
