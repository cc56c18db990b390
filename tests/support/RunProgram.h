#pragma once

#include "store/WholeFile.h"

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace zefa::test {

// What a finished program run left: its exit code (124 when it was stopped for taking too long)
// and what it wrote.
struct ProgramRun {
    int exitCode = -1;
    std::string out;
    std::string err;
};

inline std::string shellQuoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
}

// Runs a program with arguments and "NAME=value" environment entries, its output caught in files
// of the scratch folder, stopped after `timeoutSeconds`.
inline ProgramRun runProgram(const std::string& program, const std::vector<std::string>& arguments,
                             const std::filesystem::path& scratch, const std::vector<std::string>& environment = {},
                             int timeoutSeconds = 120) {
    std::string command = "timeout -k 5 " + std::to_string(timeoutSeconds) + " env";
    for (const auto& entry : environment) command += " " + shellQuoted(entry);
    command += " " + shellQuoted(program);
    for (const auto& argument : arguments) command += " " + shellQuoted(argument);
    const auto out = scratch / "run.out", err = scratch / "run.err";
    command += " >" + shellQuoted(out.string()) + " 2>" + shellQuoted(err.string()) + " </dev/null";
    const int status = std::system(command.c_str());
    ProgramRun run;
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.out = readFileIfExists(out).value_or("");
    run.err = readFileIfExists(err).value_or("");
    return run;
}

} // namespace zefa::test
