#pragma once
// The orientation-r order-1 arithmetic with its parameters in the shared
// block n1_param_block: d = 2, 3, 4; adjugate inverses need
// |det| > 1e-14, d = 4 goes through the Householder solver, another d gives
// iERR = 5; numbers are listed four to a record.
#include <cstdint>
#include <string_view>

#include "arithmetic/order1/n1_r_matrix.hpp"

// The parameter set y, e = (e0, e1, e2, e3), zero until the program reads
// it; entries beyond e(d-1) stay zero.
struct n1_parameters {
    double y = 0.0;
    double e[4] = {0.0, 0.0, 0.0, 0.0};
};
extern n1_parameters n1_param_block;

struct n1_r_binding {
    static constexpr std::int32_t max_dim = 4;
    static void mult_matrix(std::int32_t d, const double* a, double* M) {
        n1_r_mult_matrix(d, a, M, n1_param_block.y, n1_param_block.e);
    }
    static void mat_vec(std::int32_t d, double* c, const double* M, const double* x) {
        n1_r_mat_vec(d, c, M, x);
    }
    static constexpr std::string_view layout = "(1X,4(1P,D14.6))";
    static constexpr double det_threshold = 1e-14;
    static constexpr std::int32_t bad_dim_code = 5;
};
