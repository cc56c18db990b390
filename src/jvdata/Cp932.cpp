#include "jvdata/Cp932.h"

#include "jvdata/Error.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <iconv.h>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace zefa {
namespace {

// One iconv descriptor per direction and thread, opened on first use.
class Converter {
public:
    Converter(const char* to, const char* from) : handle_(iconv_open(to, from)) {
        if (handle_ == reinterpret_cast<iconv_t>(-1))
            throw Error(std::string("文字コード変換を開けません: ") + from + " -> " + to);
    }
    ~Converter() { iconv_close(handle_); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts `in` into `out`. At a byte that cannot be converted, `skip(offset)` tells how many
    // bytes to pass over (having written what stands for them into `out`), or 0 to stop there.
    // Returns the offset where it stopped, or nullopt when all of `in` was converted.
    template <class Skip>
    std::optional<size_t> convert(std::string_view in, std::string& out, Skip skip) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        out.assign(in.size() * 2 + 16, '\0');
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        size_t used = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + used;
            size_t dstLeft = out.size() - used;
            const size_t result = iconv(handle_, &src, &srcLeft, &dst, &dstLeft);
            const int error = errno;
            used = out.size() - dstLeft;
            if (result != static_cast<size_t>(-1)) break;
            if (error == E2BIG) {
                out.resize(out.size() * 2);
                continue;
            }
            out.resize(used);
            const size_t offset = in.size() - srcLeft;
            const size_t skipped = std::min(skip(offset, out), srcLeft);
            if (skipped == 0) return offset;
            src += skipped;
            srcLeft -= skipped;
            used = out.size();
            out.resize(std::max(out.size() * 2, used + srcLeft * 2 + 16));
            iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        }
        out.resize(used);
        return std::nullopt;
    }

private:
    iconv_t handle_;
};

#if !defined(__SSE2__)
// Records are mostly ASCII: without SSE2, eight bytes are tested at a time.
constexpr size_t kWord = sizeof(std::uint64_t);

// The high bit of each of the eight bytes at `bytes`, where the word holds that byte.
std::uint64_t highBits(const char* bytes) {
    std::uint64_t word;
    std::memcpy(&word, bytes, kWord);
    return word & 0x8080808080808080ULL;
}
#endif

// The offset of the first byte from `i` on that is not ASCII, or the text's size. Runs of ASCII are
// passed over 64 bytes at a time with SSE2 where the processor has it (every x86-64 does), else 32.
size_t nextNonAscii(std::string_view text, size_t i) {
    const size_t size = text.size();
    const char* bytes = text.data();
#if defined(__SSE2__)
    const auto block = [bytes](size_t at) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at)); };
    for (; i + 64 <= size; i += 64)
        if (_mm_movemask_epi8(_mm_or_si128(_mm_or_si128(block(i), block(i + 16)), _mm_or_si128(block(i + 32), block(i + 48)))) != 0) break;
    for (; i + 16 <= size; i += 16)
        if (const auto high = unsigned(_mm_movemask_epi8(block(i)))) return i + size_t(std::countr_zero(high));
#else
    for (; i + 4 * kWord <= size; i += 4 * kWord)
        if ((highBits(bytes + i) | highBits(bytes + i + kWord) | highBits(bytes + i + 2 * kWord) | highBits(bytes + i + 3 * kWord)) != 0) break;
    for (; i + kWord <= size; i += kWord)
        if (const std::uint64_t high = highBits(bytes + i))
            return i + size_t(std::endian::native == std::endian::little ? std::countr_zero(high) : std::countl_zero(high)) / 8;
#endif
    while (i < size && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

bool isAscii(std::string_view text) { return nextNonAscii(text, 0) == text.size(); }

bool isLeadByte(unsigned char c) { return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC); }
bool isTrailByte(unsigned char c) { return (c >= 0x40 && c <= 0x7E) || (c >= 0x80 && c <= 0xFC); }

Converter& fromCp932() {
    thread_local Converter converter("UTF-8", "CP932");
    return converter;
}

// The UTF-8 of CP932 characters, each asked of iconv the first time it is met: a text then
// converts by looking its characters up. A character iconv takes alone converts alone within any
// text, since CP932 keeps no state between characters.
class Cp932Characters {
public:
    // Appends the UTF-8 of the character at the start of `text` and returns its length in bytes;
    // 0 when iconv does not take it as one character of at most three UTF-8 bytes.
    size_t append(std::string_view text, std::string& out) {
        const auto lead = static_cast<unsigned char>(text[0]);
        Code& single = codes_[lead];
        if (known(single, text.substr(0, 1))) return appended(single, 1, out);
        if (text.size() < 2) return 0;
        Code& pair = codes_[256 + lead * 256 + static_cast<unsigned char>(text[1])];
        return known(pair, text.substr(0, 2)) ? appended(pair, 2, out) : 0;
    }

private:
    struct Code {
        unsigned char length = 0; // UTF-8 bytes; 0 not asked yet, kNone not one character
        char bytes[3];
    };
    static constexpr unsigned char kNone = 0xFF;

