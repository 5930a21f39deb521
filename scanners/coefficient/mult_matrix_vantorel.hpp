#pragma once
#include <cstdint>

// C = m(y, e, a), d x d column-major, with y, e0.. from vantorel_param_block.
// d = 1..3: the order-1 multiplication matrix, nothing reduced. d >= 4:
// the generic rule below. d <= 0 writes nothing.
void mult_matrix_vantorel(std::int32_t d, const double* a, double* C);

// The matrix of a modulo X^d + e0 (e1.. take no part) with rows 2..d scaled
// by y^(i-1), each scaled row and power of y reduced mod rn; row 1 stays
// unreduced.
void mult_matrix_vantorel_generic(std::int32_t d, const double* a, double* C);
