/*
 * Tests the voting-file command of the bets page. votingLines turns a bet list and a race record
 * into one CSV line per bet that can be voted, and votingFileName names the day's file from the
 * record's date digits. tohyoCSVBtnClick then asks the user, writes those lines into the plug-in's
 * kaime folder and starts the plug-in through the user port. The fixture loads one race with
 * generated, staked bets, so each test runs the command once and reads back the scripted port's
 * events and the written file. The refusal cases check that each missing input gives one beep, one
 * message and an empty kaime folder.
 */
#include "app/BetCommands.h"
#include "app/CommandBoundary.h"
#include "app/VotingFile.h"
#include "bets/BetListOps.h"
#include "bets/BetTestRace.h"
#include "support/StartupFixture.h"

#include <gtest/gtest.h>

#include <functional>

namespace zefa {
namespace {

using Kind = ScriptedUserPort::Kind;

// The slot the fixture fills and selects; the refusal loop restores the race record of this same
// slot after each case.
constexpr int kSlot = 4;
// 2006-05-07, venue 05, meeting 3, day 4, race 11.
constexpr std::string_view kRaceKey = "2006050705030411";

// An RA record with only its key set. The expected lines show the date, venue and race number
// taken from it: kRaceKey gives 20060507, 05 and 11.
std::string raceRecord(std::string_view key) { return test::LineBuilder(RecordKind::RA).raceKey(key).record(); }

// A list of the type with one bet per combination text, odds 10.0, and the given stake cells.
BetList bets(BetType type, const std::vector<std::pair<std::string, std::string>>& combosAndStakes) {
    // emptyBetList gives the header row plus one empty row, and pop_back drops that row so the
    // bets start at row 1.
    BetList list = emptyBetList(type);
    list.rows.pop_back();
    for (size_t i = 0; i < combosAndStakes.size(); ++i) {
        // Each row is sized to the type's column count so that every betColumn index below is
        // inside the row.
        BetRow& row = list.rows.emplace_back(size_t(list.columnCount()));
        row[size_t(betColumn(type, BetColumn::Number))] = std::to_string(i + 1);
        row[size_t(betColumn(type, BetColumn::Combination))] = combosAndStakes[i].first;
        // Odds must be present for a row to be voted (see the blank-odds row in the next test but
        // one).
        row[size_t(betColumn(type, BetColumn::Odds))] = "   10.0";
        // The stake cell is stored as given; an empty text leaves the row without a stake.
        row[size_t(betColumn(type, BetColumn::Stake))] = combosAndStakes[i].second;
    }
    return list;
}

// One expected voting line: the bet type, the combination cell as the grid shows it, the race key
// and the whole line.
struct LineCase {
    BetType type;
    std::string combo;
    std::string_view key;
    std::string line;
};

// The cases show horse numbers written as two zero-padded digits and bracket numbers as one digit,
// joined by '-'. The race number comes from the key's last two digits: ...0409 gives 09 and
// ...0612 gives 12.
TEST(VotingLines, OneLinePerBetWithTheRaceAndThePlugInsWriting) {
    const LineCase cases[] = {
        {BetType::Win, " 3", kRaceKey, "20060507,05,11,TAN,NORMAL,500,03,"},
        {BetType::Place, "12", kRaceKey, "20060507,05,11,FUKU,NORMAL,500,12,"},
        {BetType::BracketQuinella, " 3- 5", kRaceKey, "20060507,05,11,WAKU,NORMAL,500,3-5,"},
        {BetType::BracketQuinella, " 8- 8", kRaceKey, "20060507,05,11,WAKU,NORMAL,500,8-8,"},
        {BetType::Quinella, " 3-12", kRaceKey, "20060507,05,11,UMAFUKU,NORMAL,500,03-12,"},
        {BetType::Wide, " 3-12", "2006050705030409", "20060507,05,09,WIDE,NORMAL,500,03-12,"},
        {BetType::Exacta, "12- 3", kRaceKey, "20060507,05,11,UMATAN,NORMAL,500,12-03,"},
        {BetType::Trio, " 1- 7-15", kRaceKey, "20060507,05,11,SANFUKU,NORMAL,500,01-07-15,"},
        {BetType::Trifecta, "15- 1- 7", "2024122810050612", "20241228,10,12,SANTAN,NORMAL,500,15-01-07,"},
    };
    for (const LineCase& c : cases) {
        // The stake cell is right-aligned in six characters.
        EXPECT_EQ(votingLines(bets(c.type, {{c.combo, "   500"}}), c.type, raceRecord(c.key)),
                  std::vector<std::string>{c.line})
            << c.combo;
    }
}

// Row 1 is kept. Row 2 is struck, row 3 has no stake and row 4 gets blank odds below, so all three
// are left out.
TEST(VotingLines, StruckRowsAndRowsWithoutStakeOrOddsAreLeftOut) {
    BetList list = bets(BetType::Quinella, {{" 1- 3", "   500"}, {" 3- 5", "   500"}, {" 3-12", ""}, {" 3-14", "   200"}});
    // Cell rows count from 1 for data, so row 2 is the second bet, " 3- 5".
    list.cell(2, BetColumn::Strike) = std::string(kStrikeMark);
    list.cell(4, BetColumn::Odds) = "  ";
    EXPECT_EQ(votingLines(list, BetType::Quinella, raceRecord(kRaceKey)),
              std::vector<std::string>{"20060507,05,11,UMAFUKU,NORMAL,500,01-03,"});
}

// The odds are 5.0, 30.0 and 12.0, so the descending sort gives 30.0, 12.0, 5.0, that is 1-2-4,
// 1-2-5, 1-2-3. The lines follow that row order, not the combination order.
TEST(VotingLines, ASortedListIsWrittenInItsShownOrder) {
    BetList list = test::listWithOdds(BetType::Trio, {5.0, 30.0, 12.0}); // " 1- 2- 3", " 1- 2- 4", " 1- 2- 5"
    for (int row = 1; row <= list.dataRows(); ++row) list.cell(row, BetColumn::Stake) = "   100";
    sortBetList(list, betColumn(BetType::Trio, BetColumn::Odds)); // first press: longest odds first
    EXPECT_EQ(votingLines(list, BetType::Trio, raceRecord(kRaceKey)),
              (std::vector<std::string>{"20060507,05,11,SANFUKU,NORMAL,100,01-02-04,",
                                        "20060507,05,11,SANFUKU,NORMAL,100,01-02-05,",
                                        "20060507,05,11,SANFUKU,NORMAL,100,01-02-03,"}));
}

// The name is the yymmdd part of the record's eight-digit date, so 20060507 gives 060507.csv. Any
// non-digit in the date gives no name.
TEST(VotingLines, TheFileIsNamedAfterTheRaceDay) {
    EXPECT_EQ(votingFileName(raceRecord(kRaceKey)), "060507.csv");
    // Only digits make the name: a record's bytes never make a path of their own.
    for (const std::string_view date : {"20/6/../", "../../..", "2006050/", "2006 507", "２００６"})
        EXPECT_EQ(votingFileName(raceRecord(std::string(date) + "05030411")), std::nullopt) << date;
    EXPECT_EQ(votingFileName(""), std::nullopt); // no record: no crash
}

// A loaded day with race 11 on show: axis 3 with partners 1 and 12, 3000 yen split equally; the
// plug-in installed in "plugin" with its kaime folder.
class VotingFileTest : public ::testing::Test, protected test::StartupFixture {
protected:
    // Twelve runners with axis 3 and partners 1 and 12, and a race record that carries the key and
    // 12 registered runners.
    void SetUp() override {
        test::BetTestRace race(12);
        race.axes({3}).partners({1, 12});
        race.records.race = test::LineBuilder(RecordKind::RA)
                                .raceKey(kRaceKey)
                                .put(RaRecord::RegisteredRunners.position, "12")
                                .record();
        Session& s = session();
        s.selectedDay = "2006年05月07日";
        // Every slot gets a blank name so the slot index is valid; this slot's name is the one the
        // confirmation message shows.
        s.raceList.assign(kRaceSlots, "");
        s.raceList[kSlot] = "東京11R";
        s.store.slot(kSlot) = race.records;
        s.analyses[kSlot] = race.analysis;
        // 3000 yen per race: the quinella tests split it into 1500 for each of two bets, and the
        // trio test puts all of it on one bet.
        s.raceAmountList.assign(kRaceSlots, "3000");
        s.selectedRaceSlot = kSlot;
        // Builds the bet lists and their stakes from the analysis and the amount set above.
        kaimeMakeBtnClick(s);
        // The command writes into this folder but does not create it; see the test where the
        // folder is missing.
        std::filesystem::create_directories(kaime());
        s.settings.writeString(Setting::DirZPCTohyo2, plugIn().string());
        // Drops the events of set-up so each test sees only those of its own vote.
        port.clear();
    }

