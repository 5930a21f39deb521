/*
 * Compares the closed forms bit for bit with the same expressions written out, for equal and for
 * different outer components.
 */
#include "tabulators/orientation_s/closed_exp_s.hpp"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(ClosedExpS, EqualOuterComponentsScaleExactly) {
    const double a[3] = {0.6, 1.5, 0.6};
    const double w = std::exp(1.5);
    double b[3];
    n1_s_closed_exp(a, b);
    EXPECT_EQ(b[0], w * 0.6);
    EXPECT_EQ(b[1], w * 1.0);
    EXPECT_EQ(b[2], w * 0.6);

    // Without the factor, the equal outer components come back as they went in.
    n1_s_closed_exp_periodic(a, b);
    EXPECT_EQ(b[0], 0.6);
    EXPECT_EQ(b[1], 1.0);
    EXPECT_EQ(b[2], 0.6);
}

TEST(ClosedExpS, PeriodicFormIgnoresA0AndTheFullFormScalesIt) {
    const double a[3] = {0.25, 123.0, 1.25};  // D = 1
    const double S = std::sin(1.0);
    double p[3];
    n1_s_closed_exp_periodic(a, p);
    EXPECT_EQ(p[2], (S * 1.25) / 1.0);
    EXPECT_EQ(p[1], std::cos(1.0));
    EXPECT_EQ(p[0], p[2] - S);

    // The same outer components with a0 = 0 make the factor exactly 1, so the full form must equal
    // the periodic one.
    const double b0[3] = {0.25, 0.0, 1.25};
    double b[3];
    n1_s_closed_exp(b0, b);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(b[i], 1.0 * p[i]) << i;
}

}  // namespace
