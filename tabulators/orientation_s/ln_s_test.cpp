/*
 * Checks the logarithm and its angle factor against fixed triples with exact comparisons, so a
 * change in the order of rounding in either routine can fail a test. The first tests pin the
 * principal logarithm: equal outer components, an ordinary angle and a sine beyond -1. The
 * table-driven test then walks the factor through the signs of b0 and s, where s stands for b1 -
 * b_1, and through both sides of the n1_s_eps threshold.
 */
#include "tabulators/orientation_s/ln_s.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// The sine difference is 0 here, where the quotient asin(D) / D would be 0/0. Its limit is 1, so
// the outer components must come back unchanged.
TEST(LnS, EqualOuterComponentsGiveThemBackWithZeroA0) {
    const double b[3] = {2.5, 0.75, 2.5};
    double C[3];
    n1_s_ln(b, C);
    EXPECT_EQ(C[0], 2.5);
    EXPECT_EQ(C[1], 0.0);
    EXPECT_EQ(C[2], 2.5);
}

TEST(LnS, PrincipalLogarithmOfAPeriodicExponential) {
    // exp of (0, 0, pi/4 in the degree factor), periodic form
    const double b[3] = {0.0, 0.7071067811865506, 0.7071067811865445};
    const double D = 0.7071067811865445;
    const double T = std::asin(D);
    double C[3];
    n1_s_ln(b, C);
    // The product is taken before the quotient, and the exact comparison relies on that order.
    // Here b1 equals D, so C[2] is about pi/4 and C[0] about 0.
    EXPECT_EQ(C[2], (T * 0.7071067811865445) / D);
    EXPECT_EQ(C[1], 0.0);
    EXPECT_EQ(C[0], C[2] - T);
}

// 1024 turns less 90 degrees: the sine difference rounds below -1. The
// arcsine takes the clamped -1, the quotient the unclamped difference.
TEST(LnS, SineDifferenceBeyondOneIsClamped) {
    // With T = -pi/2 the quotient gives about 1.5708 * 4096 = 6433.98, and C[0] = C[2] - T lies
    // pi/2 above it, at 6435.55.
    const double b[3] = {4096.999999999547, -1.6513995372426591e-13, 4095.9999999995466};
    const double D = -1.0000000000004547;
    ASSERT_EQ(b[2] - b[0], D);
    const double T = std::asin(-1.0);
    double C[3];
    n1_s_ln(b, C);
    EXPECT_EQ(C[2], (T * b[2]) / D);
    EXPECT_EQ(C[2], 6433.981754548258);
    EXPECT_EQ(C[1], 0.0);
    EXPECT_EQ(C[0], 6435.552550875053);
}

// Rounding eps * eps and then its reciprocal lands just below 1e26, so the literal 1e26 must not
// replace the constant in exact comparisons.
TEST(LnS, BigIsOneUnitBelowTenToThe26) {
    EXPECT_EQ(n1_s_big, 9.999999999999999e+25);
    EXPECT_LT(n1_s_big, 1.0e26);
    EXPECT_EQ(1.0 - n1_s_eps, 0.9999999999999);
}

// One row of the table: the input b, the exact factor F expected for it, and a label printed when
// the row fails.
struct factor_case {
    const char* what;
    double b[3];
    double F;
};

// Spelled out instead of using n1_s_big, so the expected values stay put if the header's constant
// changes.
constexpr double big = 9.999999999999999e+25;

// Most b are the periodic exponentials of x degrees with k = 0.
const factor_case factor_cases[] = {
    // |b_1| > |b1|: a negative angle
    {"x = -45: b0 >= 0, s < 0", {0.7071067811865445, 0.7071067811865506, 0.0}, 1.0},
    {"x = -360: near 1, s >= 0", {-3.4883887728134354e-14, 1.0, -0.0}, -big},
    {"x = -180: near -1, s < 0", {1.7441943864067177e-14, -1.0, 0.0}, big},
    {"x = -135: b0 < 0, s < 0", {0.7071067811865567, -0.7071067811865384, 0.0}, 3.0000001113100754},
    {"x = -225: b0 < 0, s >= 0", {-0.707106781186532, -0.707106781186563, -0.0}, -5.000000111310252},
    {"x = -270: b0 < 0, s >= 0", {-1.0, -2.5940871191175734e-14, -0.0}, -3.0000000556550703},
    {"x = -315: b0 >= 0, s >= 0", {-0.707106781186569, 0.707106781186526, -0.0}, -7.000000222619974},
    // |b_1| <= |b1|
    {"x = 45: b0 >= 0, s >= 0", {0.0, 0.7071067811865506, 0.7071067811865445}, 1.0},
    {"x = 0: b = j", {0.0, 1.0, 0.0}, 1.0},
    {"b0 at the threshold, s >= 0: the first case wins", {0.0, 0.9999999999999, 0.5}, 1.0},
    {"x = 180: near -1, s >= 0", {0.0, -1.0, 1.7441943864067177e-14}, big},
    {"x = 360: near 1, s < 0", {0.0, 1.0, -3.4883887728134354e-14}, -big},
    {"b0 = -(1 - eps), s >= 0", {0.0, -0.9999999999999, 1e-7}, big},
    {"b0 = -(1 - eps), s < 0", {0.0, -0.9999999999999, -1e-7}, -big},
    {"equal magnitudes, b0 at the threshold, s < 0", {0.5, 0.9999999999999, -0.5}, -big},
    {"b0 just inside the threshold", {0.0, -0.9999999999998, 1e-7}, 31415926.461540375},
    {"x = 135: b0 < 0, s >= 0", {0.0, -0.7071067811865384, 0.7071067811865567}, 3.0000001113100754},
    {"x = 225: b0 < 0, s < 0", {0.0, -0.707106781186563, -0.707106781186532}, -5.000000111310252},
    {"x = 270: b0 < 0, s < 0", {0.0, -2.5940871191175734e-14, -1.0}, -3.0000000556550703},
    {"x = 315: b0 >= 0, s < 0", {0.0, 0.707106781186526, -0.707106781186569}, -7.000000222619974},
    {"s = 1.0000000000000002 clamped to 1", {0.0, -0.5, 1.0000000000000002}, 1.0000000556550703},
};

// F times the principal angle gives x: for x = -225, s = 0.707 has the arcsine 45 degrees, and -5
// * 45 = -225. F starts at 0, which no row expects, so a case that leaves it unwritten fails.
TEST(LnFactorS, EveryCase) {
    for (const factor_case& c : factor_cases) {
        double F = 0.0;
        n1_s_ln_factor(F, c.b);
        EXPECT_EQ(F, c.F) << c.what;
    }
}

}  // namespace
