#pragma once
#include <cstdint>

// v = j = (0, 1, 0, ...), n components (n >= 2): the unit for y = 1.
void n1_s_unit(std::int32_t n, double* v);
