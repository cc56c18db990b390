#pragma once

#include "acquire/JvCodes.h"
#include "acquire/JvLink.h"

#include <string>
#include <vector>

namespace zefa::test {

// A JV-Link that answers JVOpen as told and serves the given files' records, with no download wait.
class ScriptedJvLink : public JvLink {
public:
    JvOpenResult opened;                       // what JVOpen returns
    std::vector<std::vector<std::string>> files; // served after a successful open
    int closes = 0;

    int JVInit(std::string_view) override { return 0; }
    std::string versionProperty() const override { return "0490"; }
    std::string savePathProperty() const override { return {}; }
    int JVSetUIProperties() override { return 0; }
    JvOpenResult JVOpen(std::string_view, std::string_view, int) override {
        // Resetting here lets a second open serve every file again from the first record.
        file_ = record_ = 0;
        return opened;
    }
    // Reporting the download count as the status makes the downloads look finished at once.
    int JVStatus() override { return opened.downloadCount; }
    JvReadResult JVRead(int) override {
        if (file_ == files.size()) return {jv::kEndOfData, {}, {}};
        if (record_ == files[file_].size()) {
            ++file_;
            record_ = 0;
            return {jv::kNextFile, {}, {}};
        }
        const std::string& record = files[file_][record_++];
        // The names run file1.jvd, file2.jvd and on, by the file's place in `files`.
        return {int(record.size()), record, "file" + std::to_string(file_ + 1) + ".jvd"};
    }
    int JVRTOpen(std::string_view, std::string_view) override { return jv::kNoData; }
    void JVCancel() override {}
    int JVClose() override {
        ++closes;
        return 0;
    }
    JvCourseResult JVCourseFile(std::string_view) override { return {jv::kNoData, {}, {}}; }

private:
    size_t file_ = 0;
    size_t record_ = 0;
};

} // namespace zefa::test
