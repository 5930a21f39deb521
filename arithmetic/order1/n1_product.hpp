#pragma once
// Multiplication matrix, matrix-vector and matrix product and the product
// of order-1 numbers, in the product of a binding (n1_binding.hpp).
// Matrices are d x d, column-major with leading dimension d.
#include <cstdint>

#include "arithmetic/order1/n1_binding.hpp"

// M = m(a).
template <n1_product P>
void n1_mult_matrix(std::int32_t d, const double* a, double* M) {
    if (!n1_handles<P>(d)) return;
    P::mult_matrix(d, a, M);
}

// c = M x; c distinct from x.
template <n1_product P>
void n1_mat_vec(std::int32_t d, double* c, const double* M, const double* x) {
    if (!n1_handles<P>(d)) return;
    P::mat_vec(d, c, M, x);
}

// C = A B, column by column; C distinct from A and B.
template <n1_product P>
void n1_mat_mul(std::int32_t d, double* C, const double* A, const double* B) {
    if (!n1_handles<P>(d)) return;
    for (std::int32_t k = 0; k < d; ++k) P::mat_vec(d, C + k * d, A, B + k * d);
}

// c = a*b = m(a) b; c distinct from b.
template <n1_product P>
void n1_mul(std::int32_t d, double* c, const double* a, const double* b) {
    static double M[P::max_dim * P::max_dim];
    if (!n1_handles<P>(d)) return;
    P::mult_matrix(d, a, M);
    P::mat_vec(d, c, M, b);
}
