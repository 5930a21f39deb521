#pragma once
// Element-wise helpers of the coefficient-matrix power; column-major
// matrices with leading dimension n.
#include <cstdint>

// DST(i,j) = SRC(i,j) mod R, truncating; DST may be SRC.
void mat_mod(double* DST, const double* SRC, double R, std::int32_t n, std::int32_t m);
// DST(i,j) = SRC(i,j).
void mat_copy(double* DST, const double* SRC, std::int32_t n, std::int32_t m);
// A(i,i) = 1.0 + A(i,i).
void mat_add_identity(double* A, std::int32_t n);
