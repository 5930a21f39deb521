/*
 * Runs mat_pinv through its direct path and its orthogonal decomposition path and compares the
 * result with known inverses or with the defining conditions. The pinv helper allocates the work
 * arrays and returns X with the flag; the matrix type turns row-wise literals into the
 * column-major storage the routine expects.
 */
#include "arithmetic/pseudo_inverse/mat_pinv.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

// A matrix given by its rows, stored column-major.
struct matrix {
    int m, n;
    std::vector<double> v;
    // The list must hold rows * cols values, as the iterator is advanced without a check.
    matrix(int rows, int cols, std::initializer_list<double> by_rows) : m(rows), n(cols), v(rows * cols) {
        auto it = by_rows.begin();
        for (int i = 0; i < m; ++i)
            for (int j = 0; j < n; ++j) v[i + j * m] = *it++;
    }
    matrix(int rows, int cols) : m(rows), n(cols), v(rows * cols, 0.0) {}
    double operator()(int i, int j) const { return v[i + j * m]; }
    double& operator()(int i, int j) { return v[i + j * m]; }
};

matrix product(const matrix& a, const matrix& b) {
    matrix c(a.m, b.n);
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < b.n; ++j)
            for (int k = 0; k < a.n; ++k) c(i, j) += a(i, k) * b(k, j);
    return c;
}

matrix transposed(const matrix& a) {
    matrix t(a.n, a.m);
    for (int i = 0; i < a.m; ++i)
        for (int j = 0; j < a.n; ++j) t(j, i) = a(i, j);
    return t;
}

void expect_near(const matrix& got, const matrix& want, double tol, const char* what) {
    // Only the element counts are compared here, so both arguments must have the same shape; a
    // mismatch leaves this helper before any element is read.
    ASSERT_EQ(got.v.size(), want.v.size());
    for (int i = 0; i < want.m; ++i)
        for (int j = 0; j < want.n; ++j)
            EXPECT_NEAR(got(i, j), want(i, j), tol) << what << " (" << i + 1 << "," << j + 1 << ")";
}

struct result {
    matrix x;
    std::int16_t ifl;
};

result pinv(const matrix& a, double tol = 1e-13) {
    // r serves both as M x N and as N x M, which have the same element count; u must be M x M and
    // v N x N.
    matrix x(a.n, a.m), u(a.m, a.m), v(a.n, a.n), r(a.m, a.n);
    std::vector<double> d(a.n);
    std::int16_t ifl = -1;
    mat_pinv(a.v.data(), static_cast<std::int16_t>(a.m), static_cast<std::int16_t>(a.n), x.v.data(),
             u.v.data(), v.v.data(), r.v.data(), d.data(), tol, ifl);
    return {x, ifl};
}

// The four conditions that define the pseudo-inverse.
void expect_moore_penrose(const matrix& a, const matrix& x) {
    const matrix ax = product(a, x), xa = product(x, a);
    expect_near(product(ax, a), a, 1e-12, "A X A = A");
    expect_near(product(xa, x), x, 1e-12, "X A X = X");
    expect_near(transposed(ax), ax, 1e-12, "A X symmetric");
    expect_near(transposed(xa), xa, 1e-12, "X A symmetric");
}

TEST(MatPinv, InvertibleMatrixGivesItsInverse) {
    const matrix a(3, 3, {2, 1, 0, 1, 3, 1, 0, 1, 4});
    const result p = pinv(a);
    EXPECT_EQ(p.ifl, 0);
    expect_near(product(a, p.x), matrix(3, 3, {1, 0, 0, 0, 1, 0, 0, 0, 1}), 1e-15, "A X = I");
}

TEST(MatPinv, ZeroMatrixGivesZero) {
    // Every column is below the tolerance, so no diagonal run is inverted and X ends as a product
    // with a zero matrix.
    const result p = pinv(matrix(3, 3));
    EXPECT_EQ(p.ifl, 1);
    for (double x : p.x.v) EXPECT_EQ(x, 0.0);
}

TEST(MatPinv, RankTwoMultiplicationMatrices) {
    struct Case {
        matrix a, x;
    };
    // In the first case column 3 is minus column 1, so 3 / (9 + 9) = 1/6 appears with both signs,
    // and column 2 = (2, 0, 5) gives 2/29 and 5/29. The second has the single nonzero column (3,
    // 0, 3), hence rank one and 3/18 = 1/6.
    const Case cases[] = {
        // m(a) of a = (2, 0, 5) for y = 1, e = (1, 0)
        {matrix(3, 3, {0, 2, 0, 3, 0, -3, 0, 5, 0}),
         matrix(3, 3, {0, 1.0 / 6, 0, 2.0 / 29, 0, 5.0 / 29, 0, -1.0 / 6, 0})},
        // a = (3, 0, 3)
        {matrix(3, 3, {0, 3, 0, 0, 0, 0, 0, 3, 0}),
         matrix(3, 3, {0, 0, 0, 1.0 / 6, 0, 1.0 / 6, 0, 0, 0})},
    };
    for (const Case& c : cases) {
        const result p = pinv(c.a);
        EXPECT_EQ(p.ifl, 1);
        expect_near(p.x, c.x, 1e-15, "X");
    }
}

TEST(MatPinv, TallMatrixOfFullColumnRankTakesTheDirectPath) {
    const matrix a(4, 2, {1, 2, 0, 1, 3, 0, 1, 1});
    const result p = pinv(a);
    EXPECT_EQ(p.ifl, 0);
    expect_moore_penrose(a, p.x);
}

TEST(MatPinv, WideMatrixStaysInsideItsArraysAndInverts) {
    // 2 x 3 of full row rank: the triangle has two rows only.
    const matrix a(2, 3, {1, 2, 0, 0, 1, 3});
    const result p = pinv(a);
    // The flag is 1 although the rows are independent: column 3 lies past row 2 and is skipped,
    // which sends the matrix down the decomposition path.
    EXPECT_EQ(p.ifl, 1);
    expect_moore_penrose(a, p.x);
    expect_near(product(a, p.x), matrix(2, 2, {1, 0, 0, 1}), 1e-14, "A X = I");
}

}  // namespace
