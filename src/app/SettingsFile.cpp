/*
 * Reads and writes the program's INI settings file through typed accessors keyed by Setting, with
 * defaults that may come from the program folder or the clock. The parsed file is cached with its
 * file stamp and parsed again only when the bytes change. A SteadyReads guard freezes the cache
 * after the first look, so one command sees one state of the file. Every write loads the current
 * file, sets values, saves the whole file and drops the cache. Stored texts are CP932, and strings
 * are converted to and from UTF-8 at the edges.
 */
#include "app/SettingsFile.h"

#include "jvdata/Clock.h"
#include "jvdata/Cp932.h"
#include "jvdata/Error.h"
#include "store/IniText.h"
#include "store/WholeFile.h"

#include <algorithm>
#include <cassert>
#include <charconv>
#include <vector>

namespace zefa {
namespace {

constexpr char kQuote = '"';
constexpr char kOpeningBracket = '\xA2'; // "｢" in CP932
constexpr char kClosingBracket = '\xA3'; // "｣" in CP932

} // namespace

std::optional<int> parseSettingInt(std::string_view text) {
    // Leading and trailing spaces and tabs are cut, and an all-blank text is no number.
    const size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) return std::nullopt;
    text = text.substr(first, text.find_last_not_of(" \t") - first + 1);
    // from_chars takes no leading '+', so it is dropped here; for example, " +42 " gives 42.
    if (text.front() == '+') text.remove_prefix(1);
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Trailing text or a value outside int gives nullopt: both "12a" and "99999999999" fail.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

std::string unquotedSetting(std::string_view value) {
    const auto between = [&](char opening, char closing) {
        return value.size() >= 2 && value.front() == opening && value.back() == closing;
    };
    // Strips one pair of matching quotes or CP932 corner brackets; a text of one character is kept
    // as it is.
    if (between(kQuote, kQuote) || between(kOpeningBracket, kClosingBracket)) return std::string(value.substr(1, value.size() - 2));
    return std::string(value);
}

SettingsFile::SettingsFile(std::filesystem::path file, std::filesystem::path programFolder, const Clock& clock)
    : file_(std::move(file)), programFolder_(std::move(programFolder)), clock_(clock) {}

std::string SettingsFile::keyOf(const SettingRow& row, int number) {
    // An unnumbered setting takes number 0, and a numbered one a nonzero number no greater than
    // its count; key "Foo" with number 3 gives "Foo3".
    assert((row.numbered == 0) == (number == 0) && number <= row.numbered);
    return number == 0 ? std::string(row.key) : std::string(row.key) + std::to_string(number);
}

std::string SettingsFile::defaultText(const SettingRow& row) const {
    switch (row.source) {
    case DefaultSource::Text: return std::string(row.defaultText);
    case DefaultSource::ProgramFolder: return programFolder_.string();
    case DefaultSource::PredictedOddsFolder: return (programFolder_ / "ylzh").string();
    // The default is 365 days before now, written as yyyymm.
    case DefaultSource::MonthAYearAgo: return formatDateTime(addDays(clock_.now(), -365), "yyyymm");
    }
    return {};
}

SettingsFile::SteadyReads::SteadyReads(const SettingsFile& settings) : settings_(settings) {
    // Only the outermost guard clears the flag, so nested guards keep the view of the outer one.
    if (settings_.steadyReads_++ == 0) settings_.lookedAtSteady_ = false;
}

SettingsFile::SteadyReads::~SteadyReads() { --settings_.steadyReads_; }

const IniText& SettingsFile::load() const {
    // Inside a guard, after the first look, the cached parse is returned without checking the file
    // again.
    if (steadyReads_ > 0 && lookedAtSteady_ && parsed_) return parsed_->ini;
    const FileStamp stamp = fileStamp(file_);
    // The stamp decides whether to read; when the bytes are unchanged, the old parse is kept and
    // only its stamp is refreshed.
    if (!parsed_ || !parsed_->stamp.sameFileAs(stamp)) {
        auto bytes = readFileIfExists(file_);
        // A missing file reads as empty text, so every key falls back to its default.
        std::string text = bytes ? std::move(*bytes) : std::string();
        if (parsed_ && parsed_->text == text) {
            parsed_->stamp = stamp;
        } else {
            IniText ini(text);
            parsed_.emplace(Parsed{stamp, std::move(text), std::move(ini)});
        }
    }
    // Records whether this look happened under a guard, so later guarded reads can skip the stamp
    // check.
    lookedAtSteady_ = steadyReads_ > 0;
    return parsed_->ini;
}

const IniText& SettingsFile::loadToWrite() const {
    lookedAtSteady_ = false; // a write changes the file as it is now, whatever the reads keep to
    return load();
}

int SettingsFile::readInt(Setting setting, int number) const {
    const SettingRow& row = settingRow(setting);
    assert(row.type != SettingType::String);
    const auto stored = load().value(row.section, keyOf(row, number));
    const auto value = stored ? parseSettingInt(*stored) : std::nullopt;
    const SettingRange range = settingRange(setting);
    // An absent or unparsable value takes the parsed default, or 0 when the default does not
    // parse, and the result is clamped to the range; for example, a stored "abc" with default "5"
    // gives 5 when 5 lies in the range.
    return std::clamp(value ? *value : parseSettingInt(defaultText(row)).value_or(0), range.lowest, range.highest);
}

bool SettingsFile::readBool(Setting setting, int number) const { return readInt(setting, number) != 0; }

std::string SettingsFile::readString(Setting setting, int number) const {
    auto stored = storedString(setting, number);
    return stored ? std::move(*stored) : defaultText(settingRow(setting));
}

std::optional<std::string> SettingsFile::storedString(Setting setting, int number) const {
    const SettingRow& row = settingRow(setting);
    assert(row.type == SettingType::String);
    const std::string key = keyOf(row, number);
    const auto stored = load().value(row.section, key);
    if (!stored) return std::nullopt;
    // Strings name folders and times: a wrong byte is reported rather than shown as a mark.
    const std::string value = unquotedSetting(*stored);
    // The byte offset is counted from 0, and the message counts it from 1.
    if (const auto bad = firstNonCp932Byte(value))
        throw Error("設定ファイル[" + displayPath(file_) + "]の[" + std::string(row.section) + "] " + key +
                    "が読めません：CP932の文字ではないバイトがあります（" + std::to_string(*bad + 1) + "バイト目）");
    return toUtf8(value);
}

void SettingsFile::write(Setting setting, int number, std::string_view cp932Value) {
    const SettingRow& row = settingRow(setting);
    // Copied into a local value, so the cached parse is never edited in place.
    IniText ini = loadToWrite();
    ini.setValue(row.section, keyOf(row, number), cp932Value);
    saveFileWhole(file_, ini.text());
    parsed_.reset(); // the next read takes the file as saved
}

void SettingsFile::writeInt(Setting setting, int value, int number) { write(setting, number, std::to_string(value)); }

void SettingsFile::writeInts(std::initializer_list<std::pair<Setting, int>> values) {
    std::vector<SettingText> texts;
    // Number 0 limits this call to unnumbered settings.
    for (const auto& [setting, value] : values) texts.push_back({setting, 0, std::to_string(value)});
    writeTexts(texts);
}

void SettingsFile::writeTexts(std::span<const SettingText> values) {
    // All values go through one load and one save, so several settings change with a single write
    // of the file.
    IniText ini = loadToWrite();
    for (const SettingText& value : values) {
        const SettingRow& row = settingRow(value.setting);
        // The texts arrive as UTF-8 and are stored as CP932.
        ini.setValue(row.section, keyOf(row, value.number), toCp932(value.text));
    }
    saveFileWhole(file_, ini.text());
    parsed_.reset();
}

// A bool is stored as "1" or "0", and readBool takes any nonzero value as true.
void SettingsFile::writeBool(Setting setting, bool value, int number) { write(setting, number, value ? "1" : "0"); }

void SettingsFile::writeString(Setting setting, std::string_view value, int number) { write(setting, number, toCp932(value)); }

} // namespace zefa
