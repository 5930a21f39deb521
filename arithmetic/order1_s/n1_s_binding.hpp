#pragma once
// The order-1 routines (n1_mul, n1_mat_mul, n1_print_vector, ...) bound to
// the orientation-s product: three components, the parameters of
// n1_s_param_block, numbers listed three to a record.
#include <cstdint>
#include <string_view>

#include "arithmetic/order1/n1_binding.hpp"
#include "arithmetic/order1_s/n1_s_matrix.hpp"

struct n1_s_binding {
    // The routines serve d = 3 (their work storage is 3 x 3).
    static constexpr std::int32_t max_dim = 3;
    static void mult_matrix(std::int32_t d, const double* a, double* M) {
        n1_s_mult_matrix(d, a, M);
    }
    static void mat_vec(std::int32_t d, double* c, const double* M, const double* x) {
        n1_s_mat_vec(d, c, M, x);
    }
    static constexpr std::string_view layout = "(1X,3(1P,D14.6))";
};
static_assert(n1_listed<n1_s_binding>);
