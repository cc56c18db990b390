/*
 * Builds the JSON object for one race slot out of the session's stored records for that slot and
 * its entry in `Session::analyses`. The race header, the rule, the runners with their past runs
 * and the per-horse analysis fields come first, then the payouts. Only the selected race also gets
 * the session's bet lists and display, because those are built from the session as a whole rather
 * than from `raceSlot`. Names pass through `text`, which strips full-width spaces and trims them.
 * Code and time fields pass through `codeText` unchanged apart from the CP932 to UTF-8 conversion.
 */
#include "cli/RaceJson.h"

#include "app/RaceDisplay.h"
#include "bets/UserRules.h"
#include "cli/BetJson.h"
#include "cli/DisplayJson.h"
#include "jvdata/Cp932.h"
#include "jvdata/FullWidthText.h"
#include "jvdata/RaRecord.h"
#include "jvdata/SeRecord.h"

namespace zefa::cli {
namespace {

// For names: full-width spaces are stripped and the text trimmed while it is still CP932, and only
// the result is converted to UTF-8.
std::string text(std::string_view cp932) { return toUtf8(trimmed(stripFullWidthSpaces(cp932))); }

// A code or time field as stored; a byte that is not CP932 shows as the replacement mark.
std::string codeText(std::string_view record, Field f) { return toUtf8(fieldOf(record, f)); }

// `run` is the horse's own past-run record, which supplies the date, venue, race number and
// finish. `race` is the race record paired with it by the caller and supplies only the race name.
void writePastRun(JsonWriter& json, std::string_view run, std::string_view race) {
    json.beginObject();
    json.field("date", codeText(run, SeRecord::RaceDate));
    json.field("venue", codeText(run, SeRecord::VenueCode));
    json.field("race", fieldNumber(fieldOf(run, SeRecord::RaceNumber)));
    json.field("race_name", text(fieldOf(race, RaRecord::RaceName)));
    json.field("finish", fieldNumber(fieldOf(run, SeRecord::FinishPosition)));
    json.endObject();
}

// Values of past runs 1..5 (index 0 of the analysis arrays is not used).
template <typename Row>
void writeByPastRun(JsonWriter& json, std::string_view name, const Row& row) {
    // Iteration starts one past the beginning, so the JSON array holds `row.size() - 1` values.
    json.key(name).beginArray();
    for (auto value = row.begin() + 1; value != row.end(); ++value) json.value(*value);
    json.endArray();
}

// Every per-horse field of the analysis, by horse number.
void writeHorseAnalysis(JsonWriter& json, const RaceAnalysis& a, int h) {
    // The analysis arrays are indexed by the horse number itself. In `writeHorses` the slot's
    // runner arrays are indexed by `h - 1`.
    const size_t i = size_t(h);
    json.field("TanOdds", a.TanOdds[i]);
    json.field("FukOdds", a.FukOdds[i]);
    json.field("TanNinki", a.TanNinki[i]);
    json.field("FukNinki", a.FukNinki[i]);
    json.field("AsaTanOdds", a.AsaTanOdds[i]);
    json.field("AsaFukOdds", a.AsaFukOdds[i]);
    json.field("AsaTanNinki", a.AsaTanNinki[i]);
    json.field("AsaFukNinki", a.AsaFukNinki[i]);
    json.field("AsaRankGap", a.AsaRankGap[i]);
    json.field("HyokaMark", a.HyokaMark[i]);
    json.field("YozTanOdds", a.YozTanOdds[i]);
    json.field("YozFukOdds", a.YozFukOdds[i]);
    json.field("TenkaiValue", a.TenkaiValue[i]);
    json.field("TenkaiRank", a.TenkaiRank[i]);
    json.field("TenkaiClass", a.TenkaiClass[i]);
    // `KeshiCriteria` is indexed first by criterion and then by horse. Criterion 0 is skipped, so
    // the array has `size() - 1` entries per horse.
    json.key("KeshiCriteria").beginArray();
    for (size_t n = 1; n < a.KeshiCriteria.size(); ++n) json.value(a.KeshiCriteria[n][i]);
    json.endArray();
    json.field("KeshiFlag", a.KeshiFlag[i]);
    json.field("JikuFlag", a.JikuFlag[i]);
    json.field("HimoFlag", a.HimoFlag[i]);
    json.field("TrackedFlag", a.TrackedFlag[i]);
    writeByPastRun(json, "RestDays", a.RestDays[i]);
    writeByPastRun(json, "CornerSum", a.CornerSum[i]);
}

// The rule's key and text are both looked up from the race record together with the analysis's
// `PositionPattern`. They are followed by the rule values the analysis holds.
void writeRule(JsonWriter& json, const Session& session, std::string_view race, const RaceAnalysis& analysis) {
    const RuleValues& v = analysis.Rule;
    json.beginObject();
    json.field("key", toUtf8(userRuleKey(race, analysis.PositionPattern)));
    json.field("text", toUtf8(findUserRule(session.userRules, race, analysis.PositionPattern)));
    json.field("FJiku", v.FJiku);
    json.field("Hup", v.Hup);
    json.field("Hb4", v.Hb4);
    json.field("Hrr", v.Hrr);
    json.field("Hnn", v.Hnn);
    json.field("Fup", v.Fup);
    json.field("Fb4", v.Fb4);
    json.field("Frr", v.Frr);
    json.field("Fnn", v.Fnn);
    json.endObject();
}

void writeHorses(JsonWriter& json, const RaceSlotRecords& slot, const RaceAnalysis& analysis) {
    json.beginArray();
    // Horse numbers run from 1 to `registeredRunners()`. The slot's `runners`, `pastRuns` and
    // `pastRaces` are zero-based, hence `h - 1`.
    for (int h = 1; h <= slot.registeredRunners(); ++h) {
        const auto& runs = slot.pastRuns[size_t(h - 1)];
        json.beginObject();
        json.field("number", h);
        json.field("name", text(fieldOf(slot.runners[size_t(h - 1)], SeRecord::HorseName)));
        json.field("finish", fieldNumber(fieldOf(slot.runners[size_t(h - 1)], SeRecord::FinishPosition)));
        json.key("past_runs").beginArray();
        // Past runs are read in order and stop at the first one whose Year field is blank after
        // trimming, so only a leading, unbroken run of filled records is written, at most
        // `kPastRuns`.
        for (int j = 0; j < kPastRuns && !trimmed(fieldOf(runs[size_t(j)], SeRecord::Year)).empty(); ++j)
            writePastRun(json, runs[size_t(j)], slot.pastRaces[size_t(h - 1)][size_t(j)]);
        json.endArray();
        writeHorseAnalysis(json, analysis, h);
        json.endObject();
    }
    json.endArray();
}

} // namespace

// `payoutSummary.at` throws `std::out_of_range` for a slot past the end of the summary.
void writeRaceJson(JsonWriter& json, const Session& session, int raceSlot) {
    const RaceSlotRecords& slot = session.store.slot(raceSlot);
    const RaceAnalysis& analysis = session.analyses[size_t(raceSlot)];
    json.beginObject();
    json.field("slot", raceSlot);
    json.field("venue", codeText(slot.race, RaRecord::VenueCode));
    json.field("race", fieldNumber(fieldOf(slot.race, RaRecord::RaceNumber)));
    json.field("name", text(fieldOf(slot.race, RaRecord::RaceName)));
    json.field("post_time", codeText(slot.race, RaRecord::PostTime));
    json.field("registered", slot.registeredRunners());
    json.field("PositionPattern", analysis.PositionPattern);
    json.field("MiokuriFlag", analysis.MiokuriFlag);
    json.field("Last4Flag", analysis.Last4Flag);
    json.field("AsaMissing", analysis.AsaMissing);
    // Only the key is written here; `writeRule` and `writeHorses` each open their own value.
    json.key("rule");
    writeRule(json, session, slot.race, analysis);
    json.key("horses");
    writeHorses(json, slot, analysis);
    json.key("payouts");
    writePayouts(json, session.payoutSummary.at(size_t(raceSlot)));
    // `raceDisplay(session)` and `session.betLists` take no slot, so they belong to the selected
    // race and are written only under it.
    if (raceSlot == session.selectedRaceSlot) {
        json.key("bets");
        writeBets(json, session.betLists);
        json.key("display");
        // `EntryFilters{}` passes default filters, so the entry grid is not narrowed by any
        // filter.
        writeDisplay(json, raceDisplay(session), raceEntryGrid(session, EntryFilters{}));
    }
    json.endObject();
}

} // namespace zefa::cli
