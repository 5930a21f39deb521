#include "arithmetic/pseudo_inverse/mat_hh_qr.hpp"

#include <cmath>

#include "arithmetic/pseudo_inverse/column_major.hpp"

using pinv_detail::el;

namespace {

// f = beta * (v . B(k..M, j)) with v = A(k..M, k); B(k..M, j) += f v.
void reflect_column(const double* A, int M, int k, double beta, double* B, int j) {
    double sum = 0.0;
    for (int i = k; i <= M; ++i) sum = sum + el(A, M, i, k) * el(B, M, i, j);
    const double f = beta * sum;
    for (int i = k; i <= M; ++i) el(B, M, i, j) = f * el(A, M, i, k) + el(B, M, i, j);
}

}  // namespace

void mat_hh_qr(double* A, std::int16_t M, std::int16_t N, double* U, double* D,
               double TOL, std::int16_t& IFL) {
    IFL = 0;
    for (int k = 1; k <= N; ++k) D[k - 1] = 0.0;

    for (int k = 1; k <= N; ++k) {
        // A column right of the last row has no remainder left to reduce.
        if (k > M) {
            IFL = 1;
            continue;
        }
        double s = 0.0;
        for (int i = k; i <= M; ++i) s = s + el(A, M, i, k) * el(A, M, i, k);
        if (TOL * TOL > s) {
            IFL = 1;
            continue;
        }
        const double akk = el(A, M, k, k);
        const double alpha = akk >= 0.0 ? -std::sqrt(s) : std::sqrt(s);
        D[k - 1] = alpha;
        const double beta = 1.0 / (alpha * akk - s);
        el(A, M, k, k) = akk - alpha;
        for (int j = k + 1; j <= N; ++j) reflect_column(A, M, k, beta, A, j);
        for (int j = 1; j <= M; ++j) reflect_column(A, M, k, beta, U, j);
    }

    // Only the triangle stays: the diagonal D, zeros below it (rows past the
    // last one do not exist when M < N).
    for (int i = 1; i <= N && i <= M; ++i)
        for (int j = 1; j <= i; ++j) el(A, M, i, j) = j == i ? D[i - 1] : 0.0;
    for (int j = 1; j <= N; ++j)
        for (int i = N + 1; i <= M; ++i) el(A, M, i, j) = 0.0;
}
