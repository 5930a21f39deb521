#pragma once
#include <cstdint>

// The order-1 multiplication matrix of orientation r, m = m(y,e,a), d x d
// column-major, for d = 1, 2, 3.
void mult_matrix(std::int32_t d, const double* a, double* m, double y, const double* e);
