/*
 * Reads a stored file whole, checks that it splits into records of one kind's length that each end
 * in CR LF, and serves the records as views into that one buffer. A missing file gives nullopt and
 * a misshapen one an Error. The pooled reader gives a rejected buffer back to its pool, and the
 * other helpers copy records out or scan them for a race.
 */
#include "store/RecordFile.h"

#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "jvdata/RecordView.h"
#include "jvdata/RaceRecord.h"
#include "store/SpareBuffers.h"
#include "store/WholeFile.h"

namespace zefa {

// A file of zero bytes passes both checks and holds no records.
RecordBytes::RecordBytes(std::string&& bytes, const std::string& file, RecordKind kind) : length_(size_t(recordLength(kind))) {
    if (bytes.size() % length_ != 0)
        throw Error("ファイル[" + displayPath(file) + "]の大きさ(" + std::to_string(bytes.size()) + "バイト)が" +
                    std::to_string(length_) + "バイトのレコードの倍数ではありません。");
    // end is one past each record's last byte: with 100-byte records and 300 bytes it checks bytes
    // 98..99, 198..199 and 298..299, and end / length_ gives the 1-based record number for the
    // message.
    for (size_t end = length_; end <= bytes.size(); end += length_)
        if (bytes.compare(end - 2, 2, "\r\n") != 0)
            throw Error("ファイル[" + displayPath(file) + "]の" + std::to_string(end / length_) + "番目のレコードがCR LFで終わっていません。");
    // The string is moved only after both checks, so a throw leaves the caller's string whole.
    bytes_ = std::move(bytes);
}

std::optional<std::string> firstNonCp932Record(const RecordBytes& records, const std::string& file) {
    const auto bad = firstNonCp932Byte(records.bytes());
    if (!bad) return std::nullopt;
    // The 0-based offset becomes 1-based record and byte numbers: with 100-byte records, offset
    // 250 is record 3, byte 51.
    return "ファイル[" + displayPath(file) + "]の" + std::to_string(*bad / records.recordSize() + 1) + "番目のレコードの" +
           std::to_string(*bad % records.recordSize() + 1) + "バイト目にCP932の文字ではないバイトがあります。";
}

std::optional<RecordBytes> readRecordBytes(const std::string& file, RecordKind kind) {
    auto bytes = readFileIfExistsAt(file);
    if (!bytes) return std::nullopt;
    return RecordBytes(std::move(*bytes), file, kind);
}

std::optional<RecordBytes> readRecordBytes(const std::string& file, RecordKind kind, SpareBuffers& spares) {
    auto bytes = readFileIfExistsAt(file, spares);
    if (!bytes) return std::nullopt;
    try {
        return RecordBytes(std::move(*bytes), file, kind);
    } catch (const Error&) {
        // The constructor threw before moving from *bytes, so the buffer is still whole and can go
        // back to the pool.
        spares.keep(std::move(*bytes));
        throw;
    }
}

std::optional<std::vector<std::string>> readRecords(const std::filesystem::path& file, RecordKind kind) {
    const auto records = readRecordBytes(file, kind);
    if (!records) return std::nullopt;
    std::vector<std::string> copies;
    copies.reserve(records->size());
    for (size_t i = 0; i < records->size(); ++i) copies.emplace_back((*records)[i]);
    return copies;
}

std::optional<std::string> findRaceRecord(const std::filesystem::path& file, RecordKind kind,
                                          std::string_view venueCode, std::string_view raceNumber) {
    const auto records = readRecordBytes(file, kind);
    if (!records) return std::nullopt;
    for (size_t i = 0; i < records->size(); ++i) {
        const std::string_view record = (*records)[i];
        if (fieldOf(record, RaceRecordView::VenueCode) == venueCode && fieldOf(record, RaceRecordView::RaceNumber) == raceNumber)
            return std::string(record);
    }
    return std::nullopt;
}

} // namespace zefa
