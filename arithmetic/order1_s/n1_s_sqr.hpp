#pragma once
// Square roots of orientation-s numbers by Heron's iteration
// T <- (T + a/T) / 2 from T = a / (0.5, -0.5, -0.5). From step 11 on it
// stops once the L1 residual of T*T against a, relative to the L1 norm of
// a, is below 1.0e-15 (iERR = 0); after 100 steps iERR = 100 with the 100th
// iterate in c. A division's own code is not passed on. c distinct from a.
#include <cstdint>

inline constexpr std::int32_t n1_s_sqr_max_steps = 100;  // also the iERR at the limit

// With the closed-form division n1_s_div (y = 1, e = (1, 0)). The zero
// number, and a number with a0 = 0 and a1 = a_1, give c = 0.
void n1_s_sqr(double* c, const double* a, std::int32_t& iERR);

// With n1_s_div_general and the parameters of n1_s_param_block (n = 3).
// Only the zero number gives c = 0 at once.
void n1_s_sqr_general(std::int32_t n, double* c, const double* a, std::int32_t& iERR);
