#pragma once
// The exponential of an orientation-s number in closed form, valid for the
// parameters y = 1, e = (1, 0): with D = a1 - a_1,
//   exp(a) = e^a0 (a_1 sin D / D, cos D, a1 sin D / D).
// a and b are stored (a_1, a0, a1) and distinct.

void n1_s_closed_exp(const double* a, double* b);

// The same without the factor e^a0 (a0 is not read).
void n1_s_closed_exp_periodic(const double* a, double* b);
