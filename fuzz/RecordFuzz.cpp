// The record views and the number rule, through everything that reads the records of one race:
// the analysis steps, the bet lists and the display models. The input overwrites a blank race
// slot in chunks: [record u8][offset u16][length u16][bytes], the record chosen from the slot's
// race, runners, past runs, past races, payout, predicted odds and odds records.
#include "FuzzSupport.h"

#include "analysis/AxisSelection.h"
#include "analysis/Development.h"
#include "analysis/Elimination.h"
#include "analysis/OddsAnalysis.h"
#include "analysis/PayoutSummary.h"
#include "bets/BetGeneration.h"
#include "bets/BetHits.h"
#include "bets/FundDistribution.h"
#include "display/EntryGrid.h"
#include "display/IndexTable.h"
#include "display/RaceHeader.h"
#include "display/ResultsPage.h"
#include "jvdata/Cp932.h"
#include "jvdata/RecordKind.h"
#include "jvdata/RecordView.h"
#include "store/RaceDayStore.h"

#include <vector>

namespace {

using namespace zefa;

// The chunks choose from this list by index: the race, the payout, the predicted odds, each odds
// record, each runner, and then, for the first three horses, each past run paired with its past
// race. The pointers point into slot and hold only while it lives.
std::vector<StoredRecord*> recordsOf(RaceSlotRecords& slot) {
    std::vector<StoredRecord*> records{&slot.race, &slot.payout, &slot.predictedOdds};
    for (auto& odds : slot.odds) records.push_back(&odds);
    for (auto& runner : slot.runners) records.push_back(&runner);
    for (int h = 0; h < 3; ++h)
        for (int j = 0; j < kPastRuns; ++j) {
            records.push_back(&slot.pastRuns[size_t(h)][size_t(j)]);
            records.push_back(&slot.pastRaces[size_t(h)][size_t(j)]);
        }
    return records;
}

// Reads up to `bytes` bytes as a little-endian number and consumes them. At the end of the input
// it stops early and returns a smaller value: the bytes 34 12 give 0x1234, which is 4660.
unsigned number(std::string_view& in, size_t bytes) {
    unsigned value = 0;
    for (size_t i = 0; i < bytes && !in.empty(); ++i) {
        value |= unsigned(static_cast<unsigned char>(in.front())) << (8 * i);
        in.remove_prefix(1);
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Before it is used as chunks, the whole input also goes through the text and number helpers
    // as a single field.
    std::string_view in = fuzz::bytesOf(data, size);
    (void)fieldNumber(in);
    (void)trimmed(in);
    (void)toUtf8(in);
    (void)firstNonCp932Byte(in);
    (void)recordKindOf(in);

    static const RaceDayStore blank;
    // slot is a local value built from the blank store, so the edits below never reach blank, and
    // each input starts from the same blank race.
    RaceSlotRecords slot = blank.slot(0);
    const auto records = recordsOf(slot);
    unsigned settings = 0; // the options, drawn from the chunks' offsets
    while (!in.empty()) {
        StoredRecord& record = *records[number(in, 1) % records.size()];
        const size_t offset = number(in, 2), length = number(in, 2);
        const std::string_view bytes = in.substr(0, length);
        in.remove_prefix(bytes.size());
        // The number of bytes replaced always equals the number inserted, so a record never
        // changes length. With a record of size 10, offset 8 and 5 bytes, only 2 bytes are
        // overwritten. An offset past the end changes nothing, but it still feeds settings.
        if (offset < record.size()) record.replace(offset, std::min(bytes.size(), record.size() - offset), bytes.substr(0, record.size() - offset));
        // Every offset, used or not, is mixed into settings with wrap-around, and the bit ranges
        // read below come from this value.
        settings = settings * 31 + unsigned(offset);
    }

    RaceAnalysis analysis;
    computeDevelopment(slot, analysis);
    // settings is split into ranges: bits 0-2 go to the odds analysis, bits 3-5 to the criteria,
    // 6-8 to keshi2CK, 9-11 to miokuriTosu, 12-13 to the mode, and the rest, taken modulo 10, to
    // jikuChange.
    analyseOdds(slot, int(settings & 7), analysis);
    markEliminationCriteria(slot, int((settings >> 3) & 7), analysis);
    EliminationSettings elimination;
    // Every rule is switched on, so each one sees the fuzzed records.
    elimination.keshi.fill(true);
    elimination.miokuri.fill(true);
    elimination.keshi2CK = int((settings >> 6) & 7);
    elimination.miokuriTosu = int((settings >> 9) & 7);
    decideElimination(slot, elimination, analysis);
    AxisOptions options;
    options.mode = KaimeMode((settings >> 12) & 3);
    options.jikuChange = int((settings >> 14) % 10);
    selectAxisAndPartners(slot.race, fieldOf(slot.predictedOdds, {1, 10}), options, analysis);

    auto lists = buildBetLists(slot, analysis, BetChecks{});
    for (size_t t = 0; t < lists.size(); ++t) {
        // The first number of this call cycles through 0 to 3 across the lists, so consecutive
        // lists are distributed in different ways.
        distributeFunds(lists[t], Distribution{int(t % 4), 100 * int(fieldNumber(fieldOf(slot.payout, {1, 5}))), {}});
        checkHits(lists[t], slot.payout);
    }
    // substr gives at most the first 200 bytes, and fewer if the record is shorter.
    const RaceHeader header = raceHeader(slot, analysis, {std::string(slot.predictedOdds.substr(0, 200))}, int(settings % 5));
    IndexTable table = indexTable(slot, analysis);
    // One table is sorted by each order in turn, so each sort starts from the order left by the
    // one before.
    for (int sort = 0; sort <= int(IndexSort::Popularity); ++sort) sortIndexTable(table, IndexSort(sort));
    (void)indexTableCopyText(header, table);
    // Builds the entry grid for all four combinations of the two surface filters and the two
    // distance filters.
    for (const auto surface : {SurfaceFilter::All, SurfaceFilter::Turf})
        for (const auto distance : {DistanceFilter::Any, DistanceFilter::Within400}) (void)entryGrid(slot, analysis, {surface, distance});
    (void)resultsPage(payoutSummaryOf(slot.payout));
    return 0;
}
