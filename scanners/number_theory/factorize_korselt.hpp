#pragma once
#include <array>
#include <cstdint>

namespace scan {
// Room for the longest factor list of any 32-bit N: -2^31 gives 31 twos
// and a final -1.
inline constexpr int factor_capacity = 32;
using factor_list = std::array<std::int32_t, factor_capacity>;
}  // namespace scan

// The prime factors of N with multiplicity in F(1..NF) (F[0..NF-1]), in
// ascending order for N >= 4; a prime N (and N = +-1) gives F = (1), NF = 1.
// KORS = 1 when N is square-free with at least three prime factors and
// p - 1 divides N - 1 for each of them (an absolute pseudoprime), else 0.
void factorize_korselt(std::int32_t N, scan::factor_list& F, std::int32_t& NF, std::int32_t& KORS);

// The same for a composite N whose least prime factor IDIV a caller's
// is_prime(N, IDIV) has already found, so that trial division is not
// repeated.
void factorize_korselt_from(std::int32_t N, std::int32_t IDIV, scan::factor_list& F, std::int32_t& NF,
                            std::int32_t& KORS);
