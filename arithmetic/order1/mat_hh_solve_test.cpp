/*
 * Checks the Householder solver on small systems. Integer cases whose square roots are exact are
 * compared with equality, including the signs in D; the general system is judged by its residual.
 * Presetting iERR to -1 and X to 42 shows whether the solver wrote them.
 */
#include "arithmetic/order1/mat_hh_solve.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// With a unit column, s = 1, D = -1, v = 2 and h = -1/2, so an entry b becomes b - 2b = -b.
// Dividing by D = -1 then restores b.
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

// For the pivot -2, s = 4 and the root is taken as +2. For -0, s = 1 gives D = -1 and v = (1, 1),
// which turns the second column (1, 0) into (0, -1), whose negative pivot gives D = 1.
TEST(MatHhSolve, PivotSignOfTwoByTwoSystems) {
    struct Case {
        const char* what;
        double A[4];
        double B[4];
        double D[2];
        double X[4];
    };
    const Case cases[] = {
        {"negative diagonal takes the positive root",
         {-2, 0, 0, 3}, {4, 9, -6, 3}, {2, -3}, {-2, 3, 3, 1}},
        // rows (-0, 1) and (1, 0): X is B with its rows exchanged
        {"negative zero pivot counts as positive",
         {-0.0, 1, 1, 0}, {5, 7, -1, 2}, {-1, 1}, {7, 5, 2, -1}},
    };
    for (const Case& c : cases) {
        // The solver overwrites A and B, so it works on copies of the constant case.
        double A[4], B[4];
        for (int i = 0; i < 4; ++i) {
            A[i] = c.A[i];
            B[i] = c.B[i];
        }
        double X[4] = {};
        double D[2] = {};
        std::int32_t iERR = -1;
        mat_hh_solve(A, B, X, D, 2, 2, iERR);
        EXPECT_EQ(iERR, 0) << c.what;
        for (int k = 0; k < 2; ++k) EXPECT_EQ(D[k], c.D[k]) << c.what << ", D " << k;
        for (int i = 0; i < 4; ++i) EXPECT_EQ(X[i], c.X[i]) << c.what << ", X " << i;
    }
}

// The first case stops at once, as -0 squared is 0. In the second, the first reflection changes
// only row 1, so the sum for the second column is zero and the stop comes one step later.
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

// With m = 0 no loop touches B, so a null pointer is allowed. The column (3, 4) still gives D =
// -5.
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
    // B no longer holds the right-hand side after the call, so the residual needs its own copy,
    // just as it uses M instead of A.
    const double rhs[4] = {1, 2, 3, 4};
    for (int i = 0; i < 4; ++i) {
        double r = 0.0;
        for (int j = 0; j < 4; ++j) r += M[i + 4 * j] * X[j];
        EXPECT_NEAR(r, rhs[i], 1e-13) << i;
    }
}

}  // namespace
