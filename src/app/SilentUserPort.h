#pragma once

#include "app/UserPort.h"

namespace zefa {

// A user who sees nothing and answers Yes: for work done away from the windows, where what the
// program would show is not wanted or is gathered by a class built on this one.
class SilentUserPort : public UserPort {
public:
    void information(std::string_view) override {}
    bool confirm(std::string_view) override { return true; }
    void beep() override {}
    void setStatus(std::string_view) override {}
    void showProgress(const ProgressState&) override {}
    bool showsProgress() const override { return false; }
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

} // namespace zefa
