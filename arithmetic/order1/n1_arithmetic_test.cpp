/*
 * Checks the order-1 templates through the orientation-r binding: products, inverses, quotients
 * and square roots, with their error codes. The product depends on the global n1_param_block, so a
 * test that forms products sets it first. Outputs are often preset to 42, which separates a
 * routine that writes zeros from one that writes nothing. For the square root, the number of
 * matrix builds reveals how many steps were taken.
 */
#include "arithmetic/order1/n1_arithmetic.hpp"

#include <gtest/gtest.h>

#include <cmath>

#include "arithmetic/order1/n1_r_binding.hpp"

namespace {

// The orientation-r binding, counting its matrix builds: one per product
// and one per division, so the count tells how many Heron steps were made.
struct counted : n1_r_binding {
    // Shared by all tests, so it is set to 0 before each counted call.
    static inline int builds = 0;
    // Hides the inherited builder. The templates call it through their binding parameter, so no
    // virtual call is needed.
    static void mult_matrix(std::int32_t d, const double* a, double* M) {
        ++builds;
        n1_r_binding::mult_matrix(d, a, M);
    }
};

// The whole block is reset first, so no value from an earlier test survives beyond the entries
// given in e.
void set_parameters(double y, std::initializer_list<double> e) {
    n1_param_block = n1_parameters{};
    n1_param_block.y = y;
    int i = 0;
    for (double v : e) n1_param_block.e[i++] = v;
}

// With y = 2 the second component is scaled as well: 2 * 2 * 1 = 4. Plain doubling would give (2,
// 2).
TEST(N1Mul, UnitOnlyForYOne) {
    set_parameters(2.0, {1, 0});
    const double two[2] = {2, 0}, b[2] = {1, 1};
    double c[2];
    n1_mul<n1_r_binding>(2, c, two, b);
    EXPECT_EQ(c[0], 2.0);
    EXPECT_EQ(c[1], 4.0);
}

// The first entry is 1*5 + 2*7 = 19, whereas the product in the other order would begin with 5*1 +
// 6*3 = 23, so swapped factors are noticed.
TEST(N1MatMul, FormsEachColumnAsAMatrixVectorProduct) {
    set_parameters(1.0, {0, 0});
    const double A[4] = {1, 3, 2, 4};  // rows (1, 2), (3, 4)
    const double B[4] = {5, 7, 6, 8};  // rows (5, 6), (7, 8)
    double C[4];
    n1_mat_mul<n1_r_binding>(2, C, A, B);
    EXPECT_EQ(C[0], 19.0);
    EXPECT_EQ(C[1], 43.0);
    EXPECT_EQ(C[2], 22.0);
    EXPECT_EQ(C[3], 50.0);
}

TEST(N1MatInv, DeterminantAtTheThresholdIsSingular) {
    struct Case {
        std::int32_t d;
        double scale;  // M = diag(scale, 1[, 1]), det = scale exactly
        std::int32_t iERR;
    };
    // The next double above 1e-14 is the smallest determinant that passes the strict comparison.
    const double above = std::nextafter(1e-14, 1.0);
    const Case cases[] = {{2, 1e-14, 2}, {3, 1e-14, 3}, {2, -1e-14, 2},
                          {2, above, 0}, {3, above, 0}, {3, -above, 0}};
    for (const Case& c : cases) {
        double M[9] = {};
        // Diagonal entries lie d + 1 apart in column-major storage.
        for (int i = 0; i < c.d; ++i) M[i * (c.d + 1)] = 1.0;
        M[0] = c.scale;
        double Mi[9];
        for (double& m : Mi) m = 42.0;
        std::int32_t iERR = -1;
        n1_mat_inv<n1_r_binding>(c.d, M, Mi, iERR);
        EXPECT_EQ(iERR, c.iERR) << "d = " << c.d << ", det = " << c.scale;
        if (c.iERR != 0)
            for (int i = 0; i < c.d * c.d; ++i) EXPECT_EQ(Mi[i], 0.0);
        else
            EXPECT_EQ(Mi[0], 1.0 / c.scale);
    }
}

// Dimensions 1 and 5 lie just outside the handled range 2 to 4. The arrays have room for 5 x 5, so
// a stray write would land in them and be seen.
TEST(N1MatInv, OtherDimensionsGiveFiveAndWriteNothing) {
    for (std::int32_t d : {1, 5}) {
        const double M[25] = {1, 0, 0, 0, 0, 0, 1};
        double Mi[25];
        for (double& m : Mi) m = 42.0;
        std::int32_t iERR = -1;
        n1_mat_inv<n1_r_binding>(d, M, Mi, iERR);
        EXPECT_EQ(iERR, 5) << "d = " << d;
        for (double m : Mi) EXPECT_EQ(m, 42.0);

        double c[5] = {42, 42, 42, 42, 42};
        const double a[5] = {1, 1, 1, 1, 1};
        n1_div<n1_r_binding>(d, c, a, a, iERR);
        EXPECT_EQ(iERR, 5);
        for (double v : c) EXPECT_EQ(v, 42.0);
    }
}

// Dimension 4 takes the Householder path, whose rounding calls for a tolerance. Indices 0, 5, 10
// and 15, where i % 5 is 0, are the diagonal.
TEST(N1MatInv, FourByFourByHouseholder) {
    set_parameters(2.0, {1, -2, 3, -1});
    const double a[4] = {2, -3, 5, 7};
    double M[16], Mi[16], P[16];
    n1_mult_matrix<n1_r_binding>(4, a, M);
    std::int32_t iERR = -1;
    n1_mat_inv<n1_r_binding>(4, M, Mi, iERR);
    ASSERT_EQ(iERR, 0);
    n1_mat_mul<n1_r_binding>(4, P, M, Mi);
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(P[i], i % 5 == 0 ? 1.0 : 0.0, 1e-12) << i;
}

// With y = 0 every row of the matrix but the first vanishes, so it is singular. Dimensions 2 and 3
// fail on the determinant with their own number as code; dimension 4 fails with the solver's code
// 1 for a zero column. Quotient and root must pass the code on and return zeros.
TEST(N1Arithmetic, YZeroMakesEveryInversionFail) {
    struct Case {
        std::int32_t d;
        std::int32_t iERR;
    };
    for (const Case c : {Case{2, 2}, Case{3, 3}, Case{4, 1}}) {
        set_parameters(0.0, {1, 2, 3, 4});
        const double a[4] = {3, 4, -1, 2};
        const double b[4] = {1, 1, 1, 1};
        double M[16], Mi[16];
        n1_mult_matrix<n1_r_binding>(c.d, a, M);
        for (int i = 1; i < c.d; ++i)
            for (int k = 0; k < c.d; ++k) EXPECT_EQ(M[i + k * c.d], 0.0);
        std::int32_t iERR = -1;
        n1_mat_inv<n1_r_binding>(c.d, M, Mi, iERR);
        EXPECT_EQ(iERR, c.iERR) << "d = " << c.d;
        for (int i = 0; i < c.d * c.d; ++i) EXPECT_EQ(Mi[i], 0.0);

        double q[4] = {42, 42, 42, 42};
        iERR = -1;
        n1_div<n1_r_binding>(c.d, q, b, a, iERR);
        EXPECT_EQ(iERR, c.iERR);
        for (int i = 0; i < c.d; ++i) EXPECT_EQ(q[i], 0.0);

        double r[4] = {42, 42, 42, 42};
        iERR = -1;
        n1_sqr<n1_r_binding>(c.d, r, a, iERR);
        EXPECT_EQ(iERR, c.iERR);
        for (int i = 0; i < c.d; ++i) EXPECT_EQ(r[i], 0.0);
    }
}

TEST(N1Sqr, ComplexRootsAfterElevenSteps) {
    struct Case {
        double a[2];
        double root[2];
    };
    // (2, 1) squared is (4 - 1, 2*2*1) = (3, 4). For -1 both (0, 1) and (0, -1) would do; the test
    // fixes the one the iteration reaches.
    const Case cases[] = {{{-1, 0}, {0, -1}}, {{3, 4}, {2, 1}}};
    for (const Case& c : cases) {
        set_parameters(1.0, {1, 0});
        double r[2];
        std::int32_t iERR = -1;
        counted::builds = 0;
        n1_sqr<counted>(2, r, c.a, iERR);
        EXPECT_EQ(iERR, 0);
        // the start division, 11 step divisions and the one residual product
        EXPECT_EQ(counted::builds, 13);
        EXPECT_EQ(r[0], c.root[0]);
        EXPECT_EQ(r[1], c.root[1]);
    }
}

// The zero number is recognised before any matrix is built, and the -0 entry must count as zero
// too.
TEST(N1Sqr, ZeroNumberWithoutDividing) {
    set_parameters(1.0, {1, 0, 0});
    const double a[3] = {0.0, -0.0, 0.0};
    double r[3] = {42, 42, 42};
    std::int32_t iERR = -1;
    counted::builds = 0;
    n1_sqr<counted>(3, r, a, iERR);
    EXPECT_EQ(iERR, 0);
    EXPECT_EQ(counted::builds, 0);
    for (double v : r) EXPECT_EQ(v, 0.0);
}

TEST(N1Sqr, StartValueDividesByHalfMinusHalf) {
    // y = 1, e = 0: c = (0.5, 0, -0.5); the first division must see it
    set_parameters(1.0, {0, 0, 0});
    const double a[3] = {4, 0, 0};
    double r[3];
    std::int32_t iERR = -1;
    n1_sqr<n1_r_binding>(3, r, a, iERR);
    EXPECT_EQ(iERR, 0);
    // With y = 1, (1, 0, 0) is the unit, so the root of (4, 0, 0) is (2, 0, 0). The tolerance is
    // about two units in the last place of 2.
    EXPECT_NEAR(r[0], 2.0, 1e-15);
    EXPECT_NEAR(r[1], 0.0, 1e-15);
    EXPECT_NEAR(r[2], 0.0, 1e-15);
}

TEST(N1Sqr, IterationLimitReturnsTheLastIterate) {
    // P(X) = X^2 - 2X - 2 has two real roots, so the algebra is a pair of
    // real lines, and -1 has no square root there
    set_parameters(1.0, {-2, -2});
    const double a[2] = {-1, 0};
    double r[2];
    std::int32_t iERR = -1;
    counted::builds = 0;
    n1_sqr<counted>(2, r, a, iERR);
    EXPECT_EQ(iERR, 100);
    // One start division, 100 step divisions and 90 residual products. This fits a residual formed
    // only from the eleventh step on, like the single one in the test with 11 steps.
    EXPECT_EQ(counted::builds, 1 + 100 + 90);
}

}  // namespace