    std::filesystem::path plugIn() const { return folder / "plugin"; }
    std::filesystem::path kaime() const { return plugIn() / "kaime"; }
    std::filesystem::path csv() const { return kaime() / "060507.csv"; }
    // "(no file)" makes a missing file show in a failure and keeps it from comparing equal to an
    // empty file.
    std::string csvText() const { return readFileIfExists(csv()).value_or("(no file)"); }
    // The command as the page runs it, at the command boundary.
    bool vote(BetType type) {
        // In the tests below the result is true for refusals, for a "no" answer and for a plug-in
        // that fails to start, and false when the kaime folder is missing.
        return runCommand(port, [&] { tohyoCSVBtnClick(session(), type); });
    }
};

// Axis 3 with partners 1 and 12 gives 01-03 and 03-12 at 1500 each. Each line ends in CRLF, and
// the plug-in is started with its program, the file and its folder joined by '|'.
TEST_F(VotingFileTest, TheBetsAreConfirmedWrittenAndHandedToThePlugIn) {
    ASSERT_TRUE(vote(BetType::Quinella));
    EXPECT_EQ(port.texts(Kind::Confirm),
              std::vector<std::string>{"[東京11R:馬連]に投票します。実行してよろしいですか？"});
    EXPECT_EQ(csvText(), "20060507,05,11,UMAFUKU,NORMAL,1500,01-03,\r\n"
                         "20060507,05,11,UMAFUKU,NORMAL,1500,03-12,\r\n");
    EXPECT_EQ(port.texts(Kind::StartProgram),
              std::vector<std::string>{(plugIn() / "ZPCTohyoPlugIn2.exe").string() + "|" + csv().string() + "|" +
                                       plugIn().string()});
    // A vote that succeeds tells no message.
    EXPECT_TRUE(port.texts(Kind::Information).empty());
}

// The second vote writes the same day's file again rather than appending, and the plug-in is
// started once for each vote.
TEST_F(VotingFileTest, TheWideListAfterTheQuinellaListReplacesTheDaysFile) {
    ASSERT_TRUE(vote(BetType::Quinella));
    ASSERT_TRUE(vote(BetType::Wide));
    EXPECT_EQ(csvText(), "20060507,05,11,WIDE,NORMAL,1500,01-03,\r\n"
                         "20060507,05,11,WIDE,NORMAL,1500,03-12,\r\n");
    EXPECT_EQ(port.texts(Kind::StartProgram).size(), 2u);
    EXPECT_EQ(port.texts(Kind::Confirm).back(), "[東京11R:ワイド]に投票します。実行してよろしいですか？");
}

// One axis with two partners gives a single trio, 01-03-12, which takes the whole 3000 yen.
TEST_F(VotingFileTest, TheTrioIsNamedWithItsFullWidthDigit) {
    ASSERT_TRUE(vote(BetType::Trio));
    EXPECT_EQ(port.texts(Kind::Confirm),
              std::vector<std::string>{"[東京11R:３連複]に投票します。実行してよろしいですか？"});
    EXPECT_EQ(csvText(), "20060507,05,11,SANFUKU,NORMAL,3000,01-03-12,\r\n");
}

// A "no" at the confirmation still counts as a completed command.
TEST_F(VotingFileTest, AnswerNoWritesNothing) {
    port.answer(false);
    ASSERT_TRUE(vote(BetType::Quinella));
    EXPECT_FALSE(std::filesystem::exists(csv()));
    EXPECT_TRUE(port.texts(Kind::StartProgram).empty());
}

// One refusal case: its trace label, the change that removes one input and the message expected.
struct Refusal {
    const char* what;
    std::function<void(Session&)> arrange;
    std::string message;
};

TEST_F(VotingFileTest, EachMissingPieceIsToldAndNothingIsWritten) {
    // A click in column 0, the strike column, on each data row strikes every quinella bet.
    const auto strikeAll = [](Session& s) {
        const int rows = s.betLists[size_t(BetType::Quinella)].dataRows();
        for (int row = 1; row <= rows; ++row) betGridClick(s, BetType::Quinella, row, 0);
    };
    const Refusal refusals[] = {
        {"no day", [](Session& s) { s.selectedDay = " "; }, "開催日ﾃﾞｰﾀを読み込んでください。"},
        {"no race", [](Session& s) { s.selectedRaceSlot = -1; }, "レースデータを読み込んでください。"},
        {"every bet struck", strikeAll, "買い目が作成されていません。"},
        // Below 100 yen striking keeps the old stakes; the struck bets still are no bets to vote.
        {"struck below 100 yen",
         [&](Session& s) {
             // Sets the per-race amount to 99 yen before striking.
             saNumEditExC1Change(s, "99");
             strikeAll(s);
         },
         "買い目が作成されていません。"},
        {"no plug-in folder", [](Session& s) { s.settings.writeString(Setting::DirZPCTohyo2, "  "); },
         "「ZPC投票プラグイン２」が正常にインストールされていません。再インストールしてください。"},
        {"a race date that is no date", [](Session& s) { s.store.slot(kSlot).race.replace(11, 8, "../../x/"); },
         "レースの日付「../../x/」が数字8桁ではないので、投票ファイルを作れません。"},
    };
    // Each case starts from the same day on show, because the state it breaks is restored at the
    // end of the loop.
    for (const Refusal& refusal : refusals) {
        SCOPED_TRACE(refusal.what);
        // Saved before arrange, since the cases change the lists, the amount and the race record.
        const auto savedLists = session().betLists;
        const std::string savedRace(session().store.slot(kSlot).race.view());
        refusal.arrange(session());
        // Cleared after arrange so the events of striking do not count.
        port.clear();
        EXPECT_TRUE(vote(BetType::Quinella));
        // Exactly a beep followed by the case's message, and nothing more.
        EXPECT_EQ(port.events(), (std::vector<ScriptedUserPort::Event>{{Kind::Beep, ""},
                                                                       {Kind::Information, refusal.message}}));
        EXPECT_FALSE(std::filesystem::exists(csv()));
        // Neither the day's file nor any other file was written.
        EXPECT_TRUE(std::filesystem::is_empty(kaime()));
        // Back to the day on show for the next case.
        session().store.slot(kSlot).race = savedRace;
        session().selectedDay = "2006年05月07日";
        session().selectedRaceSlot = kSlot;
        session().betLists = savedLists;
        // The below-100-yen case changed the amount, so it is set back to 3000 as well.
        session().kaimeAmount = 3000;
        session().settings.writeString(Setting::DirZPCTohyo2, plugIn().string());
    }
}

// Without the kaime folder the command returns false. Its single message names the folder, which
// stays missing, and the plug-in is not started.
TEST_F(VotingFileTest, AMissingKaimeFolderIsToldAndNotCreated) {
    std::filesystem::remove(kaime());
    EXPECT_FALSE(vote(BetType::Quinella));
    const auto messages = port.texts(Kind::Information);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(kaime().string()), std::string::npos) << messages[0];
    EXPECT_FALSE(std::filesystem::exists(kaime()));
    EXPECT_TRUE(port.texts(Kind::StartProgram).empty());
}

// The file is still written, the win bet on axis 3 taking all 3000 yen, and the last two events
// are a beep and the plug-in message.
TEST_F(VotingFileTest, APlugInThatDoesNotStartIsTold) {
    port.setStartProgramWorks(false);
    ASSERT_TRUE(vote(BetType::Win));
    EXPECT_EQ(csvText(), "20060507,05,11,TAN,NORMAL,3000,03,\r\n");
    EXPECT_EQ(port.events().back(), (ScriptedUserPort::Event{Kind::Information,
                                                             "投票プラグイン２の呼び出しでエラーが発生しました。\r\n"
                                                             "投票プラグイン２が正しくインストールされているか確認してください。"}));
    // The second-to-last event is the beep that comes before the message.
    EXPECT_EQ(port.events()[port.events().size() - 2].kind, Kind::Beep);
}

// With no folder scripted, the port's folder choice comes back cancelled and the empty setting is
// left as it was.
TEST_F(VotingFileTest, ThePlugInFolderIsKeptOnlyWhenTheUserChoseOne) {
    session().settings.writeString(Setting::DirZPCTohyo2, "");
    zpc1Click(session()); // cancelled
    EXPECT_EQ(port.texts(Kind::ChooseFolder), std::vector<std::string>{"ZPC投票プラグイン２フォルダの指定"});
    EXPECT_EQ(session().settings.readString(Setting::DirZPCTohyo2), "");

    // Scripts the folder the next choice returns, which is then saved as the setting.
    port.answerFolder(folder / "other");
    zpc1Click(session());
    EXPECT_EQ(session().settings.readString(Setting::DirZPCTohyo2), (folder / "other").string());
}

} // namespace
} // namespace zefa
