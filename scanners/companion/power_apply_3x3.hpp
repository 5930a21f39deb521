#pragma once
#include <cstdint>

// The power of the last in-range call of power_apply_3x3, M^(E-2) with each
// entry reduced mod NMOD (entries in (-NMOD, NMOD), signs as the remainders
// leave them); column-major, zero at program start. The scanners list it.
namespace power_matrix_block {
extern double R[9];
}

// (X, Y, Z) = M^(E-2) V mod NMOD, each in [0, NMOD), by square-and-multiply
// from the lowest bit of E - 2. M is 3 x 3 column-major, V has V(1) = 1 and
// V(2) = 0. An E outside 2 .. 8,388,607 gives (0, 0, 0) and leaves R alone;
// within it every product is below 3 NMOD^2 < 2^48 and so exact.
void power_apply_3x3(const double* M, const double* V, std::int32_t E, std::int32_t& X,
                     std::int32_t& Y, std::int32_t& Z, std::int32_t NMOD);
