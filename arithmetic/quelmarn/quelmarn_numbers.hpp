#pragma once
// The numbers of the quelmarn listing: order 2 over order 1, d1 x d2
// components, listed by n2_print_number and n2_print_matrix.
#include <cstdint>

#include "arithmetic/order2/n2_arithmetic.hpp"
#include "common/units.hpp"

struct quelmarn_numbers {
    static constexpr std::int32_t max_components = static_cast<std::int32_t>(n2_number<>{}.size());
    std::int32_t d1, d2;

    void list(const double* x) const { n2_print_number(rt::unit_listing, d1, d2, x); }
    void list_matrix(const double* M) const { n2_print_matrix(rt::unit_listing, d1, d2, M); }
    void mul(double* c, const double* a, const double* b) const { n2_mul(d1, d2, c, a, b); }
    void sub(double* c, const double* a, const double* b) const { n2_sub(d1, d2, c, a, b); }
    void sqr(double* c, const double* a, std::int32_t& iERR) const { n2_sqr(d1, d2, c, a, iERR); }
};
