#pragma once
// Element-wise routines on n doubles; n <= 0 writes nothing. All may work in
// place.
#include <cstdint>

// v = 0.
void n1_zero(std::int32_t n, double* v);
// v = (1, 0, ..., 0).
void n1_unit(std::int32_t n, double* v);
// v = s v.
void n1_scale(std::int32_t n, double* v, double s);
// out = in (destination first).
void n1_copy(std::int32_t n, double* out, const double* in);
// c = a + b.
void n1_add(std::int32_t n, double* c, const double* a, const double* b);
// c = a - b.
void n1_sub(std::int32_t n, double* c, const double* a, const double* b);
