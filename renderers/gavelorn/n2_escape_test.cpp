#include "renderers/gavelorn/n2_escape.hpp"

#include <gtest/gtest.h>

namespace {

n2_iteration iteration(std::int32_t iMode, bool julia, std::int32_t iPow = 2) {
    n2_iteration it{};
    it.par = {0.9, 1.0, 0.2, {1.0, 0.1}, {0.8, 0.0}, {0.1, 0.2}, iPow};
    it.EPS = 4.0;
    it.iT_MAX = 30;
    it.lJulia = julia;
    it.iMode = iMode;
    return it;
}

}  // namespace

TEST(StartTuple, EveryPlacement) {
    const double r = 1, i = 2, Cr = 3, Ci = 4;
    const double expect[8][4] = {{r, i, Cr, Ci}, {Cr, Ci, r, i}, {r, i, r, i}, {r, r, i, i},
                                 {r, Cr, i, Ci}, {r, Cr, Ci, i}, {Cr, r, i, Ci}, {Cr, r, Ci, i}};
    for (std::int32_t m = 1; m <= 8; ++m) {
        double S[4];
        start_tuple(m, r, i, Cr, Ci, S);
        for (int k = 0; k < 4; ++k) EXPECT_EQ(S[k], expect[m - 1][k]) << "iMode " << m;
    }
}

TEST(N2Escape, AllZeroStartNeverEscapes) {
    for (std::int32_t m : {1, 2, 3, 4, 5, 6, 7, 8}) {
        EXPECT_EQ(n2_escape_count(iteration(m, false), 0.0, 0.0), 30) << m;
        EXPECT_EQ(n2_escape_count(iteration(m, true), 0.0, 0.0), 30) << m;  // C = 0
        EXPECT_EQ(n2_escape_count(iteration(m, false, 7), 0.0, 0.0), 30) << m;
    }
}

TEST(N2Escape, JuliaAddsTheConstantWhateverTheMode) {
    for (std::int32_t m : {1, 2, 3, 5, 8}) {
        n2_iteration it = iteration(m, true);
        it.C[2] = 2.5;  // |C|^2 = 6.25 > EPS: out in step 1 from a zero start
        EXPECT_EQ(n2_escape_count(it, 0.0, 0.0), 1) << m;
        it.C[2] = 0.0;
        it.Cr = 2.5;  // enters only through the start tuple
        EXPECT_EQ(n2_escape_count(it, 0.0, 0.0), m == 3 ? 30 : 1) << m;
    }
}

TEST(N2Escape, MandelbrotAddsTheStartTupleBack) {
    // iMode 3: Z starts at (r, i, r, i) and (r, i) goes back into both halves;
    // step 1 by hand
    n2_iteration it = iteration(3, false);
    it.iT_MAX = 1;
    const double S[4] = {0.3, -0.2, 0.3, -0.2};
    double W[4];
    n2_power(S, W, it.par);
    double s = 0;
    for (int k = 0; k < 4; k += 2) s += (W[k] + S[k]) * (W[k] + S[k]) + (W[k + 1] + S[k + 1]) * (W[k + 1] + S[k + 1]);
    ASSERT_LT(s, 4.0);
    it.EPS = s - 1e-9;  // just below: escapes in step 1
    EXPECT_EQ(n2_escape_count(it, 0.3, -0.2), 1);
    it.EPS = s + 1e-9;  // just above: still inside after step 1
    it.iT_MAX = 2;
    EXPECT_NE(n2_escape_count(it, 0.3, -0.2), 1);
}
