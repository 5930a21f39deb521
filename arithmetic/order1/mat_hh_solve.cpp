/*
 * Reduces A to a triangle with one Householder reflection per column, applied at once to the later
 * columns and to B, then solves for each column of X from the last row upwards. The reflection
 * vectors stay in A, diagonal included, so the triangle's diagonal is found only in D.
 */
#include "arithmetic/order1/mat_hh_solve.hpp"

#include <cmath>

namespace {

// h * (v . column j), v the Householder vector in rows k ... n-1 of column
// k of A; then column j += f v.
void reflect(const double* A, double* col, std::int32_t k, std::int32_t n, double h) {
    const double* v = A + k * n;
    double dot = 0.0;
    for (std::int32_t i = k; i < n; ++i) dot = dot + v[i] * col[i];
    const double f = h * dot;
    for (std::int32_t i = k; i < n; ++i) col[i] = col[i] + f * v[i];
}

}  // namespace

void mat_hh_solve(double* A, double* B, double* X, double* D, std::int32_t n,
                  std::int32_t m, std::int32_t& iERR) {
    iERR = 0;
    for (std::int32_t k = 0; k < n; ++k) {
        double* ak = A + k * n;
        double s = 0.0;
        for (std::int32_t i = k; i < n; ++i) s = s + ak[i] * ak[i];
        if (s == 0.0) {
            iERR = 1;
            return;
        }
        const double sigma = ak[k] < 0.0 ? -1.0 : 1.0;  // -0 counts as positive
        D[k] = -(std::sqrt(s) * sigma);
        // This is -2 / (v . v). D[k] has the opposite sign to ak[k], so the two terms cannot
        // cancel. Column (3, 4) has s = 25, D = -5, h = -1/40 and v = (8, 4).
        const double h = 1.0 / (D[k] * ak[k] - s);
        // Must follow h, which needs the old diagonal entry.
        ak[k] = ak[k] - D[k];
        for (std::int32_t j = k + 1; j < n; ++j) reflect(A, A + j * n, k, n, h);
        for (std::int32_t j = 0; j < m; ++j) reflect(A, B + j * n, k, n, h);
    }
    for (std::int32_t j = 0; j < m; ++j) {
        const double* b = B + j * n;
        double* x = X + j * n;
        for (std::int32_t i = n - 1; i >= 0; --i) {
            double sum = 0.0;
            for (std::int32_t l = i + 1; l < n; ++l) sum = sum + A[i + l * n] * x[l];
            x[i] = (b[i] - sum) / D[i];
        }
    }
}
