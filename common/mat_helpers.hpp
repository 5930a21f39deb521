#pragma once
#include <cstdint>

// Column-major matrices with their dimensions passed; each sum starts at +0.0
// and adds its products in ascending index order.

// r = A x, A n x n; x and r distinct.
void mat_vec(std::int32_t n, const double* A, const double* x, double* r);
// C = 0, m x n.
void mat_zero(double* C, std::int32_t m, std::int32_t n);
// C = A B, A p x q, B q x s, C p x s; C distinct from A and B.
void mat_mul(const double* A, std::int32_t p, std::int32_t q, const double* B,
             std::int32_t s, double* C);
