/*
 * Checks routeRecord, which takes one feed record, the program folder and the import rules and
 * gives back either a problem text or the destinations the record is stored in, each with its row,
 * its file and the line to write, plus the folders to make. The routes helper turns destinations
 * into "row:path" text so that one table can hold the routing cases. The other tests look at the
 * stored lines, the folders, refused records and the labels that storedRecordLabel makes from a
 * destination.
 */
#include "acquire/ImportRouting.h"
#include "support/ImportRecords.h"

#include <gtest/gtest.h>

namespace zefa {
namespace {

using namespace test;

// The tests only compare paths made relative to this root, so expected paths read like
// "Data/2024年03月05日.jvRA".
const ProgramFolder kHome("/home");

// What a record does, written short: "Row:path relative to the program folder" per destination.
std::vector<std::string> routes(std::string_view record, int fromDay = 20240315, bool withOdds = false) {
    // The rules are the first day as a yyyymmdd number, a year text and whether odds are wanted;
    // with "2009", the table shows local races of 2008 and horses of 2008 getting no archive
    // destination.
    const RoutedRecord routed = routeRecord(record, kHome, {fromDay, "2009", withOdds});
    // A refused record becomes the single entry "problem", so it can never match an empty list,
    // which is what a record routed nowhere gives.
    if (!routed.problem.empty()) return {"problem"};
    std::vector<std::string> out;
    for (const auto& d : routed.destinations)
        out.push_back(std::string(kImportRowNames[size_t(d.row)]) + ":" + std::filesystem::relative(d.file, kHome.root()).string());
    return out;
}

using Routes = std::vector<std::string>;

// One row of the routing table: a note shown on failure, the record, the first day, the odds flag
// and the routes expected, in order.
struct RoutingCase {
    const char* what;
    std::string record;
    int fromDay;
    bool withOdds;
    Routes expected;
};

// Bounds traced in the table: with first day 15 March, races of 5 March are kept and those of 4
// March dropped, yet first day 1 March keeps nothing of 29 February; runner counts 1 to 18 pass,
// while 0 and 19 drop the race; a final runner goes to the day's grid and to its horse's archive,
// while a runner number outside 1 to 18 or a local run reaches only the archive; odds need the
// flag, ignore the window and drop on status '0' or '9'.
TEST(ImportRouting, FollowsTheRoutingTable) {
    const std::string key = raceKeyOf("20240305", "06", 11);
    const RoutingCase cases[] = {
        {"race ten days before the period", raRecord(key), 20240315, false, {"races:Data/2024年03月05日.jvRA"}},
        {"race eleven days before", raRecord(raceKeyOf("20240304", "06", 11)), 20240315, false, {}},
        {"1 March admits nothing of February", raRecord(raceKeyOf("20240229", "06", 11)), 20240301, false, {}},
        {"payout in the window", hrRecord(key), 20240315, false, {"payouts:Data/2024年03月05日.jvHR"}},
        {"payout before it", hrRecord(raceKeyOf("20240229", "06", 1)), 20240301, false, {}},
        {"race of 0 runners", raRecord(key, '7', 0), 20240315, false, {}},
        {"race of 19 runners", raRecord(key, '7', 19), 20240315, false, {}},
        {"race of 18 runners", raRecord(key, '7', 18), 20240315, false, {"races:Data/2024年03月05日.jvRA"}},
        {"race number 0", raRecord(raceKeyOf("20240305", "06", 0)), 20240315, false, {}},
        {"local race", raRecord(raceKeyOf("20240305", "44", 3), 'A'), 20240315, false, {"past_races:SEIR/2024/2024030544.jvSERA"}},
        {"local race of an old year", raRecord(raceKeyOf("20080305", "44", 3), 'A'), 20240315, false, {}},
        {"final runner", seRecord(key, 3, "2019100100"), 20240315, false,
         {"runners:Data/2024年03月05日中山.jvSEr", "past_runs:SEI/2019/2019100100.jvSEI"}},
        {"runner number 0", seRecord(key, 0, "2019100100"), 20240315, false, {"past_runs:SEI/2019/2019100100.jvSEI"}},
        {"runner number 19", seRecord(key, 19, "2019100100"), 20240315, false, {"past_runs:SEI/2019/2019100100.jvSEI"}},
        {"runner number 18", seRecord(key, 18, "2019100100", '2'), 20240315, false, {"runners:Data/2024年03月05日中山.jvSEr"}},
        {"run outside the window", seRecord(raceKeyOf("20231105", "06", 1), 3, "2019100100"), 20240315, false,
         {"past_runs:SEI/2019/2019100100.jvSEI"}},
        {"local run", seRecord(raceKeyOf("20240305", "44", 1), 3, "2019100100", 'A'), 20240315, false,
         {"past_runs:SEI/2019/2019100100.jvSEI"}},
        {"old horse", seRecord(key, 3, "2008100100"), 20240315, false, {"runners:Data/2024年03月05日中山.jvSEr"}},
        {"odds without CheckBox1", oddsRecord(RecordKind::O1, key), 20240315, false, {}},
        {"odds with CheckBox1", oddsRecord(RecordKind::O6, key), 20240315, true, {"odds:Data/2024年03月05日.jvO6"}},
        {"odds of any date", oddsRecord(RecordKind::O2, raceKeyOf("20200105", "06", 1)), 20240315, true, {"odds:Data/2020年01月05日.jvO2"}},
        {"odds withdrawn", oddsRecord(RecordKind::O1, key, '0'), 20240315, true, {}},
        {"odds of a cancelled race", oddsRecord(RecordKind::O3, key, '9'), 20240315, true, {}},
        {"horse master", masterRecord(RecordKind::UM, "2019100100"), 20240315, false, {"horse_masters:UMA/2019/2019100100.jvUMA"}},
        {"jockey master", masterRecord(RecordKind::KS, "01088"), 20240315, false, {"jockey_masters:KSCH/010Kish.jvKS"}},
        {"trainer master", masterRecord(RecordKind::CH, "01123"), 20240315, false, {"trainer_masters:KSCH/011Chok.jvCH"}},
        {"post-time change", "TC" + std::string(41, '0') + "\r\n", 20240315, false, {}},
        {"unknown record id", "ZZ123\r\n", 20240315, false, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(routes(c.record, c.fromDay, c.withOdds), c.expected) << c.what;
}

// The grid copy of a runner and the horse master keep their first eleven bytes as read, while the
// archive copy has the nine bytes after the record id zeroed and is 553 bytes long.
TEST(ImportRouting, NormalisesEveryLineButTheRunnerGridsAndMasters) {
    const RoutedRecord runner = routeRecord(seRecord(raceKeyOf("20240305", "06", 1), 3, "2019100100"), kHome, {20240315, "2009", false});
    ASSERT_EQ(runner.destinations.size(), 2u);
    EXPECT_EQ(runner.destinations[0].line.substr(0, 11), "SE720240101");
    EXPECT_EQ(runner.destinations[1].line.substr(0, 11), "SE000000000");
    EXPECT_EQ(runner.destinations[1].line.size(), 553u);
    const RoutedRecord horse = routeRecord(masterRecord(RecordKind::UM, "2019100100"), kHome, {});
    EXPECT_EQ(horse.destinations.at(0).line.substr(0, 11), "UM120240101");
}

// Kind '2' gives this runner no archive line, yet the horse's year folder under SEI is still
// listed to be made.
TEST(ImportRouting, MakesTheHorsesYearFolderWhateverTheKind) {
    const RoutedRecord routed = routeRecord(seRecord(raceKeyOf("20240305", "06", 1), 3, "2019100100", '2'), kHome, {20240315, "2009", false});
    EXPECT_EQ(routed.folders, std::vector<std::filesystem::path>{kHome.sei() / "2019"});
}

// Each bad record is a good one with a single byte cut, added or changed; every one must give a
// problem text and no destination.
TEST(ImportRouting, RefusesMalformedRecordsWithAReason) {
    const std::string key = raceKeyOf("20240305", "06", 1);
    const auto cut = [](std::string record) { return record.erase(40, 1); };
    std::string notCp932 = raRecord(key);
    // 0x81 opens a two-byte CP932 character, and LF cannot be its second byte.
    notCp932[100] = '\x81';
    notCp932[101] = '\x0a';
    std::string carriageReturn = raRecord(key);
    carriageReturn[203] = '\r';
    std::string lone0x80 = hrRecord(key);
    lone0x80[600] = '\x80';
    std::string badDate = seRecord(key, 1, "2019100100");
    badDate[14] = 'x';
    std::string badHorse = seRecord(key, 1, "2019100100");
    badHorse[28] = '-';
    std::string badId = seRecord(key, 1, "2019100100");
    // Offset 35 lies inside the ten-byte registration number that starts at offset 30, which also
    // names the horse's archive file.
    badId[35] = '/';
    const std::pair<const char*, std::string> cases[] = {
        {"short", cut(raRecord(key))},
        {"long", hrRecord(key).insert(30, " ")},
        {"not CP932", notCp932},
        {"a CR among plain bytes", carriageReturn},
        {"a byte CP932 has no character for", lone0x80},
        {"date not digits", badDate},
        {"race number 13", hrRecord(raceKeyOf("20240305", "06", 13))},
        {"horse number not digits", badHorse},
        {"registration number that would make a path", badId},
        {"master code not letters or digits", masterRecord(RecordKind::KS, "01/..")},
    };
    for (const auto& [what, record] : cases) {
        const RoutedRecord routed = routeRecord(record, kHome, {20240315, "2009", true});
        EXPECT_FALSE(routed.problem.empty()) << what;
        EXPECT_TRUE(routed.destinations.empty()) << what;
    }
}

TEST(ImportRouting, LabelsWhatWasStored) {
    const std::string key = raceKeyOf("20240305", "06", 11);
    const auto label = [&](const std::string& record, bool odds = false) {
        // back() is the last destination: for a runner that is its archive line, so the label
        // takes the 過去走 form, while front() gives the grid form.
        return storedRecordLabel(routeRecord(record, kHome, {20240315, "2009", odds}).destinations.back());
    };
    EXPECT_EQ(label(raRecord(key)), "開催:2024年03月05日中山11R");
    EXPECT_EQ(storedRecordLabel(routeRecord(seRecord(key, 3, "2019100100"), kHome, {20240315, "2009", false}).destinations.front()),
              "馬毎:中山11R/③テスト" + std::string(30, ' '));
    EXPECT_EQ(label(seRecord(key, 3, "2019100100")), "過去走:2024/03/05中山11R/③テスト" + std::string(30, ' '));
    EXPECT_EQ(label(hrRecord(key)), "払戻:2024年03月05日中山11R");
    EXPECT_EQ(label(oddsRecord(RecordKind::O5, key), true), "3連複確定ｵｯｽﾞ:11R/2024年03月05日.jvO5");
}

} // namespace
} // namespace zefa
