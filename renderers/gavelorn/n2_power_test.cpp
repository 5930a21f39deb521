/*
 * Checks the block-matrix power against products grouped by hand, then against complex arithmetic.
 * The small helpers build the matrix M of Z and multiply such matrices, so that a test can spell
 * out the tree expected for a given exponent; expect_tree then applies it to Z and compares with
 * n2_power bit by bit. Exact equality matters because the order-1 product is not associative, so
 * another grouping is another result. The last test uses parameters that make the algebra
 * associative and can therefore compare with std::pow, within a tolerance.
 */
#include "renderers/gavelorn/n2_power.hpp"

#include <gtest/gtest.h>

#include <complex>

namespace {

// Wraps the eight doubles so that matrices can be returned by value and products nested in one
// expression.
struct block {
    double m[8];
};

// generic parameters: y /= 1, so the block identity is not the identity
const n2_parameters general{0.8, 1.1, -0.35, {0.9, 0.2}, {1.05, -0.1}, {0.15, 0.3}, 0};
const double Z[4] = {0.41, -0.27, 0.33, 0.18};

// The result goes into a local block, so C stays distinct from A and B even for mul(M, M).
block mul(const block& a, const block& b) {
    block c;
    n2_mat_mul_2x2(c.m, a.m, b.m, general);
    return c;
}

block matrix_of_z() {
    block M;
    n2_mult_matrix_2x2(M.m, Z, general);
    return M;
}

const block I{{1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0}};

// R stands for the matrix power p - 1, since the last factor Z is applied as a vector. The
// parameters are copied because iPow is the only one that changes with p.
void expect_tree(std::int32_t p, const block& R, const char* what) {
    n2_parameters par = general;
    par.iPow = p;
    double W[4], E[4];
    n2_power(Z, W, par);
    n2_mat_vec_2x2(E, R.m, Z, general);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W[i], E[i]) << what << " component " << i;
}

}  // namespace

TEST(N1MulDim2, OperationsInTheirOrder) {
    const n2_parameters par{0.5, 3.0, 2.0, {}, {}, {}, 0};
    const double A[2] = {1.5, -2.0}, B[2] = {4.0, 0.25};
    double R[2];
    n1_mul_dim2(R, A, B, par);
    // With these numbers R = (7.5, -3.3125): 6 + 1.5, and (5.5 * 0.25 - 8) * 0.5.
    EXPECT_EQ(R[0], 1.5 * 4.0 - (3.0 * -2.0) * 0.25);
    EXPECT_EQ(R[1], ((1.5 - 2.0 * -2.0) * 0.25 + -2.0 * 4.0) * 0.5);
}

TEST(N2MultMatrix, EntriesFromTheOrder1Products) {
    double M[8];
    n2_mult_matrix_2x2(M, Z, general);
    double T[2], U[2], E[2];
    EXPECT_EQ(M[0], Z[0]);
    EXPECT_EQ(M[1], Z[1]);
    n1_mul_dim2(E, general.yy, Z + 2, general);  // (2,1) = yy.A1
    EXPECT_EQ(M[2], E[0]);
    EXPECT_EQ(M[3], E[1]);
    n1_mul_dim2(T, Z + 2, general.ee0, general);  // (1,2) = -(A1.ee0)
    EXPECT_EQ(M[4], -T[0]);
    EXPECT_EQ(M[5], -T[1]);
    n1_mul_dim2(T, Z + 2, general.ee1, general);  // (2,2) = yy.(A0 - A1.ee1)
    U[0] = Z[0] - T[0];
    U[1] = Z[1] - T[1];
    n1_mul_dim2(E, general.yy, U, general);
    EXPECT_EQ(M[6], E[0]);
    EXPECT_EQ(M[7], E[1]);
}

TEST(N2Power, ProductTreeWithTheBlockIdentity) {
    const block M = matrix_of_z();
    const block M2 = mul(M, M);
    const block M4 = mul(M2, M2);
    expect_tree(2, M, "p = 2: M.Z");
    expect_tree(3, M2, "p = 3");
    expect_tree(4, mul(M2, M), "p = 4");
    expect_tree(5, M4, "p = 5");
    expect_tree(6, mul(M4, M), "p = 6");
    expect_tree(7, mul(M4, mul(M2, I)), "p = 7");
    expect_tree(8, mul(M4, mul(M2, M)), "p = 8");
    expect_tree(9, mul(mul(M4, M4), I), "p = 9");
}

TEST(N2Power, BlockIdentityScalesSecondComponentsByY) {
    const block M = matrix_of_z();
    const block P = mul(M, M);
    const block PI = mul(P, I);
    // Multiplying by (1,0) from the right keeps the first component and leaves the second as A[1]
    // * y, here times 0.8.
    for (int e = 0; e < 8; e += 2) {
        EXPECT_EQ(PI.m[e], P.m[e]);
        EXPECT_EQ(PI.m[e + 1], P.m[e + 1] * general.y);
    }
    // so for p = 7 the factor I changes the value, not only its rounding
    const block M4 = mul(P, P);
    n2_parameters par = general;
    par.iPow = 7;
    double W[4], without_I[4];
    n2_power(Z, W, par);
    n2_mat_vec_2x2(without_I, mul(M4, P).m, Z, general);
    EXPECT_GT(std::abs(W[1] - without_I[1]), 1e-6);
}

TEST(N2Power, BicomplexPowersUpTo128) {
    // y = 1, e = (1, 0), yy = (1, 0), ee0 = (1, 0), ee1 = 0: A0 + A1 j with
    // complex A0, A1 and j^2 = -1, mapped to two complex numbers A0 +- i A1
    const n2_parameters bc{1.0, 1.0, 0.0, {1.0, 0.0}, {1.0, 0.0}, {0.0, 0.0}, 0};
    using cx = std::complex<double>;
    const cx A0(0.52, 0.31), A1(-0.22, 0.47), i(0.0, 1.0);
    const double Zb[4] = {A0.real(), A0.imag(), A1.real(), A1.imag()};
    for (std::int32_t p : {2, 3, 4, 5, 6, 7, 12, 33, 100, 128}) {
        n2_parameters par = bc;
        par.iPow = p;
        double W[4];
        n2_power(Zb, W, par);
        // i * A1 uses the complex i, not j. The two bases are 0.05 + 0.09i and 0.99 + 0.53i, with
        // moduli of about 0.103 and 1.123, so u shrinks and v grows with p; the tolerance follows
        // their sum.
        const cx u = std::pow(A0 + i * A1, p), v = std::pow(A0 - i * A1, p);
        const cx E0 = (u + v) / 2.0, E1 = (u - v) / (2.0 * i);
        const double tol = 1e-12 * (std::abs(u) + std::abs(v)) + 1e-300;
        EXPECT_NEAR(W[0], E0.real(), tol) << p;
        EXPECT_NEAR(W[1], E0.imag(), tol) << p;
        EXPECT_NEAR(W[2], E1.real(), tol) << p;
        EXPECT_NEAR(W[3], E1.imag(), tol) << p;
    }
}
