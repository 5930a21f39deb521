#pragma once
// Solves A X = B (A n x n, B and X n x m, all column-major with leading
// dimension n) by Householder reduction of A without pivoting and back
// substitution. A and B are overwritten by the reduction; D receives the
// diagonal of the triangular factor. iERR = 1 (X untouched) when a column of
// the reduction is exactly zero, else 0. X shares storage with neither A nor
// B.
#include <cstdint>

void mat_hh_solve(double* A, double* B, double* X, double* D, std::int32_t n,
                  std::int32_t m, std::int32_t& iERR);
