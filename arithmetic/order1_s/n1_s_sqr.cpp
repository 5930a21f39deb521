/*
 * Computes square roots by averaging T with a / T until the square of the average reproduces a.
 * Two entry points handle inputs whose root is set to zero, then run the same loop with the
 * closed-form or the general division. Codes left by the divisions are not tested in the loop; on
 * leaving it, iERR is 0 or the step limit.
 */
#include "arithmetic/order1_s/n1_s_sqr.hpp"

#include <cmath>

#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_div.hpp"

namespace {

double l1_norm(std::int32_t n, const double* v) {
    double s = 0.0;
    for (std::int32_t i = 0; i < n; ++i) s = s + std::fabs(v[i]);
    return s;
}

// A component of -0.0 also counts as zero.
bool is_zero(std::int32_t n, const double* a) {
    for (std::int32_t i = 0; i < n; ++i)
        if (a[i] != 0.0) return false;
    return true;
}

// The iteration from the start value on; divide(q, x, d, iERR) is q = x / d.
template <class Divide>
void heron(std::int32_t n, double* c, const double* a, std::int32_t& iERR, Divide divide) {
    // The work arrays hold three entries and c[0] to c[2] are set below, so n must be 3.
    double T[3], Q[3], Z[3], P[3], R[3];
    // c serves as the first divisor before a is read, so it must not be the array of a.
    n1_zero(n, c);
    c[0] = 0.5;
    c[1] = -0.5;
    c[2] = -0.5;
    divide(T, a, c, iERR);
    const double s0 = l1_norm(n, a);

    for (std::int32_t it = 1;; ++it) {
        divide(Q, a, T, iERR);
        n1_add(n, Z, T, Q);
        n1_scale(n, Z, 0.5);
        if (it > 10) {
            n1_mul<n1_s_binding>(n, P, Z, Z);
            n1_sub(n, R, a, P);
            // s0 is not zero because both callers return early for a zero a. If the ratio is not a
            // number the test fails, and the loop runs on to the step limit.
            if (l1_norm(n, R) / s0 < 1.0e-15) {
                n1_copy(n, c, Z);
                iERR = 0;
                return;
            }
        }
        if (it >= n1_s_sqr_max_steps) {
            iERR = n1_s_sqr_max_steps;
            n1_copy(n, c, Z);
            return;
        }
        n1_copy(n, T, Z);
    }
}

}  // namespace

void n1_s_sqr(double* c, const double* a, std::int32_t& iERR) {
    const double a_1 = a[0], a0 = a[1], a1 = a[2];
    // Besides the zero number this catches numbers such as (3, 0, 3), for which n1_s_div returns a
    // zero quotient with code 2.
    if (is_zero(3, a) || (a0 == 0.0 && a1 - a_1 == 0.0)) {
        n1_zero(3, c);
        iERR = 0;
        return;
    }
    // Receives the inverse from each n1_s_div call; the iteration itself uses only the quotient.
    double M[9];
    heron(3, c, a, iERR, [&M](double* q, const double* x, const double* d, std::int32_t& e) {
        n1_s_div(q, x, d, M, e);
    });
}

void n1_s_sqr_general(std::int32_t n, double* c, const double* a, std::int32_t& iERR) {
    // Only the zero number is caught here, so (3, 0, 3) goes into the iteration.
    if (is_zero(n, a)) {
        n1_zero(n, c);
        iERR = 0;
        return;
    }
    heron(n, c, a, iERR, [n](double* q, const double* x, const double* d, std::int32_t& e) {
        n1_s_div_general(n, q, x, d, e);
    });
}
