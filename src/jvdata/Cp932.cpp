#include "jvdata/Cp932.h"

#include "jvdata/Error.h"

#include <algorithm>
#include <cerrno>
#include <iconv.h>
#include <vector>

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

    // Returns the converted text, or the offset of the first byte that could not be converted.
    bool convert(std::string_view in, std::string& out, size_t& badOffset) {
        iconv(handle_, nullptr, nullptr, nullptr, nullptr);
        out.assign(in.size() * 2 + 16, '\0');
        char* src = const_cast<char*>(in.data());
        size_t srcLeft = in.size();
        char* dst = out.data();
        size_t dstLeft = out.size();
        while (srcLeft > 0) {
            if (iconv(handle_, &src, &srcLeft, &dst, &dstLeft) != static_cast<size_t>(-1)) break;
            if (errno == E2BIG) {
                const size_t used = out.size() - dstLeft;
                out.resize(out.size() * 2);
                dst = out.data() + used;
                dstLeft = out.size() - used;
                continue;
            }
            badOffset = in.size() - srcLeft;
            return false;
        }
        out.resize(out.size() - dstLeft);
        return true;
    }

private:
    iconv_t handle_;
};

bool isAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

Converter& utf8FromCp932() {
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
            size_t bad = 0;
            const bool one = utf8FromCp932().convert(character, utf8, bad) && !utf8.empty() && utf8.size() <= sizeof code.bytes &&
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
    // A byte that is no character: iconv's own conversion tells where.
    size_t bad = 0;
    if (!utf8FromCp932().convert(cp932, out, bad))
        throw Error("CP932の文字ではないバイトがあります（" + std::to_string(bad + 1) + "バイト目）");
    return out;
}

std::string toCp932(std::string_view utf8) {
    if (isAscii(utf8)) return std::string(utf8);
    thread_local Converter converter("CP932", "UTF-8");
    std::string out;
    size_t bad = 0;
    if (!converter.convert(utf8, out, bad)) {
        size_t end = bad + 1;
        while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0) == 0x80) ++end;
        throw Error("CP932で書けない文字があります：「" + std::string(utf8.substr(bad, end - bad)) + "」");
    }
    return out;
}

} // namespace zefa
