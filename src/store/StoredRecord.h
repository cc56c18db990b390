#pragma once

#include "jvdata/RecordKind.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace zefa {

// One record the race-day store holds: bytes of a file read for the day, seen where they lie; a
// copy of its own; or the blanks of its kind when no file filled it. It reads as its bytes.
class StoredRecord {
public:
    StoredRecord() = default; // no bytes at all until it is given some
    explicit StoredRecord(RecordKind kind) { blank(kind); }

    std::string_view view() const { return owned_ ? std::string_view(own_) : view_; }
    operator std::string_view() const { return view(); }
    size_t size() const { return view().size(); }
    std::string_view substr(size_t position, size_t length = std::string_view::npos) const {
        return view().substr(position, length);
    }

    // The blanks of a kind: a record no file filled.
    void blank(RecordKind kind);
    // Bytes that whoever gives them keeps unchanged and alive as long as this record sees them.
    void refer(std::string_view bytes) {
        view_ = bytes;
        owned_ = false;
    }
    // A copy of the bytes.
    StoredRecord& operator=(std::string_view bytes) {
        own_.assign(bytes);
        owned_ = true;
        blankEdit_.reset();
        return *this;
    }
    // Overwrites bytes of its own copy, as std::string::replace.
    void replace(size_t position, size_t length, std::string_view text);

    friend bool operator==(const StoredRecord& record, std::string_view bytes) { return record.view() == bytes; }

private:
    std::string_view view_;
    std::string own_;
    bool owned_ = false;
    // Where own_ differs from the blanks it was copied from: one replace of the same length. The next
    // replace on those blanks then puts back only these bytes instead of copying the whole record
    // (a day load keys some 2,500 blank records, and own_ keeps its bytes from one load to the next).
    struct BlankEdit {
        size_t position, length;
    };
    std::optional<BlankEdit> blankEdit_;
};

std::ostream& operator<<(std::ostream& out, const StoredRecord& record);

} // namespace zefa
