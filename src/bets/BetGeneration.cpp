/*
 * Turns a race's analysis flags into the eight bet lists of the bet page. axisSets picks the axis
 * and partner horses and orders the first two axes; betSource bundles them with the odds, the
 * runner count and the user's checks. For each bet type a rule from kCandidateRules fills a
 * std::set of combination texts, unique and ascending. generateBetList drops texts without an
 * ordinal or, beyond win and place, without odds, and writes the rest as numbered rows with the
 * widths of kRowFormats, cutting trio and trifecta. Both tables are indexed by BetType.
 */
#include "bets/BetGeneration.h"

#include "analysis/OddsAnalysis.h"
#include "jvdata/Combinations.h"
#include "jvdata/NumberFormat.h"
#include "jvdata/OddsRecords.h"
#include "jvdata/RecordView.h"

#include <algorithm>
#include <span>

namespace zefa {
namespace {

using Candidates = std::set<std::string>;

inline constexpr int kMinBracketRunners = 9; // fewer runners have one horse per bracket: no bracket bets
inline constexpr int kMaxListedBets = 306;   // trio and trifecta lists are cut here

// How a bet type's rows are written, and where its odds and popularity are kept.
struct BetRowFormat {
    int numberWidth;
    int oddsWidth;
    int popularityWidth;
    bool cut; // cut to kMaxListedBets
    // Both arrays are indexed by combination ordinal, as generateBetList reads them.
    std::span<const double> (*odds)(const RaceAnalysis&);
    std::span<const int> (*popularity)(const RaceAnalysis&);
};

// Entries follow the BetType order of kCandidateRules; only trio and trifecta are cut.
constexpr std::array<BetRowFormat, 8> kRowFormats{{
    {2, 6, 2, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.TanOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.TanNinki; }},
    {2, 6, 2, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.FukOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.FukNinki; }},
    {2, 7, 2, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.WROdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.WRNinki; }},
    {3, 7, 3, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.UROdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.URNinki; }},
    {3, 7, 3, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.WDOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.WDNinki; }},
    {3, 7, 3, false, [](const RaceAnalysis& a) -> std::span<const double> { return a.UTOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.UTNinki; }},
    {3, 7, 3, true, [](const RaceAnalysis& a) -> std::span<const double> { return a.SRFOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.SRFNinki; }},
    {4, 9, 4, true, [](const RaceAnalysis& a) -> std::span<const double> { return a.SRTOdds; },
     [](const RaceAnalysis& a) -> std::span<const int> { return a.SRTNinki; }},
}};

bool runs(const BetSource& s, int horse) { return s.analysis.TanNinki[size_t(horse)] > 0; }
bool isAxis(const BetSource& s, int horse) { return s.analysis.JikuFlag[size_t(horse)] == 1; }

// The smaller number goes first, so 7 with 3 and 3 with 7 give one text, which the set keeps once.
void addPair(Candidates& out, int a, int b) { out.insert(comboText(std::array{std::min(a, b), std::max(a, b)})); }
void addOrdered(Candidates& out, std::span<const int> numbers) { out.insert(comboText(numbers)); }
// Triples repeating a horse are no bets.
void addTriple(Candidates& out, BetType type, const std::string& text) {
    // comboOrdinal gives 0 or less for such a text; an empty text is dropped before it is asked.
    if (!text.empty() && comboOrdinal(type, text) > 0) out.insert(text);
}

void winCandidates(const BetSource& s, Candidates& out) {
    const int d = s.sets.preferred;
    const size_t k = s.sets.axes.size();
    // Win needs one or two axes, with the preferred axis flagged and running; otherwise there is
    // no candidate.
    if ((k != 1 && k != 2) || !isAxis(s, d) || !runs(s, d)) return;
    const bool evaluationHorse = !trimmed(s.analysis.HyokaMark[size_t(d)]).empty();
    // With a single axis and Tan1Check on, a preferred axis carrying an evaluation mark gets no
    // win bet; with two axes the check does not apply.
    if (k == 1 && s.checks.Tan1Check && evaluationHorse) return;
    addOrdered(out, std::array{d});
}

void placeCandidates(const BetSource& s, Candidates& out) {
    const int d = s.sets.preferred;
    // Unlike win, place has no axis-count limit; it needs a preferred axis with place odds above
    // 0.
    if (d > 0 && isAxis(s, d) && s.analysis.FukOdds[size_t(d)] > 0) addOrdered(out, std::array{d});
}

// Every axis horse that runs with every partner, and with every other axis when `withAxes` is set.
template <typename Add>
void axisPartnerPairs(const BetSource& s, bool withAxes, Add add) {
    for (const int i : s.sets.axes) {
        // Only the axis is tested for running; partners are taken as they are.
        if (!runs(s, i)) continue;
        for (const int j : s.sets.partners)
            if (i != j) add(i, j);
        // Axis-with-axis pairs come in both orders; addPair turns them into one text.
        if (!withAxes) continue;
        for (const int j : s.sets.axes)
            if (i != j) add(i, j);
    }
}

