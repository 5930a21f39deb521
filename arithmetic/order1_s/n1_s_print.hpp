#pragma once
#include <cstdint>

#include "arithmetic/order1/n1_print.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"

// The n x n matrix A on the unit, one record per row in the layout of
// n1_s_binding, three numbers to a line; no empty record follows.
inline void n1_s_print_matrix(std::int32_t unit, std::int32_t n, const double* A) {
    n1_print_rows<n1_s_binding>(unit, n, A);
}
