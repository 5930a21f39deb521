#pragma once
#include <cstdint>

// Householder triangularisation of A (M x N) with a tolerance: a column
// whose remainder has a sum of squares below TOL*TOL is skipped (IFL = 1,
// its diagonal entry 0); otherwise IFL = 0. A becomes the upper triangle R
// with the diagonal D (N values), and the reflections of the steps carried
// out are applied to U (M x M) from the left, so U = Q^T when it starts as
// the identity.
void mat_hh_qr(double* A, std::int16_t M, std::int16_t N, double* U, double* D,
               double TOL, std::int16_t& IFL);
