#include "arithmetic/order1/mat_hh_solve.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(MatHhSolve, IdentityNegatesEachRowAndGivesXEqualB) {
    double A[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    double B[6] = {1, 2, 3, -4, 5, -6};
    double X[6] = {};
    double D[3] = {};
    std::int32_t iERR = -1;
    mat_hh_solve(A, B, X, D, 3, 2, iERR);
    EXPECT_EQ(iERR, 0);
    for (double dk : D) EXPECT_EQ(dk, -1.0);
    const double reflected[6] = {-1, -2, -3, 4, -5, 6};
    const double expected[6] = {1, 2, 3, -4, 5, -6};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(B[i], reflected[i]) << i;
        EXPECT_EQ(X[i], expected[i]) << i;
    }
}

TEST(MatHhSolve, NegativeDiagonalTakesThePositiveRoot) {
    double A[4] = {-2, 0, 0, 3};
    double B[4] = {4, 9, -6, 3};
    double X[4] = {};
    double D[2] = {};
    std::int32_t iERR = -1;
    mat_hh_solve(A, B, X, D, 2, 2, iERR);
    EXPECT_EQ(iERR, 0);
    EXPECT_EQ(D[0], 2.0);
    EXPECT_EQ(D[1], -3.0);
    EXPECT_EQ(X[0], -2.0);
    EXPECT_EQ(X[1], 3.0);
    EXPECT_EQ(X[2], 3.0);
    EXPECT_EQ(X[3], 1.0);
}

TEST(MatHhSolve, NegativeZeroPivotCountsAsPositive) {
    // rows (-0, 1) and (1, 0): X is B with its rows exchanged
    double A[4] = {-0.0, 1, 1, 0};
    double B[4] = {5, 7, -1, 2};
    double X[4] = {};
    double D[2] = {};
    std::int32_t iERR = -1;
    mat_hh_solve(A, B, X, D, 2, 2, iERR);
    EXPECT_EQ(iERR, 0);
    EXPECT_EQ(D[0], -1.0);
    EXPECT_EQ(X[0], 7.0);
    EXPECT_EQ(X[1], 5.0);
    EXPECT_EQ(X[2], 2.0);
    EXPECT_EQ(X[3], -1.0);
}

TEST(MatHhSolve, ZeroColumnFailsAndLeavesXUntouched) {
    struct Case {
        const char* what;
        double A[9];
    };
    const Case cases[] = {
        {"first column -0 and 0", {-0.0, 0, 0, 1, 2, 3, 4, 5, 6}},
        {"rows 2 and 3 zero", {1, 0, 0, 2, 0, 0, 3, 0, 0}},
    };
    for (const Case& c : cases) {
        double A[9];
        for (int i = 0; i < 9; ++i) A[i] = c.A[i];
        double B[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
        double X[9];
        for (double& x : X) x = 42.0;
        double D[3] = {};
        std::int32_t iERR = -1;
        mat_hh_solve(A, B, X, D, 3, 3, iERR);
        EXPECT_EQ(iERR, 1) << c.what;
        for (double x : X) EXPECT_EQ(x, 42.0) << c.what;
    }
}

TEST(MatHhSolve, NoRightHandSidesStillReduces) {
    double A[4] = {3, 4, 1, 2};
    double X[1] = {42.0};
    double D[2] = {};
    std::int32_t iERR = -1;
    mat_hh_solve(A, nullptr, X, D, 2, 0, iERR);
    EXPECT_EQ(iERR, 0);
    EXPECT_EQ(D[0], -5.0);
    EXPECT_NE(D[1], 0.0);
    EXPECT_EQ(X[0], 42.0);
}

TEST(MatHhSolve, SolvesAGeneralSystem) {
    const double M[16] = {4, 1, -2, 3, 2, -5, 1, 0, -1, 2, 6, 1, 3, 0, 2, -7};
    double A[16];
    for (int i = 0; i < 16; ++i) A[i] = M[i];
    double B[4] = {1, 2, 3, 4};
    double X[4] = {};
    double D[4] = {};
    std::int32_t iERR = -1;
    mat_hh_solve(A, B, X, D, 4, 1, iERR);
    ASSERT_EQ(iERR, 0);
    const double rhs[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        double r = 0.0;
        for (int j = 0; j < 4; ++j) r += M[i + 4 * j] * X[j];
        EXPECT_NEAR(r, rhs[i], 1e-13) << i;
    }
}

}  // namespace
