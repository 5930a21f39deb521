#pragma once
// The logarithm of orientation-s numbers b = (b_1, b0, b1) that are
// exponentials of an angle D: b0 = cos D, b1 - b_1 = sin D, and
// |b_1| > |b1| marks a negative angle.
#include <cstdint>

// The principal logarithm, by the arcsine of b1 - b_1 clamped to [-1, 1];
// C0 is always 0. b and C distinct.
void n1_s_ln(const double* b, double* C);

// The factor F with which F C, C = ln(b), gives back the full angle; where
// |b0| is within n1_s_eps of 1 the principal angle is near 0 and F is
// +-n1_s_big instead.
void n1_s_ln_factor(double& F, const double* b);

inline constexpr double n1_s_eps = 1.0e-13;
inline constexpr double n1_s_big = 1.0 / (n1_s_eps * n1_s_eps);
static_assert(n1_s_big == 9.999999999999999e+25);
