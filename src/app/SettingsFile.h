#pragma once

#include "app/SettingsTable.h"
#include "store/FileStamp.h"
#include "store/IniText.h"

#include <filesystem>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>

namespace zefa {

class Clock;

// One setting with its new value as text (UTF-8), for writing several with one save.
struct SettingText {
    Setting setting;
    int number = 0;
    std::string text;
};

// The program's settings file: a Windows-style ini file of CP932 text with CR LF lines.
// It stays the one source of truth that another program may edit meanwhile: every read looks at
// the file's stamp and parses it again when it has changed, and every write saves the file at once.
// Strings are UTF-8 on this side; a missing key, or a number that is not a number, reads as
// the default of the master table.
class SettingsFile {
public:
    SettingsFile(std::filesystem::path file, std::filesystem::path programFolder, const Clock& clock);

    int readInt(Setting setting, int number = 0) const;
    bool readBool(Setting setting, int number = 0) const;
    std::string readString(Setting setting, int number = 0) const;
    // The string as stored, without falling back on the default.
    std::optional<std::string> storedString(Setting setting, int number = 0) const;

    void writeInt(Setting setting, int value, int number = 0);
    void writeBool(Setting setting, bool value, int number = 0);
    void writeString(Setting setting, std::string_view value, int number = 0);
    // Several unnumbered numbers written with one save of the file.
    void writeInts(std::initializer_list<std::pair<Setting, int>> values);
    // Any settings written with one save of the file.
    void writeTexts(std::span<const SettingText> values);

    const std::filesystem::path& file() const { return file_; }

    // While one lives, reads look at the file once, at the first read, and then keep to what they
    // found: one user action (a day load, a race shown) works with one consistent set of settings,
    // without looking at the file for each of its hundreds of reads. Writes still go through at once
    // and are read back.
    class SteadyReads {
    public:
        explicit SteadyReads(const SettingsFile& settings);
        ~SteadyReads();
        SteadyReads(const SteadyReads&) = delete;
        SteadyReads& operator=(const SteadyReads&) = delete;

    private:
        const SettingsFile& settings_;
    };

    // The default of a setting as text (some depend on the program folder or today).
    std::string defaultText(const SettingRow& row) const;

private:
    // `number` picks one of a numbered family of keys, such as Keshi1 … Keshi5.
    static std::string keyOf(const SettingRow& row, int number);
    // The file as it is now: the parse kept from before while the file is unchanged.
    const IniText& load() const;
    // The file as it is now, even while reads keep to what they found.
    const IniText& loadToWrite() const;
    void write(Setting setting, int number, std::string_view cp932Value);

    struct Parsed {
        FileStamp stamp;
        std::string text;
        IniText ini;
    };

    std::filesystem::path file_;
    std::filesystem::path programFolder_;
    const Clock& clock_;
    mutable std::optional<Parsed> parsed_;
    mutable int steadyReads_ = 0;      // SteadyReads alive
    mutable bool lookedAtSteady_ = false; // the file was looked at since the first of them began
};

// Decimal text with an optional sign, surrounded by blanks at most; nullopt for anything else.
std::optional<int> parseSettingInt(std::string_view text);

// A string setting as read: "" and "｢｣" read as empty; a longer value between double quotes,
// or between the half-width brackets, loses its first and last character. CP932 bytes.
std::string unquotedSetting(std::string_view cp932);

} // namespace zefa
