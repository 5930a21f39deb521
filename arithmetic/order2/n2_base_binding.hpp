#pragma once
// The order-1 layer under the order-2 arithmetic: the orientation-r product
// with y and e from n2_param_block, d = 2 and 3 only, adjugate inverses
// that need |det| > 1e-10, iERR = 4 for any other d.
#include <cstdint>

#include "arithmetic/order1/n1_r_matrix.hpp"
#include "arithmetic/order2/n2_param_block.hpp"

struct n2_base_binding {
    static constexpr std::int32_t max_dim = 3;
    static void mult_matrix(std::int32_t d, const double* a, double* M) {
        n1_r_mult_matrix(d, a, M, n2_param_block.y, n2_param_block.e);
    }
    static void mat_vec(std::int32_t d, double* c, const double* M, const double* x) {
        n1_r_mat_vec(d, c, M, x);
    }
    static constexpr double det_threshold = 1e-10;
    static constexpr std::int32_t bad_dim_code = 4;
};
