#pragma once

#include <functional>
#include <string>

namespace zefa {

class UserPort;

// Runs a command to its end: any exception stops it with a beep and a message. False when it failed.
bool runCommand(UserPort& port, const std::function<void()>& command);

// The message for the exception being handled (call it inside a catch block): the program's own
// message, a file-system failure naming its file, lack of memory, or any other failure. UTF-8.
std::string currentExceptionMessage();

} // namespace zefa
