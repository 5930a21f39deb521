/*
 * Carries the order-1 routines over to order-2 numbers by calling them once for each element, at
 * offset k*d1. Elements are packed without gaps, so exactly d1*d2 components are touched.
 */
#include "arithmetic/order2/n2_elementwise.hpp"

#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order2/n2_number.hpp"

void n2_zero(std::int32_t d1, std::int32_t d2, double* x) {
    for (std::int32_t k = 0; k < d2; ++k) n1_zero(d1, x + n2_element(d1, k));
}

void n2_unit(std::int32_t d1, std::int32_t d2, double* x) {
    n2_zero(d1, d2, x);
    // An empty number has no first component, so the one is written only when both dimensions are
    // positive.
    if (d1 > 0 && d2 > 0) x[0] = 1.0;
}

void n2_scale(std::int32_t d1, std::int32_t d2, double* x, double s) {
    for (std::int32_t k = 0; k < d2; ++k) n1_scale(d1, x + n2_element(d1, k), s);
}

void n2_copy(std::int32_t d1, std::int32_t d2, double* out, const double* in) {
    for (std::int32_t k = 0; k < d2; ++k)
        n1_copy(d1, out + n2_element(d1, k), in + n2_element(d1, k));
}

void n2_add(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b) {
    for (std::int32_t k = 0; k < d2; ++k) {
        // One offset serves the three arrays, which share the same packing: for d1 = 3, element 2
        // starts at 6.
        const std::int32_t at = n2_element(d1, k);
        n1_add(d1, c + at, a + at, b + at);
    }
}

void n2_sub(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b) {
    for (std::int32_t k = 0; k < d2; ++k) {
        const std::int32_t at = n2_element(d1, k);
        n1_sub(d1, c + at, a + at, b + at);
    }
}
