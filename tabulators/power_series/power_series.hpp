#pragma once
// Power series of order-1 numbers of orientation r: every power of the
// argument is formed through its multiplication matrix, one factor at a
// time, so the k-th term equals a*(a*(...*a)).
//
// Each routine sums until a full pass leaves every component of the sum
// unchanged; after its last pass it writes its warning record on the unit
// and returns the partial sum in r. a and r must be distinct arrays of d
// doubles (d = 1, 2 or 3), e holds e0..e(d-1).
#include <cstdint>

void n1_sin(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit);
void n1_cos(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit);
void n1_sinh(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit);
void n1_cosh(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit);
void n1_exp(std::int32_t d, const double* a, double* r, double y, const double* e, std::int32_t unit);
