#pragma once
// The orientation-s product: numbers stored (a_1, a0, a1), a*b = m(y,e,a) b.
// Matrices have the leading dimension n (at least 3); the arithmetic works
// on rows and columns 1 to 3.
#include <cstdint>

// M = m(y,e,a) with y, e0, e1 from n1_s_param_block: the entries of
// mult_matrix_s. A zero y or e0 is not tested: it is a floating-point fault.
void n1_s_mult_matrix(std::int32_t n, const double* a, double* M);

// c = M x (three components), each row as (M(i,1) x1 + M(i,2) x2) + M(i,3) x3;
// c distinct from x.
void n1_s_mat_vec(std::int32_t n, double* c, const double* M, const double* x);
