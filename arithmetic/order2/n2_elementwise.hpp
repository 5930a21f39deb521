#pragma once
// Element-wise routines on order-2 numbers of d2 elements of d1 components,
// element by element; d2 <= 0 writes nothing. All may work in place.
#include <cstdint>

// x = 0.
void n2_zero(std::int32_t d1, std::int32_t d2, double* x);
// x = j = ((1, 0, ...), (0, 0, ...), ...).
void n2_unit(std::int32_t d1, std::int32_t d2, double* x);
// x = s x.
void n2_scale(std::int32_t d1, std::int32_t d2, double* x, double s);
// out = in (destination first).
void n2_copy(std::int32_t d1, std::int32_t d2, double* out, const double* in);
// c = a + b.
void n2_add(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b);
// c = a - b.
void n2_sub(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b);
