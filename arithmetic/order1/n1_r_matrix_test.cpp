/*
 * Compares the closed formulas with a matrix built by repeated multiplication by X, then checks
 * dimensions that are not served and the signed-zero behaviour of the row sums. The comparisons
 * are exact, so the inputs are chosen to be free of rounding.
 */
#include "arithmetic/order1/n1_r_matrix.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// m(y,e,a) from its definition: column k holds a(X) X^(k-1) reduced modulo
// X^d + e(d-1) X^(d-1) + ... + e0, row i scaled by y^(i-1). Exact for the
// small integers used below.
std::vector<double> reference_matrix(int d, const double* a, double y, const double* e) {
    std::vector<double> M(d * d);
    std::vector<double> p(a, a + d);
    for (int k = 0; k < d; ++k) {
        double scale = 1.0;
        for (int i = 0; i < d; ++i) {
            M[i + k * d] = p[i] * scale;
            scale *= y;
        }
        // The top coefficient is saved first because the loop overwrites p[d - 1]. Running i
        // downwards keeps p[i - 1] unshifted until it is used. For d = 2, e = (1, 0), p = (1, 2):
        // top = 2 and p becomes (-2, 1).
        const double top = p[d - 1];  // p X, then X^d replaced
        for (int i = d - 1; i > 0; --i) p[i] = p[i - 1] - top * e[i];
        p[0] = -top * e[0];
    }
    return M;
}

TEST(N1RMultMatrix, MatchesTheReducedPolynomialProduct) {
    struct Case {
        int d;
        double y;
        double e[4];
        double a[4];
    };
    // The fraction -0.5 and its powers are exact in binary, so this case can be compared with
    // EXPECT_EQ as well.
    const Case cases[] = {
        {2, 2.0, {1, 0}, {1, 2}},
        {2, -3.0, {2, -5}, {7, -1}},
        {3, 2.0, {1, 1, 1}, {1, 2, 3}},
        {3, 1.0, {0, 1, 0}, {0, 0, 1}},
        {3, -2.0, {3, -1, 2}, {-4, 5, 6}},
        {4, 1.0, {1, 0, 0, 0}, {1, 2, 3, 4}},
        {4, 2.0, {1, -2, 3, -1}, {2, -3, 5, 7}},
        {4, -0.5, {-3, 2, 1, 4}, {1, 1, -2, 3}},
    };
    for (const Case& c : cases) {
        double M[16];
        n1_r_mult_matrix(c.d, c.a, M, c.y, c.e);
        const std::vector<double> ref = reference_matrix(c.d, c.a, c.y, c.e);
        for (int i = 0; i < c.d * c.d; ++i)
            EXPECT_EQ(M[i], ref[i]) << "d = " << c.d << ", y = " << c.y << ", entry " << i;
    }
}

TEST(N1RMultMatrix, XCubedPlusXNeedsTheE1Term) {
    const double e[3] = {0, 1, 0};
    const double a[3] = {0, 0, 1};
    double M[9];
    n1_r_mult_matrix(3, a, M, 1.0, e);
    // Here X^3 = -X, so multiplying a = X^2 by X twice gives -X and then -X^2, the second and
    // third columns.
    const double columns[9] = {0, 0, 1, 0, -1, 0, 0, 0, -1};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(M[i], columns[i]) << i;
}

TEST(N1RMultMatrix, OtherDimensionsWriteNothing) {
    const double e[5] = {1, 2, 3, 4, 5};
    const double a[5] = {1, 2, 3, 4, 5};
    for (int d : {0, 1, 5}) {
        // Room for a full 5 x 5 matrix, so entries written for d = 5 would land inside the array
        // and be noticed.
        double M[25];
        for (double& m : M) m = 42.0;
        n1_r_mult_matrix(d, a, M, 2.0, e);
        for (double m : M) EXPECT_EQ(m, 42.0) << "d = " << d;
    }
}

TEST(N1RMatVec, SumsEachRowFromItsFirstProduct) {
    // rows (1, 2, 3), (-0, -0, -0), (4, 5, 6); the middle row's products are
    // all -0 and stay -0 without a +0 start
    const double M[9] = {1, -0.0, 4, 2, -0.0, 5, 3, -0.0, 6};
    const double x[3] = {1, 10, 100};
    double c[3] = {};
    n1_r_mat_vec(3, c, M, x);
    EXPECT_EQ(c[0], 321.0);
    EXPECT_EQ(c[1], 0.0);
    // The comparison above treats -0.0 and 0.0 as equal; only the sign bit tells them apart.
    EXPECT_TRUE(std::signbit(c[1]));
    EXPECT_EQ(c[2], 654.0);
}

}  // namespace
