#pragma once
// Small column-major matrix routines of the pseudo-inverse package. The
// dimensions are 16-bit; each matrix has the leading dimension of its first
// extent. A dimension of zero or less makes a loop do nothing.
#include <cstdint>

// A(i,i) = A(i,i) + 1, A N x N.
void mat_add_identity_i2(double* A, std::int16_t N);
// A = 0, A M x N.
void mat_zero_i2(double* A, std::int16_t M, std::int16_t N);
// A = B, both M x N; destination first.
void mat_copy_i2(double* A, const double* B, std::int16_t M, std::int16_t N);
// A = B^T, A N x M, B M x N.
void mat_transpose(double* A, const double* B, std::int16_t M, std::int16_t N);
// C = A B, A L x M, B M x N, C L x N; C distinct from A and B.
void mat_mul_i2(const double* A, std::int16_t L, std::int16_t M, const double* B,
                std::int16_t N, double* C);
// C = A^T B, A M x L, B M x N, C L x N; C distinct from A and B.
void mat_tmul(const double* A, std::int16_t L, std::int16_t M, const double* B,
              std::int16_t N, double* C);
