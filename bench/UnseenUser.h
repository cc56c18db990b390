#pragma once

#include "app/UserPort.h"

namespace zefa::bench {

// A user who sees nothing: the benchmarks time the program's own work, not the recording of its
// messages.
class UnseenUser : public UserPort {
public:
    void information(std::string_view) override {}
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
};

} // namespace zefa::bench
