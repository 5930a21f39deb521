#pragma once
// Inverse of an order-2 multiplication matrix and the quotient of order-2
// numbers, by the adjugate and order-1 divisions. Outputs share storage with
// no input.
#include <cstdint>

// Mi = M^(-1): the adjugate, each entry divided by the order-1 determinant
// (by ndet = -det for the off-diagonal entries of d2 = 2). iERR is that of
// the first division, Mi(1,1); when it fails (2 for d1 = 2, 3 for d1 = 3)
// only Mi(1,1), the zero number, is written.
void n2_mat_inv(std::int32_t d1, std::int32_t d2, const double* M, double* Mi, std::int32_t& iERR);

// c = a/b = m(y,e,yy,ee,b)^(-1) a. The inverse is kept between calls: after
// a failed inversion only its entry (1,1) is new, and c is formed with the
// other entries as the previous call left them.
void n2_div(std::int32_t d1, std::int32_t d2, double* c, const double* a, const double* b,
            std::int32_t& iERR);
