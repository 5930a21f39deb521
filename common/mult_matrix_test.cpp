// The order-1 multiplication matrix of orientation r and the matrix helpers.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "common/mat_helpers.hpp"
#include "common/mult_matrix.hpp"

namespace {

using vec = std::vector<double>;

// a*b = m(y,e,a)·b
vec product(std::int32_t d, const vec& a, const vec& b, double y, const vec& e) {
    vec m(static_cast<std::size_t>(d * d)), c(static_cast<std::size_t>(d));
    mult_matrix(d, a.data(), m.data(), y, e.data());
    mat_vec(d, m.data(), b.data(), c.data());
    return c;
}

TEST(MultMatrix, BuildsTheTableEntries) {
    struct Case {
        const char* what;
        std::int32_t d;
        vec a;
        double y;
        vec e;
        vec m;  // column by column
    };
    const Case cases[] = {
        {"d = 1 ignores y and e", 1, {2.5}, 7.0, {3.0}, {2.5}},
        {"d = 2", 2, {1.0, 2.0}, 2.0, {1.0, 0.0}, {1.0, 4.0, -2.0, 2.0}},
        {"d = 3", 3, {1.0, 2.0, 3.0}, 2.0, {1.0, 1.0, 1.0},
         {1.0, 4.0, 12.0, -3.0, -4.0, -4.0, 1.0, -4.0, -4.0}},
        // The written order decides the rounding: 1e16 - 1 and -1e16 - 1 round
        // back to +-1e16, so entries (2,3) and (3,3) are 0 and 1; with the
        // large terms cancelled first they would be -1 and 0.
        {"d = 3, the written order of operations", 3, {1e16, 1.0, 1.0}, 1.0, {1.0, 1e16, 1.0},
         {1e16, 1.0, 1.0, -1.0, 0.0, 0.0, 0.0, 0.0, 1.0}},
    };
    for (const Case& c : cases) {
        vec m(c.m.size(), -99.0);
        mult_matrix(c.d, c.a.data(), m.data(), c.y, c.e.data());
        EXPECT_EQ(m, c.m) << c.what;
    }
}

TEST(MultMatrix, MultipliesLikeThePolynomialProduct) {
    // y = 1, e = 0: the terms of degree d and above are dropped
    EXPECT_EQ(product(3, {1, 2, 3}, {4, 5, 6}, 1.0, {0, 0, 0}), (vec{4, 13, 28}));
    EXPECT_EQ(product(1, {3}, {-4}, 5.0, {9}), (vec{-12}));

    // commutative up to rounding
    const vec a{0.3, -1.7, 2.9}, b{1.1, 0.45, -0.8}, e{0.6, -1.3, 2.2};
    const vec ab = product(3, a, b, 1.9, e), ba = product(3, b, a, 1.9, e);
    for (std::size_t i = 0; i < ab.size(); ++i) EXPECT_NEAR(ab[i], ba[i], 1e-14 * std::fabs(ab[i]));

    // not associative: (a*b)*c = (0, 2), a*(b*c) = (0, 4)
    const vec one{1, 1}, c{0, 1}, zero{0, 0};
    EXPECT_EQ(product(2, one, one, 2.0, zero), (vec{1, 4}));
    EXPECT_EQ(product(2, product(2, one, one, 2.0, zero), c, 2.0, zero), (vec{0, 2}));
    EXPECT_EQ(product(2, one, product(2, one, c, 2.0, zero), 2.0, zero), (vec{0, 4}));
}

TEST(MatHelpers, SumInAscendingOrderFromPlusZero) {
    // ((0 + 1e16) + 1) - 1e16 is 0 in this order and only in this one
    const vec A{1e16, 0.0, 0.0, 1.0, 0.0, 0.0, -1e16, 0.0, 0.0};  // row 1 = (1e16, 1, -1e16)
    const vec x{1.0, 1.0, 1.0};
    vec r(3, -99.0);
    mat_vec(3, A.data(), x.data(), r.data());
    EXPECT_EQ(r, (vec{0.0, 0.0, 0.0}));

    vec C(3, -99.0);
    mat_mul(A.data(), 3, 3, x.data(), 1, C.data());  // s = 1 is the matrix-vector product
    EXPECT_EQ(C, r);

    // products that are all -0.0 give +0.0
    const vec negzero{-0.0, -0.0, -0.0, -0.0};
    const vec plus{1.0, 1.0};
    vec r2(2, -99.0), C2(4, -99.0);
    mat_vec(2, negzero.data(), plus.data(), r2.data());
    mat_mul(negzero.data(), 2, 2, negzero.data(), 2, C2.data());
    for (double v : r2) EXPECT_FALSE(std::signbit(v));
    for (double v : C2) EXPECT_FALSE(std::signbit(v));
}

TEST(MatHelpers, MultipliesAndClearsOnlyTheirDimensions) {
    // A = [1 2 3; 4 5 6] (2 x 3), B = [1 0; 0 1; 1 1] (3 x 2)
    const vec A{1, 4, 2, 5, 3, 6}, B{1, 0, 1, 0, 1, 1};
    vec C(5, -99.0);
    mat_mul(A.data(), 2, 3, B.data(), 2, C.data());
    EXPECT_EQ(C, (vec{4, 10, 5, 11, -99.0}));

    // A and B the same array: the square
    const vec M{1, 3, 2, 4};  // [1 2; 3 4]
    vec S(4);
    mat_mul(M.data(), 2, 2, M.data(), 2, S.data());
    EXPECT_EQ(S, (vec{7, 15, 10, 22}));

    vec Z(7, -99.0);
    mat_zero(Z.data(), 2, 3);
    EXPECT_EQ(Z, (vec{0, 0, 0, 0, 0, 0, -99.0}));

    vec Q(4, -99.0);
    mat_mul(M.data(), 2, 0, M.data(), 2, Q.data());  // q = 0 leaves C cleared
    EXPECT_EQ(Q, (vec{0, 0, 0, 0}));

    vec U(4, -99.0);
    mat_mul(M.data(), 0, 2, M.data(), 2, U.data());  // p = 0 leaves C untouched
    mat_zero(U.data(), 2, -1);
    mat_vec(0, M.data(), M.data(), U.data());
    EXPECT_EQ(U, (vec(4, -99.0)));
}

}  // namespace
