#pragma once
// Quotients of orientation-s numbers, c = x / a. c distinct from x and a.
#include <cstdint>

// c = m(y,e,a)^-1 x with the parameters of n1_s_param_block (n = 3). When
// m(y,e,a) is nearly singular (n1_s_mat_inv gives iERR = 1) the pseudo
// division c = (MI j)*x, MI the pseudo-inverse and j = (0, 1, 0), with
// iERR = 1; otherwise iERR = 0.
void n1_s_div_general(std::int32_t n, double* c, const double* x, const double* a,
                      std::int32_t& iERR);

// c = x / a for the parameter set y = 1, e = (1, 0), by the closed-form
// inverse of m(a); M (3 x 3) receives that inverse, or its replacement when
// m(a) is singular (DET = (D^2 + a0^2) a0 = 0 with D = a1 - a_1):
//   iERR 0: M = m(a)^-1, c = M x;
//   iERR 1 (D != 0): the pseudo-inverse of m(a), c = (M j)*x;
//   iERR 2 (D = 0, a1 != 0): M(2,1) = M(2,3) = 1/(2 a1), the rest 0; c = 0;
//   iERR 3 (a = 0): M = 0, c = 0.
// Only the pseudo-division product reads n1_s_param_block.
void n1_s_div(double* c, const double* x, const double* a, double* M, std::int32_t& iERR);
