#pragma once
#include <cstdint>

// The n x n matrix A on the unit, one record per row in the layout of
// n1_s_binding, three numbers to a line; no empty record follows.
void n1_s_print_matrix(std::int32_t unit, std::int32_t n, const double* A);
