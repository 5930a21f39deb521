/*
 * Plain loops over column-major arrays, addressed through el with indices from 1. The two products
 * clear C and then accumulate into it, while the other routines finish in one pass.
 */
#include "arithmetic/pseudo_inverse/small_matrix_i2.hpp"

#include "arithmetic/pseudo_inverse/column_major.hpp"

using pinv_detail::el;

void mat_add_identity_i2(double* A, std::int16_t N) {
    for (int i = 1; i <= N; ++i) el(A, N, i, i) = el(A, N, i, i) + 1.0;
}

void mat_zero_i2(double* A, std::int16_t M, std::int16_t N) {
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= M; ++i) el(A, M, i, j) = 0.0;
}

void mat_copy_i2(double* A, const double* B, std::int16_t M, std::int16_t N) {
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= M; ++i) el(A, M, i, j) = el(B, M, i, j);
}

void mat_transpose(double* A, const double* B, std::int16_t M, std::int16_t N) {
    // A has leading dimension N where B has M; the arrays must not overlap, as A is written while
    // B is still being read.
    for (int j = 1; j <= N; ++j)
        for (int i = 1; i <= M; ++i) el(A, N, j, i) = el(B, M, i, j);
}

void mat_mul_i2(const double* A, std::int16_t L, std::int16_t M, const double* B,
                std::int16_t N, double* C) {
    // C is cleared before A and B are read, so sharing storage with either would destroy the
    // input.
    mat_zero_i2(C, L, N);
    for (int i = 1; i <= L; ++i)
        for (int k = 1; k <= M; ++k)
            for (int j = 1; j <= N; ++j)
                el(C, L, i, j) = el(A, L, i, k) * el(B, M, k, j) + el(C, L, i, j);
}

// The index k runs down column i of A, so A is read with leading dimension M and no transposed
// copy is made.
void mat_tmul(const double* A, std::int16_t L, std::int16_t M, const double* B,
              std::int16_t N, double* C) {
    mat_zero_i2(C, L, N);
    for (int i = 1; i <= L; ++i)
        for (int k = 1; k <= M; ++k)
            for (int j = 1; j <= N; ++j)
                el(C, L, i, j) = el(A, M, k, i) * el(B, M, k, j) + el(C, L, i, j);
}
