#pragma once
#include <cstdint>

// An n1_number of orientation r is d doubles a0 ... a(d-1); its
// parameter_set is y and e0 ... e(d-1); its multiplication_matrix
// m = m(y,e,a) is d x d, column-major with leading dimension d, so that
// a*b = m b.

// m = m(y,e,a) for d = 1, 2, 3; every entry written, none read.
void mult_matrix(std::int32_t d, const double* a, double* m, double y, const double* e);
