#pragma once
#include <array>
#include <cstdint>

namespace scan {
// Room for the longest factor list of any 32-bit N: -2^31 gives 31 twos
// and a final -1.
inline constexpr int factor_capacity = 32;
using factor_list = std::array<std::int32_t, factor_capacity>;

// F(1..NF) (F[0..NF-1]): the divisors is_prime finds, one call after the
// other on the cofactor, then the last cofactor; a prime N (and N = +-1)
// gives F = (1), NF = 1. The list of a composite N starts at its least
// prime factor IDIV, which factor_list_from takes from a caller that has
// already run is_prime(N, IDIV).
void factor_list_of(std::int32_t N, factor_list& F, std::int32_t& NF);
void factor_list_from(std::int32_t N, std::int32_t IDIV, factor_list& F, std::int32_t& NF);

// The Korselt test of a factor list: 1 when it has at least three entries,
// strictly ascending, and F(j) - 1 divides N - 1 for each of them, else 0.
std::int32_t korselt_flag(std::int64_t N_minus_1, const factor_list& F, std::int32_t NF);
}  // namespace scan

// The prime factors of N with multiplicity in ascending order (N >= 4) and
// the Korselt flag: KORS = 1 exactly for an absolute pseudoprime.
void factorize_korselt(std::int32_t N, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS);

// The same for a composite N whose least prime factor IDIV a caller's
// is_prime(N, IDIV) has already found, so that trial division is not
// repeated.
void factorize_korselt_from(std::int32_t N, std::int32_t IDIV, scan::factor_list& F, std::int32_t& NF,
                            std::int32_t& KORS);
