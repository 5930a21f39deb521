/*
 * Checks which inverse is chosen around the determinant threshold, the values of the
 * pseudo-inverse for singular input, and the handling of matrices stored with a wider leading
 * dimension.
 */
#include "arithmetic/order1_s/n1_s_mat_inv.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "arithmetic/order1_s/n1_s_test_support.hpp"

namespace {

TEST(N1SMatInv, DeterminantExactlyAtTheThresholdTakesThePseudoInverse) {
    struct Case {
        double a11;
        std::int32_t iERR;
    };
    const double at_threshold = 1.0e-13;
    // The next double above the threshold, so the two cases differ by the smallest possible step.
    // The negative case shows that the magnitude of the determinant decides.
    const double above = std::nextafter(at_threshold, 1.0);
    for (const Case c : {Case{at_threshold, 1}, Case{above, 0}, Case{-above, 0}}) {
        // With ones in the other diagonal places the determinant is a11 itself.
        const matrix3 A = by_rows({c.a11, 0, 0, 0, 1, 0, 0, 0, 1});
        matrix3 AI{};
        std::int32_t iERR = -1;
        n1_s_mat_inv(3, A.data(), AI.data(), iERR);
        EXPECT_EQ(iERR, c.iERR) << c.a11;
        // Either way the diagonal is inverted: the pseudo-inverse keeps a
        // column whose length equals the tolerance.
        EXPECT_NEAR(AI[0] * c.a11, 1.0, 1e-15) << c.a11;
        EXPECT_EQ(AI[4], 1.0) << c.a11;
    }
}

TEST(N1SMatInv, SingularMatricesGetThePseudoInverse) {
    struct Case {
        matrix3 A, AI;
    };
    // In the first matrix, column 2 is (2, 0, 5) with squared length 29, which gives 2/29 and
    // 5/29. Row 2 is (3, 0, -3) with squared length 18, which gives 3/18 = 1/6 and -1/6. The zero
    // matrix is its own pseudo-inverse.
    const Case cases[] = {
        {by_rows({0, 2, 0, 3, 0, -3, 0, 5, 0}), by_rows({0, 1.0 / 6, 0, 2.0 / 29, 0, 5.0 / 29, 0, -1.0 / 6, 0})},
        {by_rows({0, 0, 0, 0, 0, 0, 0, 0, 0}), by_rows({0, 0, 0, 0, 0, 0, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        matrix3 AI{};
        std::int32_t iERR = -1;
        n1_s_mat_inv(3, c.A.data(), AI.data(), iERR);
        EXPECT_EQ(iERR, 1);
        for (int k = 0; k < 9; ++k) EXPECT_NEAR(AI[k], c.AI[k], 1e-15) << k;
    }
}

TEST(N1SMatInv, LeadingDimensionFourIsHonouredByThePseudoInverse) {
    const matrix3 singular = by_rows({0, 2, 0, 3, 0, -3, 0, 5, 0});
    const matrix3 pinv = by_rows({0, 1.0 / 6, 0, 2.0 / 29, 0, 5.0 / 29, 0, -1.0 / 6, 0});
    double A[16], AI[16];
    // The nines fill the fourth row and column of A as well as AI. Reading A with a spacing of 3
    // would pick them up, and a write outside the 3 x 3 block of AI would replace one.
    for (int k = 0; k < 16; ++k) A[k] = AI[k] = 9.0;
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) A[i + 4 * j] = singular[i + 3 * j];
    std::int32_t iERR = -1;
    n1_s_mat_inv(4, A, AI, iERR);
    EXPECT_EQ(iERR, 1);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const double want = i < 3 && j < 3 ? pinv[i + 3 * j] : 9.0;
            EXPECT_NEAR(AI[i + 4 * j], want, 1e-15) << i << "," << j;
        }
}

}  // namespace
