#pragma once
#include <cstdint>
#include <string_view>

// Writes the m x n column-major matrix A (leading dimension m) row by row on
// the unit, one laid-out write per row, with nb two-blank records before and
// na after.
void print_matrix(const double* A, std::int32_t unit, std::string_view layout,
                  std::int32_t m, std::int32_t n, std::int32_t nb, std::int32_t na);
