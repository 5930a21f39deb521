/*
 * Plain loops over column-major matrices, used by the modular power; a zero or negative size
 * leaves the target untouched.
 */
#include "scanners/coefficient/matrix_mod.hpp"

#include "scanners/number_theory/exact_mod.hpp"

// Element by element, so the entries are taken in storage order.
void mat_mod(double* DST, const double* SRC, double R, std::int32_t n, std::int32_t m) {
    // Both sizes are tested, as two negative ones would give a positive product: -2 * -3 = 6.
    if (n <= 0 || m <= 0) return;
    const scan::exact_modulus mod(R);
    const std::int32_t size = n * m;
    for (std::int32_t k = 0; k < size; ++k) DST[k] = mod(SRC[k]);
}

void mat_copy(double* DST, const double* SRC, std::int32_t n, std::int32_t m) {
    for (std::int32_t i = 0; i < n; ++i)
        for (std::int32_t j = 0; j < m; ++j) DST[i + n * j] = SRC[i + n * j];
}

void mat_add_identity(double* A, std::int32_t n) {
    for (std::int32_t i = 0; i < n; ++i) A[i + n * i] = 1.0 + A[i + n * i];
}
