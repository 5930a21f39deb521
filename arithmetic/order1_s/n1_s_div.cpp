/*
 * Divides by forming the inverse of m(a) in M and applying it to x. When the determinant is zero,
 * M is cleared and the difference D and then a1 select what replaces the inverse and the quotient.
 * The determinant is compared with exact zero, whereas n1_s_div_general uses the threshold of
 * n1_s_mat_inv.
 */
#include "arithmetic/order1_s/n1_s_div.hpp"

#include "arithmetic/order1/n1_elementwise.hpp"
#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"

namespace {

// Entry (i, j), counted from 1, of a 3 x 3 column-major matrix.
double& at(double* M, int i, int j) { return M[(i - 1) + 3 * (j - 1)]; }

}  // namespace

void n1_s_div(double* c, const double* x, const double* a, double* M, std::int32_t& iERR) {
    static constexpr double j[3] = {0.0, 1.0, 0.0};
    const double a_1 = a[0], a0 = a[1], a1 = a[2];
    const double D = a1 - a_1;
    const double S = a0 * a0;
    const double DET = (D * D + S) * a0;

    if (DET != 0.0) {
        iERR = 0;
        // For a = (1, 2, 3): D = 2, S = 4, DET = 16, T = 6, U = 2, V = 4. The first row is (10,
        // -2, -2) / 16, and M a = (0, 1, 0), the unit.
        const double T = D * a1, U = D * a_1, V = D * a0;
        at(M, 1, 1) = (S + T) / DET;
        at(M, 1, 2) = -(a0 * a_1) / DET;
        at(M, 1, 3) = -U / DET;
        at(M, 2, 1) = -V / DET;
        at(M, 2, 2) = S / DET;
        at(M, 2, 3) = V / DET;
        at(M, 3, 1) = T / DET;
        at(M, 3, 2) = -(a0 * a1) / DET;
        at(M, 3, 3) = (S - U) / DET;
        n1_s_mat_vec(3, c, M, x);
        return;
    }

    // The singular branches set only a few entries, so the rest must be cleared first.
    for (int k = 0; k < 9; ++k) M[k] = 0.0;
    if (D != 0.0) {
        iERR = 1;
        // For a = (2, 0, 5): D = 3, h = 1/6 and W = 29. M j picks the second column, t = (1/6, 0,
        // -1/6).
        const double h = 1.0 / (D + D);
        const double W = a1 * a1 + a_1 * a_1;
        at(M, 1, 2) = h;
        at(M, 3, 2) = -h;
        at(M, 2, 1) = a_1 / W;
        at(M, 2, 3) = a1 / W;
        double t[3];
        n1_s_mat_vec(3, t, M, j);
        n1_mul<n1_s_binding>(3, c, t, x);
    } else if (a1 != 0.0) {
        iERR = 2;
        at(M, 2, 1) = 1.0 / (a1 + a1);
        at(M, 2, 3) = at(M, 2, 1);
        n1_zero(3, c);
    } else {
        iERR = 3;
        n1_zero(3, c);
    }
}
