/*
 * Clears the n components before setting component 1 to one.
 */
#include "arithmetic/order1_s/n1_s_unit.hpp"

#include "arithmetic/order1/n1_elementwise.hpp"

void n1_s_unit(std::int32_t n, double* v) {
    n1_zero(n, v);
    v[1] = 1.0;
}
