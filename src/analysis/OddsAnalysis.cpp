#include "analysis/OddsAnalysis.h"

#include "analysis/HyokaMark.h"
#include "analysis/OddsRanking.h"
#include "analysis/OddsText.h"
#include "jvdata/OddsRecords.h"

namespace zefa {
namespace {

constexpr int kCriterion5 = 5;
constexpr int kRanksNeverEliminated = 10; // latest win ranks 1..10 never meet criterion 5
constexpr int kPatternRanks = 2;          // the pattern describes morning place ranks 1 and 2
constexpr std::string_view kPatternLetters = "abc"; // by development class 1..3

// A slot's odds record is there when its race number is at least 1. Without it every value
// stays 0 ("no odds"); a blank entry of a record that is there is kBlankOdds.
bool holdsOdds(std::string_view record) { return fieldNumber(fieldOf(record, RaceRecordView::RaceNumber)) >= 1; }

// The win and place rankings of one market.
struct Rankings {
    OddsRanking win, place;

    // Enters the horse in each ranking for which it has positive odds.
    void enter(int horse, double winOdds, double placeOdds, int tenkaiRank) {
        if (winOdds > 0) win.add(horse, winOdds, placeOdds, tenkaiRank);
        if (placeOdds > 0) place.add(horse, placeOdds, winOdds, tenkaiRank);
    }
};

// Win odds and place odds (lower bound) of horses 1..runners, by entry position. Only a horse
// whose place text is a number enters the rankings.
void readWinPlace(const O1Record& o1, int runners, const RaceAnalysis& analysis, ByHorse<double>& win,
                  ByHorse<double>& place, Rankings& rankings) {
    for (int h = 1; h <= runners; ++h) {
        const size_t i = size_t(h);
        win[i] = fixedWidthOddsValue<O1Record::WinOdds.length>(o1.winOddsText(h).data());
        place[i] = fixedWidthOddsValue<O1Record::PlaceOddsLow.length>(o1.placeOddsLowText(h).data());
        if (isOddsNumber(place[i])) rankings.enter(h, win[i], place[i], analysis.TenkaiRank[i]);
    }
}

// Odds and popularity of ordinals 1..N-1, popularity only where the odds are a number; the arrays
// are written whole, what the record does not give as reset.
template <size_t N, class Odds, class Popularity>
void readCombinations(std::array<double, N>& odds, std::array<int, N>& ninki, Odds oddsOf, Popularity popularity) {
    odds[0] = 0;
    ninki[0] = 0;
    for (int k = 1; k < int(N); ++k) {
        odds[size_t(k)] = oddsOf(k);
        ninki[size_t(k)] = isOddsNumber(odds[size_t(k)]) ? popularity(k) : 0;
    }
}

// The same for the bytes of a combination odds record, empty or blank when there is none; the
// entries are walked by their fixed size.
template <class Record, size_t N>
void readCombinations(std::string_view bytes, std::array<double, N>& odds, std::array<int, N>& ninki) {
    static_assert(size_t(Record::ordinals()) + 1 == N);
    if (!holdsOdds(bytes)) {
        odds = {};
        ninki = {};
        return;
    }
    const Record record(bytes); // exactly one record of its kind, so every entry lies inside
    constexpr Block entries = Record::Entries;
    constexpr Field oddsField = entries.field(1, Record::Odds), popularityField = entries.field(1, Record::Popularity);
    const auto at = [&](Field f, int k) { return bytes.substr(size_t(f.position - 1 + (k - 1) * entries.entrySize), size_t(f.length)); };
    readCombinations(
        odds, ninki, [&](int k) { return fixedWidthOddsValue<size_t(oddsField.length)>(at(oddsField, k).data()); },
        [&](int k) { return int(fixedWidthFieldNumber<size_t(popularityField.length)>(at(popularityField, k).data())); });
}

// Back to the reset values: every field this analysis writes but the bracket-quinella odds and
// popularities, which it writes whole.
void clearOdds(RaceAnalysis& a) {
    static const RaceAnalysisFields reset{};
    a.AsaMissing = reset.AsaMissing;
    a.PositionPattern = reset.PositionPattern;
    a.TanOdds = reset.TanOdds;
    a.FukOdds = reset.FukOdds;
    a.AsaTanOdds = reset.AsaTanOdds;
    a.AsaFukOdds = reset.AsaFukOdds;
    a.KeshiCriteria[kCriterion5] = reset.KeshiCriteria[kCriterion5];
    a.TanNinki = reset.TanNinki;
    a.FukNinki = reset.FukNinki;
    a.AsaTanNinki = reset.AsaTanNinki;
    a.AsaFukNinki = reset.AsaFukNinki;
    a.AsaRankGap = reset.AsaRankGap;
    a.HyokaMark = reset.HyokaMark;
    a.JikuFlag = reset.JikuFlag;
    a.HimoFlag = reset.HimoFlag;
}

// Latest win, place and bracket-quinella odds, the latest ranks and criterion 5.
void analyseLatest(const RaceSlotRecords& slot, int runners, int keshiNin, RaceAnalysis& a) {
    const std::string_view bytes = slot.oddsRecord(DayFile::WinOdds);
    if (!holdsOdds(bytes)) {
        a.WROdds = {};
        a.WRNinki = {};
        return;
    }
    const O1Record o1(bytes);
    Rankings rankings;
    readWinPlace(o1, runners, a, a.TanOdds, a.FukOdds, rankings);
    readCombinations(a.WROdds, a.WRNinki,
                     [&](int k) { return fixedWidthOddsValue<O1Record::BracketOdds.length>(o1.bracketQuinellaOddsText(k).data()); },
                     [&](int k) { return o1.bracketQuinellaPopularity(k); });

    a.TanNinki = rankings.win.ranks();
    a.FukNinki = rankings.place.ranks();
    const int eliminatedAfter = rankings.win.size() - (keshiNin + 1);
    for (size_t h = 1; h <= size_t(kMaxHorses); ++h) {
        const int rank = a.TanNinki[h];
        if (rank > kRanksNeverEliminated && rank > eliminatedAfter) a.KeshiCriteria[kCriterion5][h] = 1;
    }
}

// Morning win and place odds and ranks; the predicted odds when there is no morning record,
// where a horse enters each ranking on its own odds alone.
void analyseMorning(const RaceSlotRecords& slot, int runners, RaceAnalysis& a) {
    const std::string_view bytes = slot.oddsRecord(DayFile::MorningOdds);
    Rankings rankings;
    if (holdsOdds(bytes)) {
        readWinPlace(O1Record(bytes), runners, a, a.AsaTanOdds, a.AsaFukOdds, rankings);
    } else {
        a.AsaMissing = 1;
        for (int h = 1; h <= runners; ++h) {
            const size_t i = size_t(h);
            a.AsaTanOdds[i] = a.YozTanOdds[i];
            a.AsaFukOdds[i] = a.YozFukOdds[i];
            rankings.enter(h, a.AsaTanOdds[i], a.AsaFukOdds[i], a.TenkaiRank[i]);
        }
    }
    a.AsaTanNinki = rankings.win.ranks();
    a.AsaFukNinki = rankings.place.ranks();
}

// Letter n of the pattern: the development class of the horse ranked n-th on morning place odds.
void setPositionPattern(int runners, RaceAnalysis& a) {
    for (size_t h = 1; h <= size_t(runners); ++h) {
        const int rank = a.AsaFukNinki[h], tenkaiClass = a.TenkaiClass[h];
        if (rank >= 1 && rank <= kPatternRanks && tenkaiClass >= 1 && tenkaiClass <= int(kPatternLetters.size()))
            a.PositionPattern[size_t(rank - 1)] = kPatternLetters[size_t(tenkaiClass - 1)];
    }
}

void setMarks(RaceAnalysis& a) {
    for (size_t h = 1; h <= size_t(kMaxHorses); ++h) {
        a.AsaRankGap[h] = a.AsaTanNinki[h] - a.AsaFukNinki[h];
        a.HyokaMark[h] = hyokaMark(a.AsaTanNinki[h], a.AsaFukNinki[h], a.AsaFukOdds[h]);
    }
}

} // namespace

void analyseOdds(const RaceSlotRecords& slot, int keshiNin, RaceAnalysis& analysis) {
    clearOdds(analysis);
    const int runners = slot.registeredRunners();
    analyseLatest(slot, runners, keshiNin, analysis);
    analyseMorning(slot, runners, analysis);
    setPositionPattern(runners, analysis);
    setMarks(analysis);
    analysis.CombinationOdds = CombinationOddsState::Unread;
}

void readCombinationOdds(const RaceSlotRecords& slot, RaceAnalysis& a) {
    if (a.CombinationOdds == CombinationOddsState::Read) return;
    // A reset analysis reads no record: the slot may still hold those of the day loaded before.
    const bool reset = a.CombinationOdds == CombinationOddsState::Reset;
    const auto record = [&](DayFile file) { return reset ? std::string_view() : std::string_view(slot.oddsRecord(file)); };
    readCombinations<O2Record>(record(DayFile::QuinellaOdds), a.UROdds, a.URNinki);
    readCombinations<O3Record>(record(DayFile::WideOdds), a.WDOdds, a.WDNinki);
    readCombinations<O4Record>(record(DayFile::ExactaOdds), a.UTOdds, a.UTNinki);
    readCombinations<O5Record>(record(DayFile::TrioOdds), a.SRFOdds, a.SRFNinki);
    readCombinations<O6Record>(record(DayFile::TrifectaOdds), a.SRTOdds, a.SRTNinki);
    a.CombinationOdds = CombinationOddsState::Read;
}

} // namespace zefa
