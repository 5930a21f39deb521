#include "arithmetic/pseudo_inverse/mat_pinv.hpp"

#include <algorithm>
#include <cmath>

#include "arithmetic/pseudo_inverse/column_major.hpp"
#include "arithmetic/pseudo_inverse/mat_hh_qr.hpp"
#include "arithmetic/pseudo_inverse/mat_tri_inverse.hpp"
#include "arithmetic/pseudo_inverse/small_matrix_i2.hpp"

using pinv_detail::el;

namespace {

void set_identity(double* A, std::int16_t N) {
    mat_zero_i2(A, N, N);
    mat_add_identity_i2(A, N);
}

// Inverts each run of consecutive diagonal entries of R above TOL; X keeps
// zeros in the rows and columns of the others.
void invert_runs(const double* R, std::int16_t M, std::int16_t N, std::int16_t K,
                 double TOL, double* X) {
    auto above = [&](int i) { return std::fabs(el(R, M, i, i)) > TOL; };
    int next = 1;
    while (next <= K) {
        int l = next;
        while (l <= K && !above(l)) ++l;
        if (l > K) return;
        int nb = 0;
        while (l + nb <= K && above(l + nb)) ++nb;
        mat_tri_inverse(R, M, N, static_cast<std::int16_t>(l), static_cast<std::int16_t>(nb), X);
        next = l + nb;
    }
}

}  // namespace

void mat_pinv(const double* A, std::int16_t M, std::int16_t N, double* X, double* U,
              double* V, double* R, double* D, double TOL, std::int16_t& IFL) {
    set_identity(U, M);
    mat_copy_i2(R, A, M, N);
    mat_hh_qr(R, M, N, U, D, TOL, IFL);

    if (IFL == 0) {
        mat_zero_i2(X, N, M);
        mat_tri_inverse(R, M, N, 1, N, X);
        mat_copy_i2(R, X, N, M);  // R now N x M
        mat_mul_i2(R, N, M, U, M, X);
        return;
    }

    // A wide matrix (M < N) has a triangle of M rows only.
    const std::int16_t K = std::min(M, N);
    set_identity(V, N);
    mat_transpose(X, R, M, N);
    mat_hh_qr(X, N, K, V, D, TOL, IFL);
    mat_transpose(R, X, N, M);
    mat_hh_qr(R, M, N, U, D, TOL, IFL);
    mat_zero_i2(X, N, M);
    invert_runs(R, M, N, K, TOL, X);
    mat_mul_i2(X, N, M, U, M, R);  // R now N x M
    mat_tmul(V, N, N, R, M, X);
}
