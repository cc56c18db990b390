/*
 * Turns win chances into Harville chances for every ordered first-three triple, then sums those
 * into the chance of one horse placing or of a pair both finishing in the first three.
 */
#include "sample/TopChances.h"

namespace zefa {

Triples harville(const std::vector<double>& p) {
    Triples t(size_t(kTripleSide * kTripleSide * kTripleSide), 0.0);
    const int n = int(p.size()) - 1;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b)
            for (int c = 1; c <= n; ++c) {
                // Triples that repeat a horse or hold a horse without a positive chance stay 0.
                if (a == b || a == c || b == c || p[a] <= 0 || p[b] <= 0 || p[c] <= 0) continue;
                // With p[a] 0.5, p[b] 0.3 and p[c] 0.1 this is 0.5 × 0.3/0.5 × 0.1/0.2 = 0.15.
                t[tripleAt(a, b, c)] = p[a] * p[b] / (1 - p[a]) * p[c] / (1 - p[a] - p[b]);
            }
    return t;
}

namespace {

// Adds a triple's chance as the literal walk does: only when it is positive.
void add(double& sum, double q) {
    if (q > 0) sum += q;
}

} // namespace

double placeChance(const Triples& t, int n, int places, int x) {
    double sum = 0;
    for (int a = 1; a <= n; ++a)
        for (int b = 1; b <= n; ++b) {
            // With x first or second, every third horse counts; otherwise x must be third, which
            // counts only for three places.
            if (a == x || b == x) {
                for (int c = 1; c <= n; ++c) add(sum, t[tripleAt(a, b, c)]);
            } else if (places == 3) {
                add(sum, t[tripleAt(a, b, x)]);
            }
        }
    return sum;
}

double wideChance(const Triples& t, int n, int x, int y) {
    double sum = 0;
    for (int a = 1; a <= n; ++a) {
        // With one of the pair first, the other is second with any third, or third; otherwise the
        // pair fills second and third in either order.
        if (a == x || a == y) {
            const int other = a == x ? y : x;
            for (int b = 1; b <= n; ++b) {
                if (b == other) {
                    for (int c = 1; c <= n; ++c) add(sum, t[tripleAt(a, b, c)]);
                } else {
                    add(sum, t[tripleAt(a, b, other)]);
                }
            }
        } else {
            add(sum, t[tripleAt(a, x, y)]);
            add(sum, t[tripleAt(a, y, x)]);
        }
    }
    return sum;
}

} // namespace zefa
