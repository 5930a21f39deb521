#pragma once
// Square root of an order-2 number by Heron's iteration.
#include <cstdint>

inline constexpr std::int32_t n2_sqr_max_steps = 100;  // also the iERR at the limit

// c with c*c = a, c distinct from a. The zero number gives zero without a
// division. Otherwise x(k+1) = (x(k) + a/x(k)) / 2 from x0 = a/s, s the
// start value of the dimensions; from step 11 on it stops once the L1
// residual of z*z against a, relative to the L1 norm of a, is below 1e-15.
// iERR: 0; the code of a failed division (2 or 3; c is then zero); 100 with
// the 100th iterate in c; 4, and nothing computed, for dimensions outside
// 2 ... 3.
// The start value of n2_sqr in c: zero, then the components (i, k), from 1,
// in this order, a later write winning: (1,1) = 0.5, (1,d1) = -0.5 when
// d1 <= d2, (1,d2) = 0.5, (d1,d2) = -0.5.
void n2_sqr_start(std::int32_t d1, std::int32_t d2, double* c);

void n2_sqr(std::int32_t d1, std::int32_t d2, double* c, const double* a, std::int32_t& iERR);
