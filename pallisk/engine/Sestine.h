#pragma once
// Sestine of the played numbers by their rank in the lexicographic order of positions: the
// binomial coefficients, the position of a rank (TrovaSest) and the rank of six positions. Rank 1
// is the positions (1, 2, 3, 4, 5, 6), rank C(n, 6) the positions (n - 5, ..., n).

#include <array>
#include <cstdint>

namespace pallisk {

// The positions p1 < ... < p6 of a sestina in giocati, from 1.
using Posizioni = std::array<int, 6>;

// The most numbers a development can play.
inline constexpr int kMaxGiocati = 90;

// C(n, k) exactly, for 0 <= n <= 90 and 0 <= k <= 6; 0 when k > n or either is outside.
std::int64_t binomiale(int n, int k);

// The positions of the sestina of rank `num` among the sestine of n positions, 6 <= n <= 90,
// 1 <= num <= C(n, 6). A rank outside that range gives the nearest one's positions.
Posizioni TrovaSest(int n, std::int64_t num);

// The rank of ascending positions p1 < ... < p6 of n positions (the inverse of TrovaSest).
std::int64_t rangoDi(int n, const Posizioni& p);

} // namespace pallisk
