#pragma once
// Square root of an order-1 number by Heron's iteration.
#include <cmath>
#include <cstdint>

#include "arithmetic/order1/n1_binding.hpp"
#include "arithmetic/order1/n1_div.hpp"
#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_product.hpp"

inline constexpr std::int32_t n1_sqr_max_steps = 100;  // also the iERR at the limit

// c with c*c = a, c distinct from a. The zero number gives zero without a
// division. Otherwise x(k+1) = (x(k) + a/x(k)) / 2 from x0 = a/(0.5, 0, ...,
// -0.5); from step 11 on it stops once the L1 residual of z*z against a,
// relative to the L1 norm of a, is below 1e-15. iERR: 0, the code of a
// failed division (c is then zero), or 100 with the 100th iterate in c.
template <n1_invertible P>
void n1_sqr(std::int32_t d, double* c, const double* a, std::int32_t& iERR) {
    static double x[P::max_dim];
    static double q[P::max_dim];
    static double z[P::max_dim];
    static double p[P::max_dim];
    static double r[P::max_dim];

    bool zero = true;
    for (std::int32_t i = 0; i < d; ++i)
        if (a[i] != 0.0) zero = false;
    if (zero) {
        n1_zero(d, c);
        iERR = 0;
        return;
    }

    n1_unit(d, c);
    c[0] = 0.5;
    c[d - 1] = -0.5;
    n1_div<P>(d, x, a, c, iERR);  // its code is set anew by the first step

    double s = 0.0;
    for (std::int32_t i = 0; i < d; ++i) s = s + std::fabs(a[i]);

    for (std::int32_t k = 1;; ++k) {
        n1_div<P>(d, q, a, x, iERR);
        if (iERR != 0) {
            n1_zero(d, c);
            return;
        }
        n1_add(d, z, x, q);
        n1_scale(d, z, 0.5);
        if (k > 10) {
            n1_mul<P>(d, p, z, z);
            n1_sub(d, r, a, p);
            double rho = 0.0;
            for (std::int32_t i = 0; i < d; ++i) rho = rho + std::fabs(r[i]);
            if (rho / s < 1e-15) {
                n1_copy(d, c, z);
                iERR = 0;
                return;
            }
        }
        if (k >= n1_sqr_max_steps) {
            iERR = n1_sqr_max_steps;
            n1_copy(d, c, z);
            return;
        }
        n1_copy(d, x, z);
    }
}
