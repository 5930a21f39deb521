/*
 * Checks the multiplication matrix, the grouping of the factors in the power tree and the accuracy
 * of high powers. The tree tests demand exact equality with products grouped by hand, because
 * another grouping of the same power may round differently. The complex test compares with
 * std::pow and allows a relative error instead.
 */
#include "renderers/zevandor/n1_power.hpp"

#include <gtest/gtest.h>

#include <complex>

namespace {

struct mat {
    double m[4];
};
mat mul(const mat& a, const mat& b) {
    mat c;
    mat_mul_2x2(a.m, b.m, c.m);
    return c;
}
void expect_same(const double a[2], const double b[2], const char* what) {
    EXPECT_EQ(a[0], b[0]) << what;
    EXPECT_EQ(a[1], b[1]) << what;
}

// The zero for iPow is a filler: power_by_tree copies the set and puts its own p in.
const n1_parameters general{0.75, 1.3, -0.4, 0};
const double Z[2] = {0.3711, -0.8123};

mat matrix_of_z() {
    mat M;
    mult_matrix_2x2(Z, M.m, general.y, general.e0, general.e1);
    return M;
}

// R is the expected M^(p-1), built by the caller. Both sides end in the same matrix-vector
// product, so a difference can come from the tree alone.
void power_by_tree(std::int32_t p, const mat& R, const char* what) {
    n1_parameters par = general;
    par.iPow = p;
    double W[2], E[2];
    n1_power(Z, W, par);
    mat_vec_2x2(R.m, Z, E);
    expect_same(W, E, what);
}

}  // namespace

TEST(MultMatrix2x2, EntriesAndProduct) {
    const double A[2] = {2.0, 3.0};
    double M[4];
    mult_matrix_2x2(A, M, 0.5, 7.0, 11.0);
    EXPECT_EQ(M[0], 2.0);
    EXPECT_EQ(M[1], 1.5);          // y A(2)
    EXPECT_EQ(M[2], -21.0);        // -(e0 A(2))
    EXPECT_EQ(M[3], (2.0 - 33.0) * 0.5);
    // M.b is the product a.b: (a0 b0 - e0 a1 b1, y (a1 b0 + a0 b1 - e1 a1 b1))
    const double B[2] = {5.0, -1.0};
    double R[2];
    mat_vec_2x2(M, B, R);
    EXPECT_EQ(R[0], 10.0 + 21.0);
    // Traced through M: 1.5 * 5 + (-15.5) * (-1) = 23, the same as 0.5 * 46.
    EXPECT_EQ(R[1], 0.5 * (15.0 - 2.0 + 33.0));
}

TEST(N1Power, ProductTreeForEachSmallP) {
    const mat M = matrix_of_z();
    const mat M2 = mul(M, M);
    const mat M4 = mul(M2, M2);
    // For p = 7 the exponent 6 is 110 in binary; its lowest bit is zero, so the expected product
    // starts from the identity.
    const mat I{{1.0, 0.0, 0.0, 1.0}};
    power_by_tree(2, M, "p = 2: M.Z");
    power_by_tree(3, M2, "p = 3: (M.M).Z");
    power_by_tree(4, mul(M2, M), "p = 4: (M2.M).Z");
    power_by_tree(5, M4, "p = 5: (M2.M2).Z");
    power_by_tree(6, mul(M4, M), "p = 6: (M4.M).Z");
    power_by_tree(7, mul(M4, mul(M2, I)), "p = 7: (M4.(M2.I)).Z");
    power_by_tree(8, mul(M4, mul(M2, M)), "p = 8: (M4.(M2.M)).Z");
    const mat M8 = mul(M4, M4);
    power_by_tree(10, mul(M8, M), "p = 10: (M8.M).Z");
    power_by_tree(12, mul(M8, mul(M2, M)), "p = 12: (M8.(M2.M)).Z");
}

TEST(N1Power, ComplexPowersUpTo128) {
    // with y = 1, e0 = 1, e1 = 0 the product is the complex one
    const std::complex<double> z(0.61, 0.43);
    const double Zc[2] = {z.real(), z.imag()};
    for (std::int32_t p : {2, 3, 4, 5, 6, 7, 9, 16, 31, 64, 127, 128}) {
        n1_parameters par{1.0, 1.0, 0.0, p};
        double W[2];
        n1_power(Zc, W, par);
        const std::complex<double> e = std::pow(z, p);
        // The bound must scale with the result: |z| is about 0.75, so |z|^128 is near 5e-17 and a
        // fixed 1e-13 would accept even W = 0.
        const double tol = 1e-13 * std::abs(e) + 1e-300;
        EXPECT_NEAR(W[0], e.real(), tol) << p;
        EXPECT_NEAR(W[1], e.imag(), tol) << p;
    }
}
