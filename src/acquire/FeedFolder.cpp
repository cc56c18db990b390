/*
 * Serves the recorded feed folder from the filesystem: it lists the files whose names begin with a
 * timestamp in sorted order, splits one feed file into CRLF-ended records, and finds the course
 * picture in effect for a key. Failures become JV result codes rather than exceptions, so callers
 * can hand them on as a JvLink would.
 */
#include "acquire/FeedFolder.h"

#include "acquire/JvCodes.h"
#include "jvdata/DateTime.h"
#include "jvdata/Error.h"
#include "store/WholeFile.h"

#include <algorithm>
#include <tuple>

namespace zefa {
namespace {

constexpr std::string_view kRecordEnd = "\r\n";
constexpr std::string_view kPictureExtension = ".gif";
constexpr std::string_view kExplanationExtension = ".txt";

// The regular files of a folder; empty when it is missing, nullopt when it cannot be listed.
std::optional<std::vector<std::filesystem::path>> regularFiles(const std::filesystem::path& folder) {
    // The error_code overloads turn filesystem failures into nullopt instead of exceptions.
    std::error_code error;
    if (!std::filesystem::exists(folder, error)) {
        if (error) return std::nullopt;
        return std::vector<std::filesystem::path>{};
    }
    std::vector<std::filesystem::path> files;
    // Listing stops at the first error, and any error makes the whole listing nullopt.
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file(error)) files.push_back(entry->path());
    }
    if (error) return std::nullopt;
    return files;
}

} // namespace

bool isDigits(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::optional<std::vector<FeedFile>> timestampedFiles(const std::filesystem::path& folder) {
    const auto files = regularFiles(folder);
    if (!files) return std::nullopt;
    std::vector<FeedFile> stamped;
    for (const auto& path : *files) {
        // Names shorter than the timestamp length, or whose prefix does not parse as a date, are
        // left out.
        const std::string timestamp = path.filename().string().substr(0, kFeedTimestampLength);
        if (timestamp.size() == kFeedTimestampLength && parseDateTime(timestamp)) stamped.push_back({timestamp, path});
    }
    // Equal timestamps are ordered by path, so the order stays the same from one listing to the
    // next.
    std::sort(stamped.begin(), stamped.end(), [](const FeedFile& a, const FeedFile& b) {
        return std::tie(a.timestamp, a.path) < std::tie(b.timestamp, b.path);
    });
    return stamped;
}

FeedRecords readFeedRecords(const std::filesystem::path& path) {
    std::optional<std::string> bytes;
    try {
        // A read error maps to kDownloadFailed, a missing file to kFileNotFound and an empty file
        // to kBadFileSize.
        bytes = readFileIfExists(path);
    } catch (const Error&) {
        return {jv::kDownloadFailed, {}};
    }
    if (!bytes) return {jv::kFileNotFound, {}};
    if (bytes->empty()) return {jv::kBadFileSize, {}};

    // CP932 trail bytes are never CR or LF, so the first of them must begin the record's end: the
    // record runs to the first LF, which a CR must precede, and holds no other CR.
    FeedRecords out;
    const std::string_view text = *bytes;
    for (size_t start = 0; start < text.size();) {
        const size_t lineFeed = text.find('\n', start);
        // Any bad record rejects the whole file with no partial records: "AB\r\nCD" fails on "CD",
        // which has no LF, and a file starting with "\n" fails because the LF lies before start
        // plus two.
        if (lineFeed == std::string_view::npos || lineFeed < start + kRecordEnd.size() || text[lineFeed - 1] != '\r' ||
            text.substr(start, lineFeed - 1 - start).find('\r') != std::string_view::npos)
            return {jv::kBadFileContent, {}};
        // Each record keeps its own CRLF.
        out.records.emplace_back(text.substr(start, lineFeed + 1 - start));
        start = lineFeed + 1;
    }
    return out;
}

JvCourseResult findCoursePicture(const std::filesystem::path& picturesFolder, std::string_view key) {
    const auto files = regularFiles(picturesFolder);
    if (!files) return {jv::kInternalError, {}, {}};

    // The key is split into its date prefix and the course part after it.
    const std::string_view course = key.substr(kKeyDateLength);
    const std::string_view date = key.substr(0, kKeyDateLength);
    std::optional<std::filesystem::path> best;
    for (const auto& path : *files) {
        const std::string name = path.stem().string();
        if (path.extension() != kPictureExtension || name.size() != kCourseKeyLength || !isDigits(name)) continue;
        const std::string_view since = std::string_view(name).substr(0, kKeyDateLength);
        // Dates are equal-length digit strings, so string order is date order: with pictures from
        // 20200101 and 20230101 and a key date of 20220101, the 20200101 picture is chosen.
        if (name.substr(kKeyDateLength) != course || since > date) continue;
        if (!best || since > best->stem().string().substr(0, kKeyDateLength)) best = path;
    }
    if (!best) return {jv::kNoData, {}, {}};

    std::filesystem::path explanationFile = *best;
    explanationFile.replace_extension(kExplanationExtension);
    try {
        // A picture without an explanation file is served with empty text.
        return {jv::kOk, best->string(), readFileIfExists(explanationFile).value_or("")};
    } catch (const Error&) {
        return {jv::kDownloadFailed, {}, {}};
    }
}

} // namespace zefa
