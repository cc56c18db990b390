// The user bet-rule lines: the input is a rule file (as "userkaimeset.dat" or a snapshot in the
// User folder). It is loaded as the table, shown in the editor's grid, each row taken back into the
// editor and recorded again, and looked up for races of every venue and pattern.
#include "FuzzSupport.h"

#include "app/ScriptedUserPort.h"
#include "app/UserRuleEditor.h"
#include "app/UserRuleFiles.h"
#include "bets/UserRuleGrid.h"
#include "bets/UserRules.h"
#include "jvdata/Error.h"
#include "store/TextLines.h"
#include "support/RecordBuilder.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zefa;
    const auto folder = fuzz::scratchFolder();
    fuzz::lay(folder / "User" / "snapshot.dat", fuzz::bytesOf(data, size));
    ScriptedUserPort port;
    std::vector<std::string> rules;
    try {
        loadRuleFile(rules, folder / "User", "snapshot.dat", folder / "userkaimeset.dat", port);
    } catch (const Error&) {
        return 0;
    }
    for (const RuleGridRow& row : ruleGridRows(rules)) {
        std::vector<std::string> copy = rules;
        try {
            recordUserRule(copy, ruleInputOfRow(row), folder / "userkaimeset.dat", port);
        } catch (const Error&) {
        }
    }
    static const char* keys[] = {"2024010606010111", "2024010610020312", "2024010630010101"};
    for (const char* key : keys)
        for (const char* pattern : {"aa", "ab", "cc", "  "}) {
            const std::string race = test::LineBuilder(RecordKind::RA).raceKey(key).put(706, "11").put(882, "16").record();
            (void)findUserRule(rules, race, pattern);
        }
    return 0;
}
