#pragma once

#include "acquire/AccumulatedImport.h"
#include "cli/CliSession.h"

#include <iosfwd>
#include <string>

namespace CLI {
class App;
}

namespace zefa::cli {

struct ImportCommandOptions {
    std::string from; // yyyymmdd or yyyymmddhhnnss; empty: "LastTime", as the import window opens
    bool setup = false;
    bool odds = false;
    bool json = false;
};

// "import": the accumulated data import without its window.
CLI::App* addImportCommand(CLI::App& app, CommonOptions& common, ImportCommandOptions& options);

// Runs the import with its progress on standard error (one updating line on a terminal) and prints
// its summary; false when it did not complete (failed or cancelled). Ctrl-C cancels it as the
// window's "データ取込中止" does.
bool runImport(const CommonOptions& common, const ImportCommandOptions& options);

// The summary as text lines or as JSON.
void printImportSummary(std::ostream& out, const ImportSummary& summary, bool json);

} // namespace zefa::cli
