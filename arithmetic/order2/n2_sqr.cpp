/*
 * Finds square roots of order-2 numbers by Heron's iteration, averaging T and a/T. Zero input and
 * unsupported dimensions are settled first, then a fixed start value gives the first iterate by
 * one division. The iterates live in static storage, as does the inverse inside n2_div, so calls
 * must run one at a time.
 */
#include "arithmetic/order2/n2_sqr.hpp"

#include <cmath>

#include "arithmetic/order2/n2_base_binding.hpp"
#include "arithmetic/order2/n2_elementwise.hpp"
#include "arithmetic/order2/n2_inverse.hpp"
#include "arithmetic/order2/n2_number.hpp"
#include "arithmetic/order2/n2_product.hpp"

namespace {

bool is_zero(std::int32_t d1, std::int32_t d2, const double* a) {
    for (std::int32_t i = 0; i < d1 * d2; ++i)
        if (!(a[i] == 0.0 || std::isnan(a[i]))) return false;  // a NaN counts as 0
    return true;
}

}  // namespace

void n2_sqr_start(std::int32_t d1, std::int32_t d2, double* c) {
    auto at = [&](std::int32_t i, std::int32_t k) -> double& { return c[(i - 1) + (k - 1) * d1]; };
    n2_zero(d1, d2, c);
    // The order of these writes matters: for d1 = d2 the 0.5 at (1, d2) replaces the -0.5 just
    // stored there.
    at(1, 1) = 0.5;
    if (d1 <= d2) at(1, d1) = -0.5;  // within the number only then
    at(1, d2) = 0.5;
    at(d1, d2) = -0.5;
}

void n2_sqr(std::int32_t d1, std::int32_t d2, double* c, const double* a, std::int32_t& iERR) {
    static n2_number<> T1, T2, T3, T4, T5;
    if (d1 < 2 || d1 > 3 || d2 < 2 || d2 > 3) {
        iERR = n2_base_binding::bad_dim_code;
        return;
    }
    if (is_zero(d1, d2, a)) {
        n2_zero(d1, d2, c);
        iERR = 0;
        return;
    }

    // c holds the start value while a is still needed, so the two must not overlap.
    n2_sqr_start(d1, d2, c);
    n2_div(d1, d2, T1.data(), a, c, iERR);  // its code is set anew by the first step

    double s0 = 0.0;  // row by row
    for (std::int32_t i = 0; i < d1; ++i)
        for (std::int32_t k = 0; k < d2; ++k) s0 = s0 + std::fabs(a[i + k * d1]);

    for (std::int32_t it = 1;; ++it) {
        n2_div(d1, d2, T2.data(), a, T1.data(), iERR);
        // n2_div forms T2 even when it fails, so the code is checked before T2 is used; it goes
        // back to the caller with c = 0.
        if (iERR != 0) {
            n2_zero(d1, d2, c);
            return;
        }
        n2_add(d1, d2, T3.data(), T1.data(), T2.data());
        n2_scale(d1, d2, T3.data(), 0.5);
        if (it > 10) {
            n2_mul(d1, d2, T4.data(), T3.data(), T3.data());
            n2_sub(d1, d2, T5.data(), a, T4.data());
            double r = 0.0;  // in storage order
            for (std::int32_t i = 0; i < d1 * d2; ++i) r = r + std::fabs(T5[i]);
            const double q = r / s0;
            // A NaN is not below any limit, so without its own test it would keep the loop running
            // to the step limit.
            if (std::isnan(q) || q < 1e-15) {
                n2_copy(d1, d2, c, T3.data());
                iERR = 0;
                return;
            }
        }
        // Convergence is tested first, so a root reached in the last permitted step still reports
        // 0.
        if (it >= n2_sqr_max_steps) {
            iERR = n2_sqr_max_steps;
            n2_copy(d1, d2, c, T3.data());
            return;
        }
        n2_copy(d1, d2, T1.data(), T3.data());
    }
}
