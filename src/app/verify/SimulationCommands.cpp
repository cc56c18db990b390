/*
 * Backs the simulation window. It lists the CSV files of the session's CSV folder, and reads one
 * by name into a SimulationFile, telling the user when it is empty or has unreadable lines. It
 * also reads and writes the "KenshoPeriod" setting in years and turns it into the first and last
 * dates of a period that ends today.
 */
#include "app/verify/SimulationCommands.h"

#include "app/Session.h"
#include "app/UserPort.h"
#include "jvdata/Clock.h"
#include "store/WholeFile.h"
#include "verify/SimulationFilters.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace zefa {
namespace {

constexpr std::string_view kCsvExtension = ".csv";
constexpr std::string_view kEmptyFile = "CSVファイルにデータがありません。";

// The extension check ignores case, so "a.CSV" counts; an error while checking the type counts as
// not a regular file.
bool isCsvFile(const std::filesystem::directory_entry& entry) {
    std::error_code error;
    if (!entry.is_regular_file(error)) return false;
    std::string extension = entry.path().extension().string();
    std::transform(extension.begin(), extension.end(), extension.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return extension == kCsvExtension;
}

// A name from the list, or typed on a command line, never leaves the CSV folder.
bool isPlainName(std::string_view name) {
    return !name.empty() && name != "." && name != ".." && name.find('/') == std::string_view::npos &&
           name.find('\\') == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

} // namespace

std::vector<std::string> makeDataListBtnClick(const Session& session) {
    std::vector<std::string> names;
    std::error_code error;
    // Listing stops quietly at the first error and keeps the names read so far; a missing folder
    // gives an empty list.
    for (std::filesystem::directory_iterator it(session.folder.csv(), error), end; !error && it != end; it.increment(error))
        if (isCsvFile(*it)) names.push_back(it->path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}

std::optional<SimulationFile> csvReadBtnClick(Session& session, std::string_view name) {
    std::optional<std::string> bytes;
    // A name that is not plain and a file that does not exist both get the same beep and message.
    if (isPlainName(name)) bytes = readFileIfExists(session.folder.csv() / (std::string(name) + std::string(kCsvExtension)));
    if (!bytes) {
        session.port.beep();
        session.port.information(kCsvFileMissing);
        return std::nullopt;
    }
    SimulationFile file = readSimulationFile(*bytes);
    // An empty file is reported alone; the unreadable-line count is reported only when some lines
    // were read. Either way the file is returned.
    if (file.lines.empty())
        session.port.information(kEmptyFile);
    else if (file.unreadableLines > 0)
        session.port.information(unreadableLinesMessage(file.unreadableLines));
    return file;
}

std::string unreadableLinesMessage(int lines) {
    return "読み込めない行が" + std::to_string(lines) + "行ありました。これらの行は集計に含めません。";
}

int kenshoPeriod(const Session& session) {
    // A stored value outside the bounds is clamped, not refused, and it is clamped as long long
    // before it narrows to int.
    return int(std::clamp<long long>(session.settings.readInt(Setting::KenshoPeriod), kPeriodYearBounds.lowest,
                                     kPeriodYearBounds.highest));
}

void spinEdit1Change(Session& session, int years) { session.settings.writeInt(Setting::KenshoPeriod, years); }

std::string periodFirstDate(const Session& session, int years) {
    // Counts back kDaysPerPeriodYear days per year from today, so 2 years goes back twice that
    // many days.
    return formatDateTime(addDays(session.clock.now(), -kDaysPerPeriodYear * years), "yyyymmdd");
}

std::string periodLastDate(const Session& session) { return formatDateTime(session.clock.now(), "yyyymmdd"); }

} // namespace zefa
