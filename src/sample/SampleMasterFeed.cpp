/*
 * Joins the given master records in order, with nothing between them, and saves them whole as one
 * file named by the stamp in the feed's DIFN folder.
 */
#include "sample/SampleMasterFeed.h"

#include "store/WholeFile.h"

namespace zefa {
namespace {

constexpr std::string_view kMasterSpec = "DIFN";
constexpr std::string_view kStampPattern = "yyyymmddhhnnss";

} // namespace

void writeMasterFeedFile(const std::filesystem::path& feed, const DateTime& stamp, const std::vector<std::string>& records) {
    const std::filesystem::path folder = feed / kMasterSpec;
    std::filesystem::create_directories(folder);
    std::string bytes;
    // An empty list gives an empty file.
    for (const std::string& record : records) bytes += record;
    saveFileWhole(folder / (formatDateTime(stamp, kStampPattern) + "-masters.jvd"), bytes);
}

} // namespace zefa
