/*
 * Checks that placeChance and wideChance, taken from the Harville table of finishing triples,
 * equal a plain triple loop over that same table exactly, not merely within a tolerance. A seeded
 * random source builds win chances for fields of 2 to 18 horses, each once complete and once with
 * one horse given zero chance. The loop adds every table entry whose chance is above zero and
 * whose triple meets the wanted condition.
 */
#include "sample/SampleRandom.h"
#include "sample/TopChances.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zefa {
namespace {

// The literal walk over every triple that the fast sums must equal to the last bit.
template <class Wanted>
double literalSum(const Triples& t, int n, Wanted wanted) {
    double sum = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            for (int c = 1; c <= n; ++c) {
                const double q = t[tripleAt(a, b, c)];
                // Only entries above zero are added, in ascending order of a, then b, then c.
                if (q > 0 && wanted(a, b, c)) sum += q;
            }
    return sum;
}

bool has(int a, int b, int c, int h) { return h == a || h == b || h == c; }

// Fields of every size, with and without scratched horses.
TEST(TopChances, PlaceAndWideSumsGiveTheBitsOfTheLiteralWalk) {
    SampleRandom random(17);
    for (int n = 2; n <= 18; ++n)
        for (int scratched = 0; scratched <= 1; ++scratched) {
            std::vector<double> p(size_t(n) + 1, 0.0);
            double total = 0;
            // Each weight is exp(1.1·z), so every weight is positive, and total gathers all of
            // them.
            for (int h = 1; h <= n; ++h) total += p[size_t(h)] = std::exp(1.1 * random.normal());
            // std::exchange zeroes one horse's weight and returns the old value, which is taken
            // off the total so the remaining weights still sum to one after the division.
            if (scratched) total -= std::exchange(p[size_t(random.between(1, n))], 0.0);
            for (double& x : p) x /= total;
            const Triples t = harville(p);
            for (int x = 1; x <= n; ++x) {
                EXPECT_EQ(placeChance(t, n, 3, x), literalSum(t, n, [&](int a, int b, int c) { return has(a, b, c, x); })) << n << " " << x;
                // Horses run from 1 to n, so passing 0 as the third horse makes has() ignore third
                // place: only triples with x first or second count.
                EXPECT_EQ(placeChance(t, n, 2, x), literalSum(t, n, [&](int a, int b, int) { return has(a, b, 0, x); })) << n << " " << x;
                for (int y = x + 1; y <= n; ++y)
                    EXPECT_EQ(wideChance(t, n, x, y), literalSum(t, n, [&](int a, int b, int c) { return has(a, b, c, x) && has(a, b, c, y); }))
                        << n << " " << x << "-" << y;
            }
        }
}

} // namespace
} // namespace zefa
