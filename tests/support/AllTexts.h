#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace zefa::test {

// Calls `check` with every text of 0 to `longest` characters drawn from `alphabet`: enough texts to
// show that a quicker way of reading a field gives what the plain way gives, whatever the field holds.
inline void forAllTexts(std::string_view alphabet, size_t longest, const std::function<void(const std::string&)>& check) {
    std::string text;
    const std::function<void()> extend = [&] {
        check(text);
        if (text.size() == longest) return;
        for (const char c : alphabet) {
            text.push_back(c);
            extend();
            text.pop_back();
        }
    };
    extend();
}

} // namespace zefa::test
