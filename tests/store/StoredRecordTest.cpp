#include "store/StoredRecord.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace zefa {
namespace {

// Any run of blanking, referring, copying and replacing reads as the same operations on a plain
// string: a record keyed again after its blanks came back puts back only the key's bytes, and
// must never show a byte of an earlier key or copy.
TEST(StoredRecord, ReadsAsAPlainCopyThroughAnyRunOfChanges) {
    const std::string text(1300, 'x');
    std::mt19937 random(5);
    const auto pick = [&](size_t n) { return size_t(random() % n); };
    const RecordKind kinds[] = {RecordKind::RA, RecordKind::SE, RecordKind::HR};
    StoredRecord record(RecordKind::RA);
    std::string model(size_t(recordLength(RecordKind::RA)), ' ');
    for (int n = 0; n < 50000; ++n) {
        switch (pick(5)) {
        case 0: { // blanks of a kind
            const RecordKind kind = kinds[pick(std::size(kinds))];
            record.blank(kind);
            model.assign(size_t(recordLength(kind)), ' ');
            break;
        }
        case 1: { // bytes of a file
            const std::string_view bytes = std::string_view(text).substr(pick(40), 500 + pick(700));
            record.refer(bytes);
            model = bytes;
            break;
        }
        case 2: { // a copy
            const std::string bytes(500 + pick(700), char('a' + pick(26)));
            record = bytes;
            model = bytes;
            break;
        }
        default: { // a key, mostly of its field's length, at times longer or shorter
            const size_t position = pick(model.size()), length = 1 + pick(16);
            const std::string key(pick(4) == 0 ? length + pick(3) : length, char('0' + pick(10)));
            record.replace(position, length, key);
            model.replace(position, length, key);
            break;
        }
        }
        ASSERT_EQ(record.view(), model) << n;
    }
}

} // namespace
} // namespace zefa
