/*
 * Tests SpareBuffers, which hands out empty strings with room for a size and takes used strings
 * back for reuse. take gives a capacity of at least the size and at most a quarter above it, or up
 * to 64 bytes for small sizes. keep holds a buffer only when its capacity is at least 64, and a
 * later take that fits reuses it. The file readers that accept a SpareBuffers are checked to give
 * exact bytes and to return the buffer when they fail.
 */
#include "jvdata/Error.h"
#include "store/RecordFile.h"
#include "store/SpareBuffers.h"
#include "store/WholeFile.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

// Sizes on both sides of 64 and 4096, plus a large one, to cover the edges of the rounding.
constexpr size_t kSizes[] = {0, 1, 63, 64, 65, 100, 557, 4095, 4096, 4097, 6000, 3'000'001};

TEST(SpareBuffers, ABufferHoldsItsSizeWithUnderAQuarterToSpare) {
    SpareBuffers spares;
    for (const size_t size : kSizes) {
        const std::string buffer = spares.take(size);
        EXPECT_TRUE(buffer.empty()) << size;
        EXPECT_GE(buffer.capacity(), size) << size;
        // For 100 the bound is 125; for 0 or 1 it is 64.
        EXPECT_LE(buffer.capacity(), std::max<size_t>(64, size + size / 4)) << size;
    }
}

TEST(SpareBuffers, AKeptBufferServesEverySizeItHoldsOfItsStepAndNoLargerOne) {
    for (const size_t size : kSizes) {
        SpareBuffers spares;
        std::string buffer = spares.take(size);
        buffer.assign(size, 'x');
        const char* room = buffer.data();
        const size_t capacity = buffer.capacity();
        spares.keep(std::move(buffer));
        // A buffer with under 64 bytes of capacity is dropped instead of kept.
        ASSERT_EQ(spares.count(), capacity >= 64 ? 1u : 0u) << size;
        if (!spares.count()) continue;
        EXPECT_EQ(spares.capacity(), capacity);
        std::string larger = spares.take(capacity + 1);
        // One byte above the kept capacity cannot use the spare, so it gets new storage and the
        // spare stays in the pool.
        EXPECT_NE(larger.data(), room) << size;
        std::string again = spares.take(size);
        // The original size gets the same storage back, emptied, and the pool is left with
        // nothing.
        EXPECT_EQ(again.data(), room) << size;
        EXPECT_TRUE(again.empty()) << size;
        EXPECT_EQ(spares.count(), 0u);
    }
}

// A buffer that held a larger file before gives exactly the bytes of the next one, whatever the
// order of sizes; a file that is missing, cannot be read or is rejected as records gives its
// buffer back.
TEST(SpareBuffers, FilesReadIntoSparesHoldTheirOwnBytesAndFailuresKeepTheBuffer) {
    test::TempFolder folder;
    const std::string file = (folder / "bytes.bin").string();
    SpareBuffers spares;
    // Sizes shrink and grow between reads, so a reused buffer larger than the file must end up
    // holding only the file's bytes.
    for (const size_t size : {size_t(6000), size_t(5000), size_t(0), size_t(4097), size_t(1) << 20, size_t(6001)}) {
        std::string bytes(size, '\0');
        // Each size fills its bytes in a different pattern, so leftover bytes of an earlier larger
        // file would show.
        for (size_t i = 0; i < size; ++i) bytes[i] = char(i * 7 + size);
        saveFileWhole(file, bytes);
        auto read = readFileIfExistsAt(file, spares);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, bytes) << size;
        spares.keep(std::move(*read));
    }
    const size_t count = spares.count();
    EXPECT_FALSE(readFileIfExistsAt((folder / "missing").string(), spares));
    EXPECT_THROW(readFileIfExistsAt(folder.path().string(), spares), Error);
    saveFileWhole(file, std::string(6000, 'x')); // not a whole number of records
    EXPECT_THROW(readRecordBytes(file, RecordKind::SE, spares), Error);
    // A missing file, a folder and a rejected record file all leave the pool's count as it was.
    EXPECT_EQ(spares.count(), count);
}

} // namespace
} // namespace zefa