    bool known(Code& code, std::string_view character) {
        if (code.length == 0) {
            std::string utf8;
            const bool one = !fromCp932().convert(character, utf8, [](size_t, std::string&) -> size_t { return 0; }) && !utf8.empty() && utf8.size() <= sizeof code.bytes &&
                             (static_cast<unsigned char>(utf8[0]) & 0xC0) != 0x80 && utf8Characters(utf8) == 1;
            code.length = one ? static_cast<unsigned char>(utf8.size()) : kNone;
            if (one) std::copy(utf8.begin(), utf8.end(), code.bytes);
        }
        return code.length != kNone;
    }
    static size_t utf8Characters(std::string_view utf8) {
        return size_t(std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }
    static size_t appended(const Code& code, size_t taken, std::string& out) {
        out.append(code.bytes, code.length);
        return taken;
    }

    std::vector<Code> codes_ = std::vector<Code>(256 + 256 * 256); // single bytes, then byte pairs
};

// The two bytes at `bytes` as one word in the machine's order: a table indexed by it is looked up
// with one load.
std::uint16_t bytePairAt(const char* bytes) {
    std::uint16_t pair;
    std::memcpy(&pair, bytes, sizeof pair);
    return pair;
}

// The length of the CP932 character that begins with a pair of bytes (1 or 2; 0 when they begin
// none), by bytePairAt of the pair. Asked of iconv once: the encoding has no state, so a text is
// CP932 exactly when each of its characters is. Since 0 trails no lead byte, a byte followed by 0
// has 1 exactly when it is a character alone (how the last byte of a text is looked up).
const std::vector<std::uint8_t>& characterLengths() {
    static const std::vector<std::uint8_t> lengths = [] {
        std::vector<std::uint8_t> table(256 * 256);
        std::string out;
        const auto converts = [&](std::string_view bytes) {
            return !fromCp932().convert(bytes, out, [](size_t, std::string&) -> size_t { return 0; });
        };
        for (int lead = 0; lead < 256; ++lead) {
            const char one[] = {char(lead)};
            const bool single = converts({one, 1});
            for (int trail = 0; trail < 256; ++trail) {
                const char two[] = {char(lead), char(trail)};
                const bool pair = !single && isLeadByte(static_cast<unsigned char>(lead)) && isTrailByte(static_cast<unsigned char>(trail)) &&
                                  converts({two, 2});
                table[bytePairAt(two)] = single ? 1 : pair ? 2 : 0;
            }
        }
        return table;
    }();
    return lengths;
}

} // namespace

std::string toUtf8(std::string_view cp932) {
    if (isAscii(cp932)) return std::string(cp932);
    thread_local Cp932Characters characters;
    std::string out;
    out.reserve(cp932.size() * 3 / 2);
    for (size_t i = 0; i < cp932.size();) {
        const size_t taken = characters.append(cp932.substr(i), out);
        if (taken == 0) break;
        i += taken;
        if (i == cp932.size()) return out;
    }
    // A byte that is no character: iconv converts the whole text, marking each such character.
    // A lead and a trail byte that name no character are one unknown character; any other
    // unknown byte stands alone.
    fromCp932().convert(cp932, out, [&](size_t offset, std::string& converted) -> size_t {
        converted += kNotCp932Mark;
        const bool pair = offset + 1 < cp932.size() && isLeadByte(static_cast<unsigned char>(cp932[offset])) &&
                          isTrailByte(static_cast<unsigned char>(cp932[offset + 1]));
        return pair ? 2 : 1;
    });
    return out;
}

std::optional<size_t> firstNonCp932Byte(std::string_view cp932) {
    const std::vector<std::uint8_t>& lengths = characterLengths();
    const size_t size = cp932.size();
    for (size_t i = 0;;) {
        i = nextNonAscii(cp932, i);
        if (i == size) return std::nullopt;
        if (i + 1 == size) {
            const char last[] = {cp932[i], '\0'};
            return lengths[bytePairAt(last)] == 1 ? std::nullopt : std::optional<size_t>(i);
        }
        // The characters from here until the next ASCII byte; a trail byte may itself be ASCII.
        // A branch on each length, not an addition of it, lets the processor go on to the next
        // character before the table has answered.
        do {
            const std::uint8_t length = lengths[bytePairAt(cp932.data() + i)];
            if (length == 2) {
                i += 2;
            } else if (length == 1) {
                ++i;
            } else {
                return i;
            }
        } while (i + 1 < size && static_cast<unsigned char>(cp932[i]) >= 0x80);
    }
}

std::string toCp932(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("CP932", "UTF-8");
    std::string out;
    if (const auto bad = converter.convert(utf8, out, [](size_t, std::string&) -> size_t { return 0; })) {
        size_t end = *bad + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        throw Error("CP932で書けない文字があります：「" + std::string(utf8.substr(*bad, end - *bad)) + "」");
    }
    return out;
}

} // namespace zefa
