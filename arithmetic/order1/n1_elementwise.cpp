/*
 * Plain loops over raw arrays, serving as the vector steps of the Heron square roots. Entry i of
 * the inputs is read before entry i of the output is written, so an output may coincide with an
 * input.
 */
#include "arithmetic/order1/n1_elementwise.hpp"

void n1_zero(std::int32_t n, double* v) {
    for (std::int32_t i = 0; i < n; ++i) v[i] = 0.0;
}

void n1_unit(std::int32_t n, double* v) {
    // Without this return the store to v[0] would happen even for n = 0.
    if (n <= 0) return;
    v[0] = 1.0;
    for (std::int32_t i = 1; i < n; ++i) v[i] = 0.0;
}

void n1_scale(std::int32_t n, double* v, double s) {
    for (std::int32_t i = 0; i < n; ++i) v[i] = s * v[i];
}

void n1_copy(std::int32_t n, double* out, const double* in) {
    for (std::int32_t i = 0; i < n; ++i) out[i] = in[i];
}

void n1_add(std::int32_t n, double* c, const double* a, const double* b) {
    for (std::int32_t i = 0; i < n; ++i) c[i] = a[i] + b[i];
}

void n1_sub(std::int32_t n, double* c, const double* a, const double* b) {
    for (std::int32_t i = 0; i < n; ++i) c[i] = a[i] - b[i];
}
