#pragma once
#include <cstdint>

// Inverts the upper-triangular block R(K0..K0+NB-1, K0..K0+NB-1) of R
// (M x N) into the same rows and columns of X (N x M). The entries of X left
// of the diagonal inside the block must be zero; X outside the block is not
// touched.
void mat_tri_inverse(const double* R, std::int16_t M, std::int16_t N, std::int16_t K0,
                     std::int16_t NB, double* X);
