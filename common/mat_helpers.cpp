/*
 * Plain loops over column-major arrays, where element (i, j) of a matrix with ld rows lies at i +
 * ld * j; a dimension of zero or less makes its loop run no times.
 */
#include "common/mat_helpers.hpp"

#include <cstddef>

namespace {

inline std::ptrdiff_t at(std::int32_t i, std::int32_t j, std::int32_t ld) {
    // Widened before the multiplication, so that ld * j cannot overflow 32 bits.
    return static_cast<std::ptrdiff_t>(i) + static_cast<std::ptrdiff_t>(ld) * j;
}

}  // namespace

void mat_vec(std::int32_t n, const double* A, const double* x, double* r) {
    for (std::int32_t i = 0; i < n; ++i) {
        double sum = 0.0;
        for (std::int32_t j = 0; j < n; ++j) sum = sum + A[at(i, j, n)] * x[j];
        r[i] = sum;
    }
}

void mat_zero(double* C, std::int32_t m, std::int32_t n) {
    for (std::int32_t j = 0; j < n; ++j)
        for (std::int32_t i = 0; i < m; ++i) C[at(i, j, m)] = 0.0;
}

void mat_mul(const double* A, std::int32_t p, std::int32_t q, const double* B,
             std::int32_t s, double* C) {
    // The products are added onto C, so it must start cleared.
    mat_zero(C, p, s);
    for (std::int32_t i = 0; i < p; ++i)
        for (std::int32_t k = 0; k < q; ++k)
            for (std::int32_t j = 0; j < s; ++j)
                C[at(i, j, p)] = C[at(i, j, p)] + A[at(i, k, p)] * B[at(k, j, q)];
}
