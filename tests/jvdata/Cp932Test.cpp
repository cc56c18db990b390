#include "jvdata/Cp932.h"
#include "jvdata/Error.h"

#include <gtest/gtest.h>

#include <iconv.h>
#include <optional>
#include <random>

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

// iconv over the whole text at once: its text, or nullopt where it stops at a byte it cannot take.
std::optional<std::string> iconvUtf8(std::string_view cp932) {
    const iconv_t handle = iconv_open("UTF-8", "CP932");
    std::string out(cp932.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(cp932.data());
    size_t inLeft = cp932.size(), outLeft = out.size();
    char* put = out.data();
    const size_t result = iconv(handle, &in, &inLeft, &put, &outLeft);
    iconv_close(handle);
    if (result == size_t(-1)) return std::nullopt;
    out.resize(out.size() - outLeft);
    return out;
}

// Looked up character by character, a text converts as iconv converts it whole; where iconv finds a
// byte that is no character, the text shows the replacement mark and the byte is found.
TEST(Cp932, EveryByteAndBytePairConvertsAsIconvConvertsIt) {
    const auto check = [](const std::string& text) {
        const std::optional<std::string> expected = iconvUtf8(text);
        if (expected) {
            ASSERT_EQ(toUtf8(text), *expected);
            ASSERT_FALSE(firstNonCp932Byte(text).has_value());
        } else {
            ASSERT_NE(toUtf8(text).find(kNotCp932Mark), std::string::npos);
            ASSERT_TRUE(firstNonCp932Byte(text).has_value());
        }
    };
    for (int lead = 0; lead < 256; ++lead) {
        for (int trail = 0; trail < 256; ++trail) {
            SCOPED_TRACE(std::to_string(lead) + " " + std::to_string(trail));
            check(std::string("A") + char(lead) + char(trail) + "B");
        }
        SCOPED_TRACE(lead);
        check(std::string("xy") + char(lead)); // a byte at the very end
    }
}

TEST(Cp932, AsciiPassesUnchanged) {
    EXPECT_EQ(toUtf8("RA7 20240106\\x"), "RA7 20240106\\x");
    EXPECT_EQ(toCp932(""), "");
}

TEST(Cp932, BytesThatAreNotCp932ShowAsTheReplacementMark) {
    struct Case {
        std::string cp932;
        std::string utf8;
        std::optional<size_t> firstBad;
    };
    const Case cases[] = {
        {std::string("ab\x83", 3), "ab〓", 2},                   // a lead byte without its trail byte
        {"\xa0\xfd", "〓〓", 0},                                  // bytes CP932 never uses
        {"\x85\x40X", "〓X", 0},                                 // a lead and a trail byte that name no character
        {"\x83\x5b\x80\x83\x74", "ゼ〓フ", 2},                 // good text on both sides of a bad byte
        {"\x81\x20\x83\x74", "〓 フ", 0},                        // a lead byte before a byte that cannot trail
        {"\xb1\x83\x5b", "ｱゼ", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(toUtf8(c.cp932), c.utf8) << c.utf8;
        EXPECT_EQ(firstNonCp932Byte(c.cp932), c.firstBad) << c.utf8;
    }
}

// The literal way: iconv over the whole text, stopping at the first byte it cannot convert.
std::optional<size_t> firstByteIconvRefuses(std::string_view text) {
    const iconv_t handle = iconv_open("UTF-8", "CP932");
    std::string out(text.size() * 4 + 16, '\0');
    char* in = const_cast<char*>(text.data());
    size_t inLeft = text.size();
    char* put = out.data();
    size_t outLeft = out.size();
    const bool whole = iconv(handle, &in, &inLeft, &put, &outLeft) != size_t(-1);
    iconv_close(handle);
    return whole ? std::nullopt : std::optional<size_t>(text.size() - inLeft);
}

TEST(Cp932, TheCharacterTableFindsTheSameFirstBadByteAsIconvOverTheWholeText) {
    // Every single byte and every pair after a valid character, then random texts rich in lead bytes.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b) {
            const std::string text = std::string("\x83\x5b") + char(a) + char(b);
            ASSERT_EQ(firstNonCp932Byte(text), firstByteIconvRefuses(text)) << a << " " << b;
        }
    std::mt19937 random(7);
    for (int n = 0; n < 20000; ++n) {
        std::string text(size_t(random() % 12), ' ');
        for (char& c : text) c = char(random() % 3 == 0 ? 0x81 + random() % 0x1F : random() % 256);
        ASSERT_EQ(firstNonCp932Byte(text), firstByteIconvRefuses(text)) << n;
    }
}

TEST(Cp932, LongRunsOfAsciiFindTheSameFirstBadByteAsIconv) {
    // Texts mostly of ASCII with a few lead bytes at every offset, as records are; the sparser
    // ones hold runs of ASCII long enough to be passed over a block at a time.
    std::mt19937 random(11);
    for (int n = 0; n < 20000; ++n) {
        const unsigned sparseness = n % 2 == 0 ? 8 : 64;
        std::string text(size_t(random() % (n % 2 == 0 ? 48 : 160)), 'A');
        for (char& c : text) c = char(random() % sparseness == 0 ? 0x80 + random() % 0x80 : random() % 0x80);
        ASSERT_EQ(firstNonCp932Byte(text), firstByteIconvRefuses(text)) << n;
    }
}

// Each kind of character, good or bad, at every offset of two 64-byte blocks after ASCII, and
// at the very end of the text or before more text: a lead byte as the last byte of a block has
// its trail byte in the next, a bad byte stands right after a block boundary.
TEST(Cp932, EveryKindOfCharacterAtEveryOffsetOfABlockIsFoundAsIconvFindsIt) {
    const std::string pieces[] = {
        "\x83\x5b",         // a lead byte and an ASCII trail byte
        "\x83\x80",         // a lead byte and a trail byte that is not ASCII
        "\x88\x9f\x88\x9f", // trail bytes that could also lead
        "\xb1",             // a half-width kana, one byte alone
        "\x83",             // a lead byte: alone at the end, else with what follows
        "\x85\x40",         // a lead and a trail byte that name no character
        "\xa0",             // a byte CP932 never uses
        "\x81\x20",         // a lead byte before a byte that cannot trail
    };
    const std::string after[] = {"", "A", "\x83\x5b", std::string(70, 'z') + "\x83\x80"};
    for (size_t offset = 0; offset < 130; ++offset)
        for (const std::string& piece : pieces)
            for (const std::string& rest : after) {
                const std::string text = std::string(offset, 'a') + piece + rest;
                ASSERT_EQ(firstNonCp932Byte(text), firstByteIconvRefuses(text)) << offset << " " << piece << " " << rest;
            }
}

// Texts of up to two records' length made of characters as records hold them, in runs and apart,
// with now and then a byte that may be no character: the first bad byte is where iconv stops.
TEST(Cp932, LongTextsOfCharactersFindTheSameFirstBadByteAsIconv) {
    const std::string characters[] = {"A", "0", " ", "\x81\x40", "\x83\x5b", "\x83\x80", "\x88\x9f", "\xe0\x40", "\xb1", "\xdf"};
    std::mt19937 random(13);
    for (int n = 0; n < 4000; ++n) {
        std::string text;
        const size_t size = random() % 1200;
        while (text.size() < size) {
            if (random() % 4 == 0) text.append(random() % 100, '0'); // a run of ASCII
            text += characters[random() % std::size(characters)];
            if (random() % 3000 == 0) text += char(0x80 + random() % 0x80);
        }
        ASSERT_EQ(firstNonCp932Byte(text), firstByteIconvRefuses(text)) << n;
    }
}

TEST(Cp932, LongTextWithManyBadBytesConvertsWhole) {
    std::string cp932;
    std::string expected;
    for (int i = 0; i < 5000; ++i) {
        cp932 += "\x83\x5b\xff";
        expected += "ゼ〓";
    }
    EXPECT_EQ(toUtf8(cp932), expected);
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
