/*
 * Checks order-2 products, inverses, quotients and square roots for element and number dimensions
 * of 2 and 3, along with the order-1 layer beneath them. Tests that depend on y, e, yy or ee first
 * fill the global parameter block through set_parameters, which is not restored afterwards.
 * Outputs are often prefilled with 42 and iERR with a negative value, so both a missing write and
 * a write too many become visible. Many comparisons are exact, because the chosen inputs lead to
 * exact arithmetic or to the same operations in the same order.
 */
#include "arithmetic/order2/n2_arithmetic.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>

#include "arithmetic/order1/n1_div.hpp"
#include "arithmetic/order1/n1_mat_inv.hpp"
#include "arithmetic/order2/n2_base_binding.hpp"

namespace {

struct dims {
    std::int32_t d1, d2;
};
constexpr dims all_dims[] = {{2, 2}, {2, 3}, {3, 2}, {3, 3}};

// The block is reset first, so a list shorter than its array leaves zeros behind it. Lists may
// hold at most 3, 3 and 9 values. ee is packed with stride d1: the same nine values therefore mean
// different elements for d1 = 2 and d1 = 3.
void set_parameters(double y, std::initializer_list<double> e, std::initializer_list<double> yy,
                    std::initializer_list<double> ee) {
    n2_param_block = n2_parameters{};
    n2_param_block.y = y;
    int i = 0;
    for (double v : e) n2_param_block.e[i++] = v;
    i = 0;
    for (double v : yy) n2_param_block.yy[i++] = v;
    i = 0;
    for (double v : ee) n2_param_block.ee[i++] = v;
}

// A number with no zero component, different for every (d1, d2).
n2_number<> sample(dims d, double shift) {
    n2_number<> x{};
    // With shift 0.1 the values run -1.15, -0.4, 0.35, 1.1 and so on.
    for (int i = 0; i < d.d1 * d.d2; ++i) x[i] = 0.75 * i - 1.25 + shift;
    return x;
}

// Multiplying by the unit picks out the first column of m(a), which holds a0, yy o a1 and, for d2
// = 3, yy2 o a2. With yy = (1, 0, 0) that is a itself, whatever e and ee are.
TEST(N2Mul, UnitReproducesEveryNumberForYAndYyOne) {
    for (dims d : all_dims) {
        set_parameters(1.0, {0.5, -2, 3}, {1, 0, 0}, {2, -1, 0.5, 3, 1.5, -0.25, 4, -3, 2});
        const n2_number<> a = sample(d, 0.1);
        n2_number<> j{}, c{};
        n2_unit(d.d1, d.d2, j.data());
        n2_mul(d.d1, d.d2, c.data(), a.data(), j.data());
        for (int i = 0; i < d.d1 * d.d2; ++i)
            EXPECT_EQ(c[i], a[i]) << "d1 = " << d.d1 << ", d2 = " << d.d2 << ", " << i;
    }
}

TEST(N2Sqr, JSquaredIsMinusOneAndItsRootIsJ) {
    // i*i = -1 at order 1 and J*J = -1 at order 2
    set_parameters(1.0, {1, 0}, {1, 0}, {1, 0, 0, 0});
    // Packed by elements, J is ((0, 0), (1, 0)): component 0 of element 1 is value 0 + 1*2 = 2.
    const double J[4] = {0, 0, 1, 0};
    double c[4];
    n2_mul(2, 2, c, J, J);
    const double minus_one[4] = {-1, 0, 0, 0};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], minus_one[i]) << i;

    std::int32_t iERR = -1;
    // The residual is tested only after step 10, so even this simple root takes at least eleven
    // steps.
    n2_sqr(2, 2, c, minus_one, iERR);
    EXPECT_EQ(iERR, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], J[i]) << i;
}

TEST(N2MultMatrix, ThirdRowScaledByYySquared) {
    // a = Z, reduced modulo Z^3 + 3Z, rows scaled by yy^0, yy^1, yy^2
    set_parameters(1.0, {1, 0}, {2, 0}, {0, 0, 3, 0, 0, 0});
    const double a[6] = {0, 0, 1, 0, 0, 0};
    double M[18];
    n2_mult_matrix(2, 3, a, M);
    // Z times 1, Z and Z^2 gives the columns Z, Z^2 and Z^3 = -3Z. Scaling by 1, 2 and 4 turns the
    // -3 in row 2 into -6 and the 1 in row 3 into 4.
    const double first[3][3] = {{0, 0, 0}, {2, 0, -6}, {0, 4, 0}};
    for (int k = 1; k <= 3; ++k)
        for (int j = 1; j <= 3; ++j) {
            const double* entry = M + n2_entry(2, 3, k, j);
            EXPECT_EQ(entry[0], first[k - 1][j - 1]) << k << "," << j;
            EXPECT_EQ(entry[1], 0.0) << k << "," << j;
        }
}

