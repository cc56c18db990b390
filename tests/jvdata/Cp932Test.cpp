#include "jvdata/Cp932.h"
#include "jvdata/Error.h"

#include <gtest/gtest.h>

#include <iconv.h>

namespace zefa {
namespace {

TEST(Cp932, RoundTripsJapaneseTextAndWindowsOnlyCharacters) {
    // "～" and "①" exist only in the Windows code page, not in plain Shift_JIS.
    const std::string utf8 = "ゼファ式オッズ投資法[展開編]～① ｢ｱｲｳ｣";
    const std::string cp932 = toCp932(utf8);
    EXPECT_EQ(cp932.substr(0, 4), "\x83\x5b\x83\x74");
    EXPECT_NE(cp932.find("\x81\x60\x87\x40"), std::string::npos);
    EXPECT_NE(cp932.find("\xa2\xb1\xb2\xb3\xa3"), std::string::npos); // half-width kana are one byte each
    EXPECT_EQ(toUtf8(cp932), utf8);
}

// iconv over the whole text at once, as toUtf8 converted before it looked characters up: its text,
// or "error at N" for the 1-based byte iconv stopped at.
std::string iconvUtf8(std::string_view cp932) {
    const iconv_t handle = iconv_open("UTF-8", "CP932");
    std::string out(cp932.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(cp932.data());
    size_t inLeft = cp932.size(), outLeft = out.size();
    char* put = out.data();
    const size_t result = iconv(handle, &in, &inLeft, &put, &outLeft);
    iconv_close(handle);
    if (result == size_t(-1)) return "error at " + std::to_string(cp932.size() - inLeft + 1);
    out.resize(out.size() - outLeft);
    return out;
}

std::string toUtf8OrError(std::string_view cp932) {
    try {
        return toUtf8(cp932);
    } catch (const Error& e) {
        const std::string message = e.what();
        const size_t open = message.find("（"), end = message.find("バイト目");
        return "error at " + message.substr(open + std::string("（").size(), end - open - std::string("（").size());
    }
}

TEST(Cp932, EveryByteAndBytePairConvertsAsIconvConvertsIt) {
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            const std::string text = std::string("A") + char(lead) + char(trail) + "B";
            ASSERT_EQ(toUtf8OrError(text), iconvUtf8(text)) << lead << " " << trail;
        }
        const std::string alone = std::string("xy") + char(lead); // a byte at the very end
        ASSERT_EQ(toUtf8OrError(alone), iconvUtf8(alone)) << lead;
    }
}

TEST(Cp932, AsciiPassesUnchanged) {
    EXPECT_EQ(toUtf8("RA7 20240106\\x"), "RA7 20240106\\x");
    EXPECT_EQ(toCp932(""), "");
}

TEST(Cp932, BytesThatAreNotCp932AreAClearError) {
    try {
        toUtf8(std::string("ab\x83", 3)); // a lead byte without its trail byte
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("3バイト目"), std::string::npos) << e.what();
    }
    EXPECT_THROW(toUtf8("\xa0\xfd"), Error);
}

TEST(Cp932, CharactersCp932CannotWriteAreAClearError) {
    try {
        toCp932("a😀b");
        FAIL() << "expected an error";
    } catch (const Error& e) {
        EXPECT_NE(std::string(e.what()).find("😀"), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace zefa
