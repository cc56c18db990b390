#pragma once

#include "sample/SampleData.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace zefa::test {

// A suite of tests over one sample day (2026年12月06日, the races of 中山, 中京 and 阪神) in a
// program folder made once for all of them.
class SampleDaySuite : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder_ = new TempFolder;
        makeSample({home(), 1, 1, {2026, 12, 6}, std::nullopt});
    }
    static void TearDownTestSuite() {
        delete folder_;
        folder_ = nullptr;
    }
    static std::filesystem::path home() { return folder_->path() / "home"; }

private:
    static inline TempFolder* folder_ = nullptr;
};

} // namespace zefa::test
