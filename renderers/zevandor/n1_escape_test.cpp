#include "renderers/zevandor/n1_escape.hpp"

#include <gtest/gtest.h>

namespace {
n1_iteration complex_square(std::int32_t iT_MAX, std::int32_t iPow = 2) {
    return {{1.0, 1.0, 0.0, iPow}, 4.0, iT_MAX, false, {0.0, 0.0}};
}
}  // namespace

TEST(N1Escape, OriginNeverEscapesAndTwoEscapesInStepOne) {
    const n1_iteration it = complex_square(50);
    EXPECT_EQ(n1_escape_count<true>(it, 0.0, 0.0), 50);
    EXPECT_EQ(n1_escape_count<true>(it, 2.0, 0.0), 1);  // Z = (6, 0) in step 1
    // the start value itself is never tested
    EXPECT_EQ(n1_escape_count<true>(it, 3.0, 0.0), 1);
}

TEST(N1Escape, EscapeInTheLastStepCountsLikeNoEscape) {
    // c = 0.5: |Z|^2 = 0.5625, 1.13, 2.65, 9.94: out in step 4
    EXPECT_EQ(n1_escape_count<true>(complex_square(3), 0.5, 0.0), 3);
    EXPECT_EQ(n1_escape_count<true>(complex_square(4), 0.5, 0.0), 4);
    EXPECT_EQ(n1_escape_count<true>(complex_square(9), 0.5, 0.0), 4);
}

TEST(N1Escape, EscapeBoundIsStrict) {
    // c = 1: Z = 2 in step 1, so |Z|^2 = 4 = EPS does not escape; Z = 5 then does
    EXPECT_EQ(n1_escape_count<true>(complex_square(10), 1.0, 0.0), 2);
}

TEST(N1Escape, JuliaStartsAtThePixelAndAddsTheConstant) {
    n1_iteration it = complex_square(20);
    it.lJulia = true;
    it.C[0] = 2.0;
    EXPECT_EQ(n1_escape_count<true>(it, 0.0, 0.0), 2);  // 0^2 + 2: |Z|^2 = 4, then 36
    it.C[0] = 0.0;
    EXPECT_EQ(n1_escape_count<true>(it, 0.0, 0.0), 20);
    EXPECT_EQ(n1_escape_count<true>(it, 0.0, 1.5), 1);  // (1.5i)^2 = -2.25
}

TEST(N1Escape, PowerPathMatchesCubicOrbit) {
    // p = 3 through n1_power: c = 0.5 gives 0.625, 0.744, 0.912, 1.259, 2.496
    const n1_iteration it = complex_square(20, 3);
    EXPECT_EQ(n1_escape_count<false>(it, 0.5, 0.0), 5);
    EXPECT_EQ(n1_escape_count<false>(it, 0.0, 0.0), 20);
}
