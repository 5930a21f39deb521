#pragma once
// Test helpers: the parameter block set for one test, and 3 x 3 matrices by
// rows.
#include <array>

#include "arithmetic/order1_s/n1_s_param_block.hpp"

struct with_parameters {
    n1_s_parameters saved = n1_s_param_block;
    with_parameters(double y, double e0, double e1) { n1_s_param_block = {y, e0, e1}; }
    ~with_parameters() { n1_s_param_block = saved; }
};

using matrix3 = std::array<double, 9>;

inline matrix3 by_rows(std::array<double, 9> r) {
    return {r[0], r[3], r[6], r[1], r[4], r[7], r[2], r[5], r[8]};
}
