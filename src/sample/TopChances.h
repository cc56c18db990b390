#pragma once

#include <cstddef>
#include <vector>

namespace zefa {

// Harville chances of the first three home: t[a][b][c] flattened over horse numbers 0..18 is the
// chance that a wins, b is second and c third (the chance of b second is its win chance among
// the rest, and so on). Sums over it run in (a, b, c) order, so that they give the same bits as a
// walk over every triple, while skipping the triples that do not count.
using Triples = std::vector<double>;

inline constexpr int kTripleSide = 19;
inline size_t tripleAt(int a, int b, int c) { return size_t((a * kTripleSide + b) * kTripleSide + c); }

// From the win chances by horse number 1..n (index 0 unused, 0 for a scratched horse).
Triples harville(const std::vector<double>& p);

// The chance that horse x is among the first `places` (2 or 3) of n horses.
double placeChance(const Triples& t, int n, int places, int x);

// The chance that horses x < y are both among the first three of n horses.
double wideChance(const Triples& t, int n, int x, int y);

} // namespace zefa
