/*
 * Gives every blank record a view into one shared string of spaces as long as the longest record
 * kind. replace then edits a blank record in its own copy, and where that copy holds only one
 * earlier same-length edit, it undoes just those bytes instead of copying the whole record again.
 */
#include "store/StoredRecord.h"

#include <algorithm>
#include <ostream>

namespace zefa {
namespace {

// Blanks enough for the longest record of any kind, shared by every blank record.
std::string_view blanks(size_t length) {
    static const std::string all(size_t(std::ranges::max(kRecordKinds, {}, &RecordKindRow::length).length), ' ');
    return std::string_view(all).substr(0, length);
}

} // namespace

void StoredRecord::blank(RecordKind kind) { refer(blanks(size_t(recordLength(kind)))); }

void StoredRecord::replace(size_t position, size_t length, std::string_view text) {
    // A blank record is known by pointing at the shared spaces, whatever its kind.
    const bool ofBlanks = !owned_ && view_.data() == blanks(0).data();
    if (owned_) {
        blankEdit_.reset();
    } else if (ofBlanks && blankEdit_ && own_.size() == view_.size()) {
        // Writing spaces back over the one recorded edit makes own_ equal the blanks again; after
        // replace(10, 4, "ABCD"), only those 4 bytes are reset.
        own_.replace(blankEdit_->position, blankEdit_->length, blankEdit_->length, ' ');
        owned_ = true;
    } else {
        *this = view_;
    }
    own_.replace(position, length, text);
    if (ofBlanks && text.size() == length && position + length <= own_.size()) blankEdit_ = BlankEdit{position, length};
}

std::ostream& operator<<(std::ostream& out, const StoredRecord& record) { return out << record.view(); }

} // namespace zefa
