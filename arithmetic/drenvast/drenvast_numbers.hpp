#pragma once
// The numbers of the drenvast listing: orientation s, three components,
// listed three to a record, their square root the special or the general
// one.
#include <cstdint>

#include "arithmetic/driver_records/driver_records.hpp"
#include "arithmetic/order1_s/n1_s_arithmetic.hpp"
#include "common/units.hpp"

struct drenvast_numbers {
    using s = n1_s_binding;
    static constexpr std::int32_t max_components = 3;
    // c = sqrt(a); iERR is 0 or the iteration limit, never a division's
    // code. Only the square-root blocks need one.
    void (*root)(double* c, const double* a, std::int32_t& iERR) = nullptr;

    void list(const double* x) const { n1_print_vector<s>(rt::unit_listing, 3, x); }
    void list_matrix(const double* M) const {
        n1_s_print_matrix(rt::unit_listing, 3, M);
        empty_record();
    }
    void mul(double* c, const double* a, const double* b) const { n1_mul<s>(3, c, a, b); }
    void sub(double* c, const double* a, const double* b) const { n1_sub(3, c, a, b); }
    void sqr(double* c, const double* a, std::int32_t& iERR) const { root(c, a, iERR); }
};