void bracketQuinellaCandidates(const BetSource& s, Candidates& out) {
    if (!s.quinellaOdds || s.runners < kMinBracketRunners) return;
    axisPartnerPairs(s, true, [&](int i, int j) {
        // Horses are mapped to brackets, so many horse pairs fold into one bracket text, and two
        // horses of one bracket give a pair of equal brackets.
        addPair(out, bracketOf(s.runners, std::min(i, j)), bracketOf(s.runners, std::max(i, j)));
    });
}

void quinellaCandidates(const BetSource& s, Candidates& out) {
    axisPartnerPairs(s, false, [&](int i, int j) { addPair(out, i, j); });
    // Axes are not paired with each other, except the preferred and second axes when there are
    // exactly two; with three axes no axis pair is added unless an axis is also a partner.
    if (s.sets.axes.size() == 2) addPair(out, s.sets.preferred, s.sets.second);
}

void wideCandidates(const BetSource& s, Candidates& out) {
    axisPartnerPairs(s, false, [&](int i, int j) { addPair(out, i, j); });
}

void exactaCandidates(const BetSource& s, Candidates& out) {
    const size_t k = s.sets.axes.size();
    if (k != 1 && k != 2) return;
    for (const int axis : s.sets.axes) {
        for (const int partner : s.sets.partners) {
            if (axis == partner) continue;
            // UT2Check puts the partner first and tests the partner for running; UT1Check puts the
            // axis first and tests the axis instead.
            if (s.checks.UT2Check && runs(s, partner)) addOrdered(out, std::array{partner, axis});
            if (s.checks.UT1Check && runs(s, axis)) addOrdered(out, std::array{axis, partner});
        }
    }
    // With two axes both orders of preferred and second are added whatever the checks or running
    // state.
    if (k == 2) {
        addOrdered(out, std::array{s.sets.preferred, s.sets.second});
        addOrdered(out, std::array{s.sets.second, s.sets.preferred});
    }
}

void trioCandidates(const BetSource& s, Candidates& out) {
    const auto& partners = s.sets.partners;
    // b and c walk every ordered pair of partners; sortedTriple makes both orders one text, and
    // triples with a repeated horse are dropped in addTriple. No axis-count limit applies here.
    for (const int a : s.sets.axes)
        for (const int b : partners)
            for (const int c : partners) addTriple(out, BetType::Trio, sortedTriple(a, b, c));
    if (s.sets.axes.size() < 2) return;
    // With two or more axes the preferred and second axes go with each partner; further axes are
    // not paired with each other.
    for (const int c : partners) addTriple(out, BetType::Trio, sortedTriple(s.sets.preferred, s.sets.second, c));
}

void trifectaCandidates(const BetSource& s, Candidates& out) {
    const size_t k = s.sets.axes.size();
    if (k != 1 && k != 2) return;
    const auto add = [&](int x, int y, int z) { addTriple(out, BetType::Trifecta, comboText(std::array{x, y, z})); };
    const std::array onPlace{s.checks.SRT1Check, s.checks.SRT2Check, s.checks.SRT3Check};
    for (const int axis : s.sets.axes) {
        for (const int p : s.sets.partners) {
            for (const int q : s.sets.partners) {
                if (onPlace[0]) add(axis, p, q);
                if (onPlace[1]) add(p, axis, q);
                if (onPlace[2]) add(p, q, axis);
            }
        }
    }
    if (k != 2) return;
    const int d = s.sets.preferred, e = s.sets.second;
    const auto settingsOn = std::count(onPlace.begin(), onPlace.end(), true);
    for (const int p : s.sets.partners) {
        // These two are added whatever the checks: both axes in the first two places, in either
        // order, with each partner third.
        add(e, d, p);
        add(d, e, p);
        // With one or three checks on, the axes also take first and third with the partner
        // between. SRT1Check alone gives settingsOn 1, so e-p-d and d-p-e are added; two checks on
        // add neither.
        if (settingsOn == 1 || settingsOn == 3) {
            add(e, p, d);
            add(d, p, e);
        }
        // Only with all three checks on does a partner go first, ahead of both axes.
        if (settingsOn == 3) {
            add(p, e, d);
            add(p, d, e);
        }
    }
}

using CandidateRule = void (*)(const BetSource&, Candidates&);
constexpr std::array<CandidateRule, 8> kCandidateRules{
    winCandidates,     placeCandidates,   bracketQuinellaCandidates, quinellaCandidates,
    wideCandidates,    exactaCandidates,  trioCandidates,            trifectaCandidates,
};

bool checksOdds(BetType type) { return type != BetType::Win && type != BetType::Place; }

