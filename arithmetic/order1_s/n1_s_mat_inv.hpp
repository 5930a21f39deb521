#pragma once
#include <cstdint>

// AI = A^-1 by the adjugate when |det A| > 1.0e-13 (iERR = 0); otherwise
// (also for a det that is not a number) AI = the pseudo-inverse of A with
// the tolerance 1.0e-13 (iERR = 1). A and AI have the leading dimension n
// (at least 3); the 3 x 3 block is inverted. AI distinct from A.
void n1_s_mat_inv(std::int32_t n, const double* A, double* AI, std::int32_t& iERR);
