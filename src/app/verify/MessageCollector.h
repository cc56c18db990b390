#pragma once

#include "app/SilentUserPort.h"

#include <string>
#include <vector>

namespace zefa {

// The user port of a day exported away from the windows: it keeps the messages for the export to
// pass on, answers Yes and shows nothing else.
class MessageCollector : public SilentUserPort {
public:
    void information(std::string_view text) override { messages_.emplace_back(text); }

    const std::vector<std::string>& messages() const { return messages_; }

private:
    std::vector<std::string> messages_;
};

} // namespace zefa
