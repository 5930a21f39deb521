/*
 * Checks the closed-form division on its singular branches, compares it with the general division,
 * and multiplies quotients back to recover x. Each test sets the parameters first, because the
 * products and the general division read them from the shared block.
 */
#include "arithmetic/order1_s/n1_s_div.hpp"

#include <gtest/gtest.h>

#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_test_support.hpp"

namespace {

const double x[3] = {0.75, -1.5, 2.25};

TEST(N1SDiv, SingularDivisorsGetTheirCodesAndMatrices) {
    // These are the parameters n1_s_div has built into its formulas. The block must agree with
    // them, since the pseudo-division product takes its matrix from there.
    with_parameters p(1.0, 1.0, 0.0);
    struct Case {
        double a[3];
        std::int32_t iERR;
        matrix3 M;
    };
    const Case cases[] = {
        {{2, 0, 5}, 1, by_rows({0, 1.0 / 6, 0, 2.0 / 29, 0, 5.0 / 29, 0, -1.0 / 6, 0})},
        {{3, 0, 3}, 2, by_rows({0, 0, 0, 1.0 / 6, 0, 1.0 / 6, 0, 0, 0})},
        {{0, 0, 0}, 3, matrix3{}},
    };
    for (const Case& c : cases) {
        // The nines reveal an entry of q or M that the division leaves unwritten.
        double q[3] = {9, 9, 9};
        matrix3 M;
        M.fill(9.0);
        std::int32_t iERR = -1;
        n1_s_div(q, x, c.a, M.data(), iERR);
        EXPECT_EQ(iERR, c.iERR) << c.a[2];
        for (int k = 0; k < 9; ++k) EXPECT_EQ(M[k], c.M[k]) << c.a[2] << " M[" << k << "]";
        double want[3] = {0, 0, 0};
        if (c.iERR == 1) {
            // This is M j, the second column of the expected matrix. Repeating the same product
            // allows an exact comparison below.
            const double t[3] = {1.0 / 6, 0, -1.0 / 6};
            n1_mul<n1_s_binding>(3, want, t, x);
        }
        for (int i = 0; i < 3; ++i) EXPECT_EQ(q[i], want[i]) << c.a[2] << " c[" << i << "]";
    }
}

TEST(N1SDiv, ClosedFormAndGeneralDivisionAgree) {
    with_parameters p(1.0, 1.0, 0.0);
    // The first three divisors are invertible; (1, 2, 3), for example, has DET = 16. The last has
    // a0 = 0 and takes the pseudo-division with code 1 in both routines. Divisors with D = 0 and
    // a0 = 0 are absent because the general division has no codes 2 and 3.
    const double divisors[][3] = {{0.3, -0.2, 0.7}, {1, 2, 3}, {-4, 0.5, 0.25}, {2, 0, 5}};
    for (const auto& a : divisors) {
        double special[3], general[3], M[9];
        std::int32_t e1 = -1, e2 = -1;
        n1_s_div(special, x, a, M, e1);
        n1_s_div_general(3, general, x, a, e2);
        EXPECT_EQ(e1, e2) << a[0];
        for (int i = 0; i < 3; ++i) EXPECT_NEAR(special[i], general[i], 1e-14) << a[0] << " " << i;
        // an invertible divisor times the quotient gives x back
        if (e1 == 0) {
            // The quotient solves a*c = x while the check forms c*a, so it also relies on the
            // product being commutative.
            double back[3];
            n1_mul<n1_s_binding>(3, back, special, a);
            for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], x[i], 1e-14) << a[0] << " " << i;
        }
    }
}

TEST(N1SDivGeneral, UsesTheParametersOfTheBlock) {
    // A set other than y = 1, e = (1, 0), so formulas fixed to that set would not recover x.
    with_parameters p(2.0, 0.5, -0.25);
    const double a[3] = {0.3, -0.2, 0.7};
    double q[3], back[3];
    std::int32_t iERR = -1;
    n1_s_div_general(3, q, x, a, iERR);
    EXPECT_EQ(iERR, 0);
    n1_mul<n1_s_binding>(3, back, q, a);
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(back[i], x[i], 1e-14) << i;
}

}  // namespace
