/*
 * Builds a simulated betting market for one race from win chances. The finishing-order triples
 * from harville() give the share of each bet type's pool that every combination draws. A pool
 * formula then turns a share into odds in tenths. The constructor fills one bet type's shares and
 * prices that type before moving on, storing low and high odds and popularity by combination
 * ordinal. paidOdds reprices a winning combination once the first three are known, counting the
 * stakes on the other winners paid from the same pool.
 */
#include "sample/OddsModel.h"

#include "jvdata/Combinations.h"
#include "sample/TopChances.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zefa {
namespace {

constexpr int kFullPlaces = 3;
constexpr int kFewStarters = 8; // below this, two places are paid

// The share of the pool JRA pays back, by bet type.
constexpr std::array<double, 8> kPayback{0.80, 0.80, 0.775, 0.775, 0.775, 0.75, 0.75, 0.725};
// Winning combinations of one race, by bet type (place: placesPaid).
constexpr std::array<int, 8> kWinners{1, 0, 1, 1, 3, 1, 1, 1};
// Largest odds the record's field can hold, in tenths.
constexpr std::array<long long, 8> kHighest{9999, 9999, 99999, 999999, 99999, 999999, 999999, 9999999};
// In tenths, so 10 is odds of 1.0.
constexpr long long kLowest = 10; // JRA pays at least the stake back

// Scales the chances to sum to one; a sum of zero or below gives all zeros.
std::vector<double> normalisedChances(std::vector<double> p) {
    const double sum = std::accumulate(p.begin(), p.end(), 0.0);
    for (double& x : p) x = sum > 0 ? x / sum : 0;
    return p;
}

// The ordinal of an unordered pair of horses (quinella and wide order).
int pairOrdinal(int a, int b) {
    const std::array<int, 2> pair{std::min(a, b), std::max(a, b)};
    // Wide ordering serves both quinella and wide, so a pair has the same ordinal in either table.
    return comboOrdinal(BetType::Wide, comboText(pair));
}

} // namespace

Market::Market(std::vector<double> win, std::vector<double> placeBasis, int registered)
    : win_(normalisedChances(std::move(win))), registered_(registered) {
    // Only horses with a positive chance count as starters. Index 0 is skipped because chances are
    // indexed by horse number.
    const int starters = int(std::count_if(win_.begin() + 1, win_.end(), [](double x) { return x > 0; }));
    // Must be set before the loop below, because place shares and their prices depend on it.
    placesPaid_ = starters < kFewStarters ? 2 : kFullPlaces;
    const Triples all = harville(win_);
    // Place shares come from their own basis; every other type uses the win chances.
    const Triples forPlace = harville(normalisedChances(std::move(placeBasis)));
    const int n = int(win_.size()) - 1;
    // The chance that a and b fill the first two places in either order, summed over every
    // third-place horse c.
    const auto quinellaChance = [&](int a, int b) {
        double q = 0;
        for (int c = 1; c <= n; ++c) q += all[tripleAt(a, b, c)] + all[tripleAt(b, a, c)];
        return q;
    };
    // Each type is priced right after its shares are filled, since price reads only that type's
    // shares.
    for (const BetTypeRow& row : kBetTypes) {
        std::vector<double>& shares = shares_[size_t(row.type)];
        shares.assign(size_t(row.combinations), 0.0);
        for (int k = 1; k <= row.combinations; ++k) {
            const auto combo = combinationAt(row.type, k).values;
            // A combination with a number above n, a horse not in the race, leaves q at 0.
            const int x = combo[0], y = combo[1], z = combo[2];
            double q = 0;
            switch (row.type) {
            case BetType::Win: q = x <= n ? win_[x] : 0; break;
            case BetType::Place:
                // Divided by the places paid, since that many horses place in each race; wide is
                // likewise divided by three.
                if (x <= n) q = placeChance(forPlace, n, placesPaid_, x) / placesPaid_;
                break;
            case BetType::BracketQuinella:
                // A bracket pair collects the quinella chance of every horse pair a < b with a in
                // bracket x and b in bracket y.
                for (int a = 1; a <= n; ++a)
                    for (int b = a + 1; b <= n; ++b)
                        if (bracketOf(registered_, a) == x && bracketOf(registered_, b) == y) q += quinellaChance(a, b);
                break;
            case BetType::Quinella:
                if (y <= n) q = quinellaChance(x, y);
                break;
            case BetType::Wide:
                if (y <= n) q = wideChance(all, n, x, y) / kFullPlaces;
                break;
            case BetType::Exacta:
                if (std::max(x, y) <= n) for (int c = 1; c <= n; ++c) q += all[tripleAt(x, y, c)];
                break;
            case BetType::Trio:
                if (z <= n) q = all[tripleAt(x, y, z)] + all[tripleAt(x, z, y)] + all[tripleAt(y, x, z)] + all[tripleAt(y, z, x)] + all[tripleAt(z, x, y)] + all[tripleAt(z, y, x)];
                break;
            case BetType::Trifecta:
                if (std::max({x, y, z}) <= n) q = all[tripleAt(x, y, z)];
                break;
            }
            shares[size_t(k - 1)] = q;
        }
        price(row.type);
    }
}

