#pragma once

#include "app/UserPort.h"

#include <string>
#include <vector>

namespace zefa {

// The user port of a day exported away from the windows: it keeps the messages for the export to
// pass on, answers Yes and shows nothing else.
class MessageCollector : public UserPort {
public:
    void information(std::string_view text) override { messages_.emplace_back(text); }
    bool confirm(std::string_view) override { return true; }
    void beep() override {}
    void setStatus(std::string_view) override {}
    void showProgress(const ProgressState&) override {}
    void closeProgress() override {}
    void processEvents() override {}
    void setClipboard(std::string_view) override {}
    bool openFile(const std::filesystem::path&) override { return false; }
    std::optional<std::filesystem::path> chooseFolder(std::string_view, const std::filesystem::path&) override {
        return std::nullopt;
    }
    bool startProgram(const std::filesystem::path&, const std::string&, const std::filesystem::path&) override {
        return false;
    }

    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

} // namespace zefa
