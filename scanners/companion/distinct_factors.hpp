#pragma once
#include <cstdint>

#include "scanners/number_theory/factorize_korselt.hpp"

namespace scan {

// U(1..NU): F(1..NF) with repeats removed the scanners' way: the first equal
// pair (i, j) in the order i = 1.., j = i+1.. gets U(j) = U(NU), NU shrinks
// by one and the search starts again. 945 = 3^3 5 7 gives (3, 7, 5).
void distinct_factors(const factor_list& F, std::int32_t NF, factor_list& U, std::int32_t& NU);

}  // namespace scan
