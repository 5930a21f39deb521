/*
 * Builds the matrix of multiplication by a from the shared parameter block, which has to be set
 * before the call. Small d goes to the common order-1 routine, larger d to the rule written out
 * here.
 */
#include "scanners/coefficient/mult_matrix_vantorel.hpp"

#include "common/mult_matrix.hpp"
#include "scanners/coefficient/vantorel_blocks.hpp"
#include "scanners/number_theory/exact_mod.hpp"

namespace p = vantorel_param_block;

void mult_matrix_vantorel(std::int32_t d, const double* a, double* C) {
    if (d <= 0) return;
    if (d >= 4) {
        mult_matrix_vantorel_generic(d, a, C);
        return;
    }
    const double e[3] = {p::e0, p::e1, p::e2};
    mult_matrix(d, a, C, p::y, e);
}

void mult_matrix_vantorel_generic(std::int32_t d, const double* a, double* C) {
    // (i, j) counted from 1 is C[(i - 1) + d (j - 1)]; a(k) is a[k]
    auto at = [&](std::int32_t i, std::int32_t j) -> double& { return C[(i - 1) + d * (j - 1)]; };
    // The diagonals are filled from unscaled a first; row scaling comes last, since it works on
    // the finished entries.
    for (std::int32_t j = 1; j <= d; ++j)
        for (std::int32_t i = j; i <= d; ++i) at(i, j) = a[i - j];
    for (std::int32_t i = 1; i <= d - 1; ++i)
        for (std::int32_t j = i + 1; j <= d; ++j) at(i, j) = -(p::e0 * a[d - (j - i)]);
    const scan::exact_modulus mod(p::rn);
    double yp = 1.0;
    for (std::int32_t i = 2; i <= d; ++i) {
        // Reducing the running power at each row keeps the factors small, so the products stay
        // within what a double holds exactly for longer.
        yp = mod(yp * p::y);
        for (std::int32_t j = 1; j <= d; ++j) at(i, j) = mod(yp * at(i, j));
    }
}