// The win popularity of each horse of the combination, " 3- 7"; empty unless every horse has one.
std::string popularityPattern(const RaceAnalysis& analysis, const Combination& combination) {
    std::vector<int> ranks;
    for (const int horse : combination.numbers()) {
        const int rank = analysis.TanNinki[size_t(horse)];
        if (rank <= 0) return {};
        ranks.push_back(rank);
    }
    return comboText(ranks);
}

} // namespace

AxisSets axisSets(int runners, const RaceAnalysis& analysis) {
    AxisSets sets;
    // Horse numbers run from 1 and stop at kMaxHorses even with more registered runners; both
    // lists come out ascending.
    for (int horse = 1; horse <= std::min(runners, kMaxHorses); ++horse) {
        if (analysis.JikuFlag[size_t(horse)] == 1) sets.axes.push_back(horse);
        if (analysis.HimoFlag[size_t(horse)] == 1) sets.partners.push_back(horse);
    }
    if (sets.axes.empty()) return sets;
    sets.preferred = sets.axes[0];
    if (sets.axes.size() < 2) return sets;
    sets.second = sets.axes[1];
    // A horse with a development rank goes before one without; otherwise the better rank first.
    const auto rank = [&](int horse) { return analysis.TenkaiRank[size_t(horse)]; };
    const int d = rank(sets.preferred), e = rank(sets.second);
    // Only the first two axes are compared. Ranks 5 and 2 swap, making the rank-2 horse preferred;
    // ranks 0 and 4 swap too; a second axis of rank 0, or equal ranks, keep the order.
    if (e != 0 && (d == 0 || e < d)) std::swap(sets.preferred, sets.second);
    return sets;
}

BetSource betSource(const RaceSlotRecords& records, RaceAnalysis& analysis, const BetChecks& checks) {
    // Fills the analysis odds before any list reads them, which is why analysis is taken
    // non-const.
    readCombinationOdds(records, analysis);
    const int runners = records.registeredRunners();
    const std::string_view quinella = records.oddsRecord(DayFile::QuinellaOdds);
    // The O2 record counts as present when its race number field is not 0.
    return {analysis, axisSets(runners, analysis), runners,
            fieldNumber(fieldOf(quinella, RaceRecordView::RaceNumber)) != 0, checks};
}

std::set<std::string> betCandidates(BetType type, const BetSource& source) {
    Candidates candidates;
    kCandidateRules[size_t(type)](source, candidates);
    return candidates;
}

BetList generateBetList(BetType type, const BetSource& source) {
    const BetRowFormat& format = kRowFormats[size_t(type)];
    const std::span<const double> odds = format.odds(source.analysis);
    const std::span<const int> popularity = format.popularity(source.analysis);
    // Bracket quinella's hidden pattern column stays blank: its combination numbers are brackets,
    // not horses.
    const int patternColumn = type == BetType::BracketQuinella ? -1 : betColumn(type, BetColumn::PopularityPattern);

    BetList list = emptyBetList(type);
    // Drops the empty data row of emptyBetList so the first bet gets number 1.
    list.rows.pop_back();
    // Candidates come in ascending text order, so the cut keeps the lowest texts.
    for (const std::string& text : betCandidates(type, source)) {
        const int ordinal = comboOrdinal(type, text);
        if (ordinal <= 0 || (checksOdds(type) && !(odds[size_t(ordinal)] > 0))) continue;
        // Tested before each row is added, so a cut list holds at most 306 rows.
        if (format.cut && list.dataRows() == kMaxListedBets) break;
        BetRow& row = list.rows.emplace_back(size_t(list.columnCount()));
        const auto put = [&](BetColumn role, std::string value) { row[size_t(betColumn(type, role))] = std::move(value); };
        put(BetColumn::Number, rightAligned(list.dataRows(), format.numberWidth));
        put(BetColumn::Combination, text);
        put(BetColumn::Odds, decimalText(odds[size_t(ordinal)], format.oddsWidth, 1));
        put(BetColumn::Popularity, rightAligned(popularity[size_t(ordinal)], format.popularityWidth));
        if (patternColumn >= 0) row[size_t(patternColumn)] = popularityPattern(source.analysis, combinationAt(type, ordinal));
    }
    // With no bet, an empty data row goes back so the grid keeps its two rows.
    if (list.dataRows() == 0) list.rows.emplace_back(size_t(list.columnCount()));
    return list;
}

std::array<BetList, 8> buildBetLists(const RaceSlotRecords& records, RaceAnalysis& analysis, const BetChecks& checks) {
    const BetSource source = betSource(records, analysis, checks);
    std::array<BetList, 8> lists;
    for (const BetTypeRow& row : kBetTypes) lists[size_t(row.type)] = generateBetList(row.type, source);
    return lists;
}

} // namespace zefa
