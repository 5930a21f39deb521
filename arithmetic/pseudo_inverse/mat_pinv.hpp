#pragma once
#include <cstdint>

// X (N x M) = the pseudo-inverse of A (M x N), by Householder
// triangularisation with the tolerance TOL. Without a skipped column it is
// R^-1 Q^T; otherwise a complete orthogonal decomposition is built and the
// runs of diagonal entries above TOL are inverted block by block, the rest
// counting as zero. The caller's work storage: U (M x M, left holding the
// accumulated reflections), V (N x N), R (M x N) and D (N). IFL is the rank
// flag of the last triangularisation (1: a column was skipped).
void mat_pinv(const double* A, std::int16_t M, std::int16_t N, double* X, double* U,
              double* V, double* R, double* D, double TOL, std::int16_t& IFL);
