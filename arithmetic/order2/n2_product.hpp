#pragma once
// Multiplication matrix, matrix-vector and matrix product and the product
// of order-2 numbers. Every order-1 product inside is x o z = m(y,e,x) z of
// the order-1 layer (n2_base_binding.hpp), the matrix entry always the left
// operand. Outputs share storage with no input.
#include <cstdint>

// The order-2 routines handle d2 = 2 and 3 over elements of at most 3
// components (the room of their work storage); for other dimensions they
// write nothing.
constexpr bool n2_handles(std::int32_t d1, std::int32_t d2) {
    return (d2 == 2 || d2 == 3) && d1 <= 3;
}

// M = m(y,e,yy,ee,a), yy and ee from n2_param_block.
void n2_mult_matrix(std::int32_t d1, std::int32_t d2, const double* a, double* M);
// c = M x, row by row.
void n2_mat_vec(std::int32_t d1, std::int32_t d2, double* c, const double* M, const double* x);
// c = a*b = m(y,e,yy,ee,a) b.
void n2_mul(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b);
// C = A B, column by column.
void n2_mat_mul(std::int32_t d1, std::int32_t d2, double* C, const double* A, const double* B);
