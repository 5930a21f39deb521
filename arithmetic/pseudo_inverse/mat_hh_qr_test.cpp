/*
 * Checks mat_hh_qr and mat_tri_inverse on matrices small enough to work by hand. Matrices are flat
 * column-major vectors that mat_hh_qr overwrites, so a test that still needs the input works on a
 * copy. The flag starts at -1 and some outputs at nonzero values, so a result that was never
 * written shows up.
 */
#include "arithmetic/pseudo_inverse/mat_hh_qr.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "arithmetic/pseudo_inverse/mat_tri_inverse.hpp"

namespace {

std::vector<double> identity(int n) {
    std::vector<double> u(n * n, 0.0);
    for (int i = 0; i < n; ++i) u[i + i * n] = 1.0;
    return u;
}

TEST(MatHhQr, FullRankGivesTheTriangleAndQTransposed) {
    // rows (3, 1), (4, 2): column 1 has length 5.
    const std::vector<double> a = {3, 4, 1, 2};
    std::vector<double> r = a, u = identity(2), d(2);
    std::int16_t ifl = -1;
    // Step 1 has s = 25, alpha = -5, v = (8, 4) and beta = -1/40, which turns column 2 from (1, 2)
    // into (-2.2, 0.4); step 2 then gives D(2) = -0.4.
    mat_hh_qr(r.data(), 2, 2, u.data(), d.data(), 1e-13, ifl);
    EXPECT_EQ(ifl, 0);
    EXPECT_EQ(d[0], -5.0);
    EXPECT_EQ(r[0], -5.0);
    EXPECT_EQ(r[1], 0.0);  // below the diagonal cleared
    EXPECT_EQ(r[3], d[1]);
    // U A = R
    for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
            const double uaij = u[i] * a[2 * j] + u[i + 2] * a[1 + 2 * j];
            EXPECT_NEAR(uaij, r[i + 2 * j], 1e-15) << i << "," << j;
        }
}

// The diagonal takes the sign opposite to the leading entry, so akk - alpha = -3 - 5 = -8 adds
// magnitudes and cannot cancel.
TEST(MatHhQr, NegativeLeadingEntryReflectsToAPositiveDiagonal) {
    const std::vector<double> a = {-3, 4, 1, 2};
    std::vector<double> r = a, u = identity(2), d(2);
    std::int16_t ifl = -1;
    mat_hh_qr(r.data(), 2, 2, u.data(), d.data(), 1e-13, ifl);
    EXPECT_EQ(d[0], 5.0);
}

TEST(MatHhQr, TheToleranceTestIsStrict) {
    // TOL = 0.5: a column of sum of squares 0.25 = TOL*TOL is reduced, one
    // just below it is skipped and leaves D = 0 and U untouched.
    struct Case {
        double a11;
        std::int16_t ifl;
        double d1;
    };
    for (const Case c : {Case{0.5, 0, -0.5}, Case{0.4999999, 1, 0.0}}) {
        std::vector<double> r = {c.a11}, u = {1.0}, d = {9.0};
        std::int16_t ifl = -1;
        mat_hh_qr(r.data(), 1, 1, u.data(), d.data(), 0.5, ifl);
        EXPECT_EQ(ifl, c.ifl) << c.a11;
        EXPECT_EQ(d[0], c.d1) << c.a11;
        // A skipped column still has its diagonal overwritten by D, so 0.4999999 becomes 0.
        EXPECT_EQ(r[0], c.d1) << c.a11;
        // For 0.5, v = 1 and beta = -2, so U goes from 1 to 1 - 2 = -1.
        EXPECT_EQ(u[0], c.ifl == 0 ? -1.0 : 1.0) << c.a11;
    }
}

TEST(MatHhQr, TallMatrixClearsTheRowsBelowTheTriangle) {
    // 3 x 1 column (0, 3, 4).
    std::vector<double> r = {0, 3, 4}, u = identity(3), d(1);
    std::int16_t ifl = -1;
    // A leading zero counts as nonnegative, hence alpha = -5 and not 5.
    mat_hh_qr(r.data(), 3, 1, u.data(), d.data(), 1e-13, ifl);
    EXPECT_EQ(ifl, 0);
    EXPECT_EQ(r, (std::vector<double>{-5, 0, 0}));
}

TEST(MatHhQr, WideMatrixSkipsTheColumnsPastItsLastRow) {
    // 1 x 2: the second column has no remainder below row 1.
    std::vector<double> r = {3, 7}, u = {1.0}, d(2, 9.0);
    std::int16_t ifl = -1;
    mat_hh_qr(r.data(), 1, 2, u.data(), d.data(), 1e-13, ifl);
    EXPECT_EQ(ifl, 1);
    EXPECT_EQ(d, (std::vector<double>{-3, 0}));
    EXPECT_EQ(r[0], -3.0);
    // The skipped column was still reflected in step 1: v = 6 and beta = -1/18 take 7 to 7 - 14 =
    // -7.
    EXPECT_DOUBLE_EQ(r[1], -7.0);
}

TEST(MatTriInverse, SingleEntryBlockWritesOnlyItsDiagonal) {
    const std::vector<double> r = {2, 0, 0, 1, 4, 0, 1, 1, 8};  // 3 x 3
    std::vector<double> x(9, 5.0);
    // NB = 1 returns after the reciprocal 1/4; the filling of 5.0 would reveal a write elsewhere.
    mat_tri_inverse(r.data(), 3, 3, 2, 1, x.data());
    std::vector<double> want(9, 5.0);
    want[4] = 0.25;
    EXPECT_EQ(x, want);
}

TEST(MatTriInverse, WholeTriangle) {
    // rows (2, 1, 1), (0, 4, 1), (0, 0, 8)
    const std::vector<double> r = {2, 0, 0, 1, 4, 0, 1, 1, 8};
    std::vector<double> x(9, 0.0);
    // X(1,3) = -(0.5 * 1 - 0.125 * 1) / 8 = -3/64. The divisors are powers of two, so the values
    // are exact in binary and can be compared with equality.
    mat_tri_inverse(r.data(), 3, 3, 1, 3, x.data());
    // rows (1/2, -1/8, -3/64), (0, 1/4, -1/32), (0, 0, 1/8)
    EXPECT_EQ(x, (std::vector<double>{0.5, 0, 0, -0.125, 0.25, 0, -3.0 / 64, -1.0 / 32, 0.125}));
}

}  // namespace
