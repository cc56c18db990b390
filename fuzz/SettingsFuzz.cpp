// The settings reader: the input is the settings file; every setting of the table is read with
// its type, and one write keeps the rest of the file readable.
#include "FuzzSupport.h"

#include "app/SettingsFile.h"
#include "jvdata/Clock.h"
#include "jvdata/Error.h"
#include "store/IniText.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    static const FixedClock clock(DateTime{2024, 1, 6, 10, 0, 0});
    static SettingsFile settings(fuzz::scratchFolder() / "zefa.ini", fuzz::scratchFolder(), clock);
    const std::string_view text = fuzz::bytesOf(data, size);
    fuzz::lay(settings.file(), text);
    for (const SettingRow& row : settingsTable())
        for (int number = row.numbered == 0 ? 0 : 1; number <= row.numbered; ++number) {
            try {
                if (row.type == SettingType::String) (void)settings.readString(row.setting, number);
                else (void)settings.readInt(row.setting, number);
            } catch (const Error&) {
            }
        }
    IniText ini{std::string(text)};
    ini.setValue("locate", "top", "10");
    if (IniText(ini.text()).value("locate", "top") != "10") __builtin_trap();
    return 0;
}
