/*
 * Tries values on both sides of each bound: modes 0 and 9 lie just outside, and the squared norms
 * 0.0008 and 0.0016 lie around 0.001.
 */
#include "renderers/gavelorn/n2_checks.hpp"

#include <gtest/gtest.h>

TEST(N2Checks, ModeAndYyBounds) {
    EXPECT_FALSE(imode_allowed(0));
    EXPECT_TRUE(imode_allowed(1));
    EXPECT_TRUE(imode_allowed(8));
    EXPECT_FALSE(imode_allowed(9));

    const double small[2] = {0.02, 0.02};  // 0.0008
    const double enough[2] = {0.0, 0.04};  // 0.0016
    const double one[2] = {1.0, 0.0};
    EXPECT_FALSE(yy_allowed(small));
    EXPECT_TRUE(yy_allowed(enough));
    EXPECT_TRUE(yy_allowed(one));
}
