/*
 * Inverts a triangular block by substitution, row by row and from left to right.
 */
#include "arithmetic/pseudo_inverse/mat_tri_inverse.hpp"

#include "arithmetic/pseudo_inverse/column_major.hpp"

using pinv_detail::el;

void mat_tri_inverse(const double* R, std::int16_t M, std::int16_t N, std::int16_t K0,
                     std::int16_t NB, double* X) {
    const int last = K0 + NB - 1;
    // The diagonal comes first, since each X(i, j) below is scaled by X(j, j).
    for (int i = K0; i <= last; ++i) el(X, N, i, i) = 1.0 / el(R, M, i, i);
    if (NB <= 1) return;
    for (int i = K0; i <= last - 1; ++i) {
        for (int j = i + 1; j <= last; ++j) {
            double s = 0.0;
            // Terms with l < i add nothing only because X is zero there.
            for (int l = K0; l <= j - 1; ++l) s = s + el(X, N, i, l) * el(R, M, l, j);
            el(X, N, i, j) = -(s * el(X, N, j, j));
        }
    }
}