bool Market::bracketPairInRace(int a, int b) const {
    int inA = 0, inB = 0;
    for (int h = 1; h <= registered_; ++h) {
        inA += bracketOf(registered_, h) == a ? 1 : 0;
        inB += bracketOf(registered_, h) == b ? 1 : 0;
    }
    return a == b ? inA >= 2 : inA > 0 && inB > 0;
}

// top is the finishing order from the winner down and needs placesPaid_ entries for place and
// three for wide. others sums the shares of the other winning combinations in the same pool: the
// other placed horses, or the other two pairs among the first three. Every other type uses zero.
long long Market::paidOdds(BetType type, int ordinal, std::span<const int> top) const {
    const std::vector<double>& shares = shares_[size_t(type)];
    const double share = shares[size_t(ordinal - 1)];
    const Combination combo = combinationAt(type, ordinal);
    const auto numbers = combo.numbers();
    double others = 0;
    if (type == BetType::Place) {
        for (int i = 0; i < placesPaid_; ++i)
            if (top[size_t(i)] != numbers[0]) others += shares[size_t(top[size_t(i)] - 1)];
    } else if (type == BetType::Wide) {
        for (int i = 0; i < kFullPlaces; ++i)
            for (int j = i + 1; j < kFullPlaces; ++j) {
                const int k = pairOrdinal(top[size_t(i)], top[size_t(j)]);
                if (k != ordinal) others += shares[size_t(k - 1)];
            }
    }
    return poolOdds(type, share, others);
}

long long Market::poolOdds(BetType type, double share, double othersPaid) const {
    const double payback = kPayback[size_t(type)];
    const int winners = type == BetType::Place ? placesPaid_ : kWinners[size_t(type)];
    // Stakes on every winning combination come back first; the rest is split evenly between them.
    const double odds = 1.0 + (payback - share - othersPaid) / (winners * share);
    // The epsilon keeps a product that falls a rounding error short of a whole tenth from losing
    // that tenth. The result is then held between 1.0 and the largest value the type's field
    // holds.
    return std::clamp((long long)std::floor(odds * 10 + 1e-9), kLowest, kHighest[size_t(type)]);
}

void Market::price(BetType type) {
    const BetTypeRow& row = betTypeRow(type);
    const std::vector<double>& shares = shares_[size_t(type)];
    TypeOdds& out = odds_[size_t(type)];
    // Combinations outside the race stay kNotSold, with popularity 0.
    out.low.assign(size_t(row.combinations), kNotSold);
    out.high = out.low;
    out.popularity.assign(size_t(row.combinations), 0);
    const int n = int(win_.size()) - 1;
    for (int k = 1; k <= row.combinations; ++k) {
        const Combination combo = combinationAt(type, k);
        const auto numbers = combo.numbers();
        const int highest = *std::max_element(numbers.begin(), numbers.end());
        // A bracket pair is in the race when its brackets hold horses, and a same-bracket pair
        // needs two of them. Other types need every number within the horse count.
        const bool inRace = type == BetType::BracketQuinella ? bracketPairInRace(numbers[0], numbers[1]) : highest <= n;
        if (!inRace) continue;
        const double share = shares[size_t(k - 1)];
        if (share <= 0) {
            // A combination in the race with no chance, such as one with a zero-chance horse, is
            // marked cancelled. The record writers print this as dashes.
            out.low[size_t(k - 1)] = out.high[size_t(k - 1)] = kCancelled;
            continue;
        }
        if (type != BetType::Place && type != BetType::Wide) {
            out.low[size_t(k - 1)] = out.high[size_t(k - 1)] = poolOdds(type, share, 0.0);
            continue;
        }
        // Place and wide pay more the less the other winners were backed: the bounds take the
        // most and the least backed company.
        std::vector<double> company;
        // Company for place is each other starting horse's own share. For wide it is the two pairs
        // that a third horse h would form with the pair's horses, which win together with it.
        for (int h = 1; h <= n; ++h) {
            if (std::ranges::find(numbers, h) != numbers.end() || win_[h] <= 0) continue;
            if (type == BetType::Place)
                company.push_back(shares[size_t(h - 1)]);
            else
                company.push_back(shares[size_t(pairOrdinal(numbers[0], h) - 1)] + shares[size_t(pairOrdinal(numbers[1], h) - 1)]);
        }
        std::ranges::sort(company);
        // A place bet shares its pool with placesPaid_ − 1 other horses. A wide pair shares it
        // with the two pairs of its third horse, already summed into one company value.
        const int others = type == BetType::Place ? placesPaid_ - 1 : 1;
        const double most = std::accumulate(company.end() - others, company.end(), 0.0);
        const double least = std::accumulate(company.begin(), company.begin() + others, 0.0);
        // The most heavily backed company leaves the least to split, so it sets the low bound; the
        // least backed sets the high one.
        out.low[size_t(k - 1)] = poolOdds(type, share, most);
        out.high[size_t(k - 1)] = poolOdds(type, share, least);
    }
    // Only combinations with low odds above zero are ranked, lowest odds first and ties in ordinal
    // order. The rest keep popularity 0.
    std::vector<int> ranked;
    for (int k = 1; k <= row.combinations; ++k)
        if (out.low[size_t(k - 1)] > 0) ranked.push_back(k);
    std::ranges::stable_sort(ranked, {}, [&](int k) { return out.low[size_t(k - 1)]; });
    for (size_t i = 0; i < ranked.size(); ++i) out.popularity[size_t(ranked[i] - 1)] = int(i) + 1;
}

} // namespace zefa
