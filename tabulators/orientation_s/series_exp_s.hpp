#pragma once
// The exponential of an orientation-s number by its power series: the sum
// starts as j + a, j = (0, 1, 0), and each further term is m(y,e,a) times
// the previous one divided by k, k = 2..100, so the powers are right-nested.
// The series stops at the first step that changes no component; a series
// still changing at k = 100 leaves its partial sum in b and writes one
// warning record on the unit.
#include <cstdint>

// n components (3: the matrix is 3 x 3); a and b distinct.
void n1_s_series_exp(std::int32_t n, const double* a, double* b, double y,
                     const double* e, std::int32_t unit);

// The same with three components and its own warning text.
void n1_s_series_exp_dim3(const double* a, double* b, double y, const double* e,
                          std::int32_t unit);