TEST(N2MultMatrix, OtherD2WritesNothing) {
    set_parameters(1.0, {1, 0}, {1, 0}, {1, 0, 0, 0});
    const double a[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    // These values lie on either side of the handled range 2 to 3. Both routines return before any
    // write, so M keeps its 42s and iERR its -7.
    for (std::int32_t d2 : {1, 4}) {
        double M[64];
        for (double& m : M) m = 42.0;
        n2_mult_matrix(2, d2, a, M);
        std::int32_t iERR = -7;
        n2_mat_inv(2, d2, a, M, iERR);
        EXPECT_EQ(iERR, -7);
        for (double m : M) EXPECT_EQ(m, 42.0) << "d2 = " << d2;
    }
}

TEST(N2Arithmetic, YyZeroMakesEveryInversionFail) {
    for (dims d : all_dims) {
        // Rows 2 and 3 of the matrix carry the factor yy or yy o yy and vanish with it. Each
        // determinant term takes one entry from such a row, so the determinant is zero for any a.
        set_parameters(1.0, {1, 0.5, -1}, {0, 0, 0}, {1, 2, 3, -1, 0.5, 2, 1, 1, 1});
        const n2_number<> a = sample(d, 0.3);
        const n2_number<> b = sample(d, -0.6);
        n2_matrix<> M{}, Mi{};
        n2_mult_matrix(d.d1, d.d2, a.data(), M.data());
        for (int k = 2; k <= d.d2; ++k)
            for (int j = 1; j <= d.d2; ++j)
                for (int i = 0; i < d.d1; ++i) EXPECT_EQ(M[n2_entry(d.d1, d.d2, k, j) + i], 0.0);

        const std::int32_t code = d.d1;  // 2 or 3 by the order-1 dimension
        std::int32_t iERR = -1;
        n2_mat_inv(d.d1, d.d2, M.data(), Mi.data(), iERR);
        EXPECT_EQ(iERR, code) << "d1 = " << d.d1 << ", d2 = " << d.d2;

        n2_number<> c{};
        iERR = -1;
        n2_div(d.d1, d.d2, c.data(), b.data(), a.data(), iERR);
        EXPECT_EQ(iERR, code);

        // On a failed division n2_sqr clears the d1*d2 components of c, so the 42s must be gone.
        c.fill(42.0);
        iERR = -1;
        n2_sqr(d.d1, d.d2, c.data(), a.data(), iERR);
        EXPECT_EQ(iERR, code);
        for (int i = 0; i < d.d1 * d.d2; ++i) EXPECT_EQ(c[i], 0.0);
    }
}

TEST(N2MatInv, FailedInversionWritesOnlyTheFirstEntry) {
    set_parameters(1.0, {1, 0}, {0, 0}, {1, 0, 0, 0});
    const double a[4] = {3, 4, 1, 2};
    double M[8], Mi[8];
    // Entries that the early return skips can be told by the 42 they keep; only the two components
    // of entry (1,1) become zero.
    for (double& m : Mi) m = 42.0;
    n2_mult_matrix(2, 2, a, M);
    std::int32_t iERR = -1;
    n2_mat_inv(2, 2, M, Mi, iERR);
    EXPECT_EQ(iERR, 2);
    EXPECT_EQ(Mi[0], 0.0);
    EXPECT_EQ(Mi[1], 0.0);
    for (int i = 2; i < 8; ++i) EXPECT_EQ(Mi[i], 42.0) << i;
}

TEST(N2Div, FailedInversionKeepsTheEarlierInverse) {
    set_parameters(1.0, {1, 0}, {1, 0}, {1, 0, 0, 0});
    const double a[4] = {3, 4, 1, 2};
    const double b[4] = {2, -1, 0.5, 3};
    // With i*i = J*J = -1 the matrix has rows (i, -1) and (1, i), so its determinant is i*i + 1 =
    // 0.
    const double zero_divisor[4] = {0, 1, 1, 0};  // i + J
    double c[4], expected[4];
    double Mb[8], Mbi[8];
    std::int32_t iERR = -1;
    // This successful quotient loads the inverse of m(b) into the storage n2_div keeps. No other
    // n2_div may come between it and the failing call below.
    n2_div(2, 2, c, a, b, iERR);
    ASSERT_EQ(iERR, 0);

    // the inverse the failed call is left with: that of m(b), entry (1,1) zero
    n2_mult_matrix(2, 2, b, Mb);
    n2_mat_inv(2, 2, Mb, Mbi, iERR);
    ASSERT_EQ(iERR, 0);
    // The failed first division writes the zero number into entry (1,1), so the expected matrix
    // gets the same change.
    Mbi[0] = Mbi[1] = 0.0;
    n2_mat_vec(2, 2, expected, Mbi, a);

    n2_div(2, 2, c, a, zero_divisor, iERR);
    EXPECT_EQ(iERR, 2);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(c[i], expected[i]) << i;
}

TEST(N2MatInv, OrderOneDeterminantAtTheThresholdIsSingular) {
    // det = M11 o M22 = D o (1, 0) = D = (0, 1), whose multiplication matrix
    // [[0, -e0], [1, 0]] has the determinant e0
    const double M[8] = {0, 1, 0, 0, 0, 0, 1, 0};
    struct Case {
        double e0;
        std::int32_t iERR;
    };
    // The test is strict: a determinant of exactly 1e-10 counts as singular, while the next larger
    // double passes.
    for (const Case c : {Case{1e-10, 2}, Case{std::nextafter(1e-10, 1.0), 0}}) {
        set_parameters(1.0, {c.e0, 0}, {1, 0}, {});
        double Mi[8];
        std::int32_t iERR = -1;
        n2_mat_inv(2, 2, M, Mi, iERR);
        EXPECT_EQ(iERR, c.iERR) << c.e0;
    }
}

TEST(N2BaseBinding, ThresholdAndCodesOfTheOrderOneLayer) {
    struct Case {
        std::int32_t d;
        double det;
        std::int32_t iERR;
    };
    const double above = std::nextafter(1e-10, 1.0);
    // The -1e-10 case shows that the absolute value is compared. Dimensions 4 and 1 give code 4
    // although their matrices are regular, since only 2 and 3 are supported.
    for (const Case c : {Case{2, 1e-10, 2}, Case{3, -1e-10, 3}, Case{2, above, 0},
                         Case{3, above, 0}, Case{4, 1.0, 4}, Case{1, 1.0, 4}}) {
        double M[16] = {};
        // A step of d + 1 walks the diagonal, for d = 3 the positions 0, 4 and 8. Replacing M[0]
        // then makes the determinant equal to c.det.
        for (int i = 0; i < c.d; ++i) M[i * (c.d + 1)] = 1.0;
        M[0] = c.det;
        double Mi[16];
        for (double& m : Mi) m = 42.0;
        std::int32_t iERR = -1;
        n1_mat_inv<n2_base_binding>(c.d, M, Mi, iERR);
        EXPECT_EQ(iERR, c.iERR) << "d = " << c.d << ", det = " << c.det;
        if (c.iERR == 4) {
            for (double m : Mi) EXPECT_EQ(m, 42.0);
        }
    }
    double c4[4] = {42, 42, 42, 42};
    const double x4[4] = {1, 1, 1, 1};
    std::int32_t iERR = -1;
    n1_div<n2_base_binding>(4, c4, x4, x4, iERR);
    EXPECT_EQ(iERR, 4);
    for (double v : c4) EXPECT_EQ(v, 42.0);
}

TEST(N2Sqr, ZeroNumberGivesZero) {
    set_parameters(1.0, {1, 0, 0}, {1, 0, 0}, {});
    for (dims d : all_dims) {
        const n2_number<> a{};
        n2_number<> c;
        c.fill(42.0);
        std::int32_t iERR = -1;
        n2_sqr(d.d1, d.d2, c.data(), a.data(), iERR);
        EXPECT_EQ(iERR, 0);
        for (int i = 0; i < d.d1 * d.d2; ++i) EXPECT_EQ(c[i], 0.0);
        // Storage beyond the d1*d2 components in use must stay as it was.
        for (int i = d.d1 * d.d2; i < 9; ++i) EXPECT_EQ(c[i], 42.0);
    }
}

TEST(N2Sqr, StartValuesOfEveryDimension) {
    struct Case {
        dims d;
        double x0[9];
    };
    // For d1 = d2 the -0.5 at (1, d1) is overwritten by the 0.5 at (1, d2), so only the 2 x 3
    // number shows both. For 3 x 2 there is no element 3 to take the -0.5.
    const Case cases[] = {
        {{2, 2}, {0.5, 0, 0.5, -0.5}},
        {{2, 3}, {0.5, 0, -0.5, 0, 0.5, -0.5}},
        {{3, 2}, {0.5, 0, 0, 0.5, 0, -0.5}},
        {{3, 3}, {0.5, 0, 0, 0, 0, 0, 0.5, 0, -0.5}},
    };
    for (const Case& c : cases) {
        double x[9];
        for (double& v : x) v = 42.0;
        n2_sqr_start(c.d.d1, c.d.d2, x);
        const int n = c.d.d1 * c.d.d2;
        for (int i = 0; i < n; ++i) EXPECT_EQ(x[i], c.x0[i]) << c.d.d1 << "x" << c.d.d2 << ", " << i;
        for (int i = n; i < 9; ++i) EXPECT_EQ(x[i], 42.0) << "written outside: " << i;
    }
}

}  // namespace
