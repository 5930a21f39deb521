/*
 * Checks the multiplication matrix entry by entry, then through a product with a vector. The
 * comparisons are exact, so they also fix the order of operations inside each entry.
 */
#include "tabulators/orientation_s/mult_matrix_s.hpp"

#include <gtest/gtest.h>

#include "common/mat_helpers.hpp"

namespace {

// Entry (i, j), counted from 1, of a column-major 3 x 3 matrix.
double at(const double* M, int i, int j) { return M[(i - 1) + 3 * (j - 1)]; }

TEST(MultMatrixS, SpecialParametersGiveA0TimesIdentityPlusCoupling) {
    const double a[3] = {0.3, -0.2, 0.7};
    const double e[2] = {1.0, 0.0};
    double M[9];
    mult_matrix_s(a, M, 1.0, e);
    // Written row by row, while M is stored by columns; at() converts between the two. With y = 1,
    // e0 = 1 and e1 = 0 the scalings drop out.
    const double expected[3][3] = {{-0.2, 0.3, 0.0},
                                   {0.7 - 0.3, -0.2, 0.3 - 0.7},
                                   {0.0, 0.7, -0.2}};
    for (int i = 1; i <= 3; ++i)
        for (int j = 1; j <= 3; ++j) EXPECT_EQ(at(M, i, j), expected[i - 1][j - 1]) << i << "," << j;
}

// Values such as 0.1 and 0.3 are inexact in binary, so a regrouped formula may round differently
// and fail here.
TEST(MultMatrixS, EntriesInTheirOrderOfOperations) {
    const double a[3] = {0.1, 0.7, 0.3};
    const double y = 3.0;
    const double e[2] = {0.3, 0.9};
    double M[9];
    mult_matrix_s(a, M, y, e);
    EXPECT_EQ(at(M, 1, 1), (0.7 - (0.9 * 0.1) / 0.3) / 3.0);
    EXPECT_EQ(at(M, 1, 2), 0.1 / 3.0);
    EXPECT_EQ(at(M, 1, 3), 0.0);
    EXPECT_EQ(at(M, 2, 1), 0.3 - 0.1 / 0.3);
    EXPECT_EQ(at(M, 2, 2), 0.7);
    EXPECT_EQ(at(M, 2, 3), 0.1 - 0.3 * 0.3);
    EXPECT_EQ(at(M, 3, 1), 0.0);
    EXPECT_EQ(at(M, 3, 2), 3.0 * 0.3);
    EXPECT_EQ(at(M, 3, 3), (0.7 - 0.9 * 0.3) * 3.0);
}

// j = (0, 1, 0) has the matrix diag(1/y, 1, y): a unit only for y = 1.
TEST(MultMatrixS, JTimesAScalesTheOuterComponentsUnlessYIsOne) {
    const double j[3] = {0.0, 1.0, 0.0};
    const double a[3] = {0.5, 2.0, 4.0};
    const double e[2] = {2.0, 0.5};
    double M[9];
    double ja[3];

    // With y = 4 the outer components become 0.5 / 4 = 0.125 and 4 * 4 = 16, all exact in binary.
    mult_matrix_s(j, M, 4.0, e);
    mat_vec(3, M, a, ja);
    EXPECT_EQ(ja[0], 0.125);
    EXPECT_EQ(ja[1], 2.0);
    EXPECT_EQ(ja[2], 16.0);

    mult_matrix_s(j, M, 1.0, e);
    mat_vec(3, M, a, ja);
    EXPECT_EQ(ja[0], 0.5);
    EXPECT_EQ(ja[1], 2.0);
    EXPECT_EQ(ja[2], 4.0);
}

}  // namespace
