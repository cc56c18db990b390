/*
 * Records each user-port call as an event of its kind. It answers confirm and chooseFolder from
 * queues filled beforehand, and reports openFile and startProgram as working or not as set.
 * Callers read the events back in order or by kind, and the latest status and progress are also
 * kept apart from the event list.
 */
#include "app/ScriptedUserPort.h"

#include <ostream>

namespace zefa {

void ScriptedUserPort::record(Kind kind, std::string_view text) {
    events_.push_back({kind, std::string(text)});
    // Only messages, questions and status texts echo, and empty texts such as a cleared status do
    // not.
    if (echo_ && !text.empty() && (kind == Kind::Information || kind == Kind::Confirm || kind == Kind::Status)) *echo_ << text << '\n';
}

void ScriptedUserPort::information(std::string_view text) { record(Kind::Information, text); }

bool ScriptedUserPort::confirm(std::string_view text) {
    record(Kind::Confirm, text);
    // An empty script answers Yes.
    if (answers_.empty()) return true;
    const bool yes = answers_.front();
    answers_.pop_front();
    return yes;
}

void ScriptedUserPort::beep() { record(Kind::Beep, {}); }

void ScriptedUserPort::setStatus(std::string_view text) {
    status_ = text;
    record(Kind::Status, text);
}

void ScriptedUserPort::showProgress(const ProgressState& state) {
    progress_ = state;
    // Only the step text goes into the event; the whole state stays available through progress().
    record(Kind::Progress, state.step);
}

void ScriptedUserPort::closeProgress() {
    // Reset so that progress() shows no window after closing.
    progress_.reset();
    record(Kind::ProgressClosed, {});
}

void ScriptedUserPort::setClipboard(std::string_view text) { record(Kind::Clipboard, text); }

bool ScriptedUserPort::openFile(const std::filesystem::path& file) {
    record(Kind::OpenFile, file.string());
    return openFileWorks_;
}

std::optional<std::filesystem::path> ScriptedUserPort::chooseFolder(std::string_view title, const std::filesystem::path&) {
    record(Kind::ChooseFolder, title);
    // An empty queue gives nullopt, the same answer as a queued nullopt.
    if (folders_.empty()) return std::nullopt;
    auto folder = folders_.front();
    folders_.pop_front();
    return folder;
}

bool ScriptedUserPort::startProgram(const std::filesystem::path& program, const std::string& argument,
                                    const std::filesystem::path& workingFolder) {
    // Example: program "a", argument "b" and folder "c" are recorded as "a|b|c".
    record(Kind::StartProgram, program.string() + '|' + argument + '|' + workingFolder.string());
    return startProgramWorks_;
}

std::vector<std::string> ScriptedUserPort::texts(Kind kind) const {
    std::vector<std::string> out;
    for (const auto& event : events_)
        if (event.kind == kind) out.push_back(event.text);
    return out;
}

} // namespace zefa
