#pragma once
// The multiplication matrix of orientation s: a*b = M b, with a and b stored
// (a_1, a0, a1) and the parameter set y, e = (e0, e1).

// M = m(y,e,a), 3 x 3 column-major; every entry is written. Neither e0 nor y
// is tested: a zero one is a floating-point fault.
void mult_matrix_s(const double* a, double* M, double y, const double* e);
