/*
 * Checks that the matrix builder follows the shared block and respects the leading dimension, that
 * the row sums keep their order, and that j acts as the unit on either side.
 */
#include "arithmetic/order1_s/n1_s_matrix.hpp"

#include <gtest/gtest.h>

#include "arithmetic/order1/n1_product.hpp"
#include "arithmetic/order1_s/n1_s_binding.hpp"
#include "arithmetic/order1_s/n1_s_test_support.hpp"
#include "arithmetic/order1_s/n1_s_unit.hpp"
#include "tabulators/orientation_s/mult_matrix_s.hpp"

namespace {

TEST(N1SMultMatrix, TakesItsParametersFromTheBlock) {
    with_parameters p(3.0, 0.3, 0.9);
    const double a[3] = {0.1, 0.7, 0.3};
    const double e[2] = {0.3, 0.9};
    double want[9], got[9];
    // The reference gets the same numbers as arguments, so the two matrices must match bit for
    // bit.
    mult_matrix_s(a, want, 3.0, e);
    n1_s_mult_matrix(3, a, got);
    for (int k = 0; k < 9; ++k) EXPECT_EQ(got[k], want[k]) << k;
}

TEST(N1SMultMatrix, WiderLeadingDimensionFillsOnlyTheThreeByThreeBlock) {
    with_parameters p(2.0, 1.0, 0.5);
    const double a[3] = {1.0, 2.0, 3.0};
    double packed[9], wide[16];
    // Sevens mark the places that must stay untouched: the fourth row and the fourth column.
    for (double& x : wide) x = 7.0;
    n1_s_mult_matrix(3, a, packed);
    n1_s_mult_matrix(4, a, wide);
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i)
            EXPECT_EQ(wide[i + 4 * j], i < 3 && j < 3 ? packed[i + 3 * j] : 7.0) << i << "," << j;
}

TEST(N1SMatVec, AddsTheFirstTwoProductsFirst) {
    // (1e16 + 1) + (-1e16) is 0 in doubles; 1 + (1e16 - 1e16) would be 1.
    const matrix3 M = by_rows({1e16, 1, -1e16, 0, 0, 0, 0, 0, 0});
    const double x[3] = {1, 1, 1};
    double c[3];
    n1_s_mat_vec(3, c, M.data(), x);
    EXPECT_EQ(c[0], 0.0);
}

TEST(N1SProduct, JIsTheUnitForYEqualOne) {
    with_parameters p(1.0, 1.0, 0.0);
    double j[3];
    n1_s_unit(3, j);
    EXPECT_EQ(j[0], 0.0);
    EXPECT_EQ(j[1], 1.0);
    EXPECT_EQ(j[2], 0.0);
    const double a[3] = {0.3, -0.2, 0.7};
    double aj[3], ja[3];
    // a*j picks the second column of m(a), which must be a itself; j*a applies m(j), which must
    // act as the identity. Both orders are needed because they test different matrices.
    n1_mul<n1_s_binding>(3, aj, a, j);
    n1_mul<n1_s_binding>(3, ja, j, a);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(aj[i], a[i]) << i;
        EXPECT_EQ(ja[i], a[i]) << i;
    }
}

}  // namespace
