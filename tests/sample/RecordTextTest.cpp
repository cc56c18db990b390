#include "sample/RecordText.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

namespace zefa {
namespace {

// digits() writes what printf's "%0*lld" writes, cut to the width.
TEST(RecordText, DigitsAreThoseOfPrintfCutToTheWidth) {
    for (const long long value : {0LL, 7LL, 42LL, 123LL, 9999LL, 12345LL, 1234567890123LL, -1LL, -42LL, -12345LL})
        for (int width = 0; width <= 8; ++width) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%0*lld", width, value);
            EXPECT_EQ(digits(value, width), std::string(buffer).substr(0, size_t(width))) << value << " " << width;
        }
}

} // namespace
} // namespace zefa
