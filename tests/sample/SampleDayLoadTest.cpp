#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"
#include "sample/SampleData.h"
#include "store/RaceDayReader.h"
#include "store/RaceOddsReader.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>

namespace zefa {
namespace {

bool blankRecord(std::string_view record) { return trimmed(record).empty(); }

// The store reads a sample day as it reads an imported one: every race with its runners,
// payouts and predicted odds, and the past runs and past races of its runners.
TEST(SampleDayLoad, TheStoreReadsASampleDayWhole) {
    test::TempFolder folder;
    const SampleSummary made = makeSample({folder.path(), 11, 2, {2026, 12, 6}, std::nullopt});
    const ProgramFolder home(folder.path());
    const DayFileSet day(home, made.days.front());
    RaceDayStore store;
    RaceDayReader reader(home, day, store);
    const int races = reader.readRaces();
    EXPECT_GE(races, 24);
    reader.readPayouts();
    reader.readPredictedOdds();
    int withPastRuns = 0, localPastRaces = 0;
    for (int slot = 0; slot < races; ++slot) {
        ASSERT_TRUE(reader.readRunners(slot));
        const RaceSlotRecords& records = store.slot(slot);
        EXPECT_FALSE(blankRecord(records.payout));
        EXPECT_FALSE(blankRecord(records.predictedOdds));
        for (int h = 0; h < records.registeredRunners(); ++h) {
            EXPECT_EQ(SeRecord(records.runners[size_t(h)]).horseNumber(), h + 1);
            reader.readPastRuns(slot, h);
            reader.readPastRaces(slot, h);
            if (blankRecord(records.pastRuns[size_t(h)][0])) continue;
            ++withPastRuns;
            for (const std::string_view race : records.pastRaces[size_t(h)])
                if (!blankRecord(race) && RaRecord(race).venueCode() >= "30") ++localPastRaces;
        }
    }
    EXPECT_GT(withPastRuns, races * 6);
    EXPECT_GT(localPastRaces, 0);
}

// Every step of the day load that reads files, into the store.
void loadDay(const ProgramFolder& home, const std::string& day, RaceDayStore& store) {
    store.clear();
    const DayFileSet files(home, day);
    RaceDayReader reader(home, files, store);
    DayOddsFiles odds(files, store);
    const int races = reader.readRaces();
    reader.readPayouts();
    reader.readPredictedOdds();
    for (int slot = 0; slot < races; ++slot) {
        reader.readRunners(slot);
        for (int h = 0; h < store.slot(slot).registeredRunners(); ++h) {
            reader.readPastRuns(slot, h);
            reader.readPastRaces(slot, h);
        }
        odds.readRace(store.slot(slot));
    }
}

// Every record of every slot, one after another.
std::string allRecords(const RaceDayStore& store) {
    std::string all;
    for (int k = 0; k < kRaceSlots; ++k) {
        const RaceSlotRecords& slot = store.slot(k);
        all.append(slot.race).append(slot.payout).append(slot.predictedOdds);
        for (const auto& record : slot.runners) all.append(record);
        for (const auto& runs : slot.pastRuns)
            for (const auto& record : runs) all.append(record);
        for (const auto& races : slot.pastRaces)
            for (const auto& record : races) all.append(record);
        for (const auto& record : slot.odds) all.append(record);
    }
    return all;
}

// A store that loads day after day reads each file into a buffer of an earlier one: it holds the
// records a new store reads, and once cleared its spares are those of the last load alone, never
// more than a new store keeps after the same load.
TEST(SampleDayLoad, LoadingDayAfterDayHoldsTheRecordsOfANewStoreInSparesOfOneLoad) {
    test::TempFolder folder;
    const SampleSummary made = makeSample({folder.path(), 13, 3, {2026, 12, 6}, std::nullopt});
    const ProgramFolder home(folder.path());
    struct Fresh {
        std::string records;
        size_t spares, capacity;
    };
    std::vector<Fresh> fresh;
    for (const auto& day : made.days) {
        const auto store = std::make_unique<RaceDayStore>();
        loadDay(home, day, *store);
        const std::string records = allRecords(*store);
        store->clear();
        fresh.push_back({records, store->spares().count(), store->spares().capacity()});
        EXPECT_GT(fresh.back().spares, 100u);
    }
    const auto reused = std::make_unique<RaceDayStore>();
    for (const size_t day : {0, 0, 1, 2, 1, 0, 2, 2, 0, 1}) {
        loadDay(home, made.days[day], *reused);
        EXPECT_EQ(allRecords(*reused), fresh[day].records) << day;
        reused->clear();
        EXPECT_EQ(reused->spares().count(), fresh[day].spares) << day;
        EXPECT_LE(reused->spares().capacity(), fresh[day].capacity) << day;
    }
}

} // namespace
} // namespace zefa
