#pragma once
// The numbers of the trunvelt listing: order 1, orientation r, d
// components, listed by n1_print_vector and n1_print_matrix.
#include <cstdint>

#include "arithmetic/order1/n1_arithmetic.hpp"
#include "arithmetic/order1/n1_r_binding.hpp"
#include "common/units.hpp"

struct trunvelt_numbers {
    using r = n1_r_binding;
    static constexpr std::int32_t max_components = r::max_dim;
    std::int32_t d;

    void list(const double* x) const { n1_print_vector<r>(rt::unit_listing, d, x); }
    void list_matrix(const double* M) const { n1_print_matrix<r>(rt::unit_listing, d, M); }
    void mul(double* c, const double* a, const double* b) const { n1_mul<r>(d, c, a, b); }
    void sub(double* c, const double* a, const double* b) const { n1_sub(d, c, a, b); }
    void sqr(double* c, const double* a, std::int32_t& iERR) const { n1_sqr<r>(d, c, a, iERR); }
};
