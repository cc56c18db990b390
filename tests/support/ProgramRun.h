#pragma once

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace zefa::test {

// How a program run ended, and what it wrote.
struct ProgramResult {
    bool exited = false;   // ended by itself (not by a signal, not stopped for taking too long)
    int exitCode = -1;
    int signal = 0;        // the signal that ended it, if one did
    bool timedOut = false; // killed after the time limit
    std::string out, err;
};

// Runs `program` with `arguments` and the extra environment `variables`, standard input closed,
// and kills it when it is not done within `limit`.
inline ProgramResult runProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                const std::vector<std::pair<std::string, std::string>>& variables = {},
                                std::chrono::milliseconds limit = std::chrono::seconds(60)) {
    char outName[] = "/tmp/zefa-run-out-XXXXXX";
    char errName[] = "/tmp/zefa-run-err-XXXXXX";
    const int out = ::mkstemp(outName), err = ::mkstemp(errName);
    const pid_t child = ::fork();
    if (child == 0) {
        const int none = ::open("/dev/null", O_RDONLY);
        ::dup2(none, 0);
        ::dup2(out, 1);
        ::dup2(err, 2);
        for (const auto& [name, value] : variables) ::setenv(name.c_str(), value.c_str(), 1);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        ::execv(program.c_str(), argv.data());
        ::_exit(127);
    }
    ProgramResult result;
    int status = 0;
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (::waitpid(child, &status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            result.timedOut = true;
            ::kill(child, SIGKILL);
            ::waitpid(child, &status, 0);
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    result.exited = !result.timedOut && WIFEXITED(status);
    if (result.exited) result.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) result.signal = WTERMSIG(status);
    const auto slurp = [](const char* name) {
        std::ifstream in(name, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    };
    result.out = slurp(outName);
    result.err = slurp(errName);
    ::close(out);
    ::close(err);
    ::unlink(outName);
    ::unlink(errName);
    return result;
}

} // namespace zefa::test
