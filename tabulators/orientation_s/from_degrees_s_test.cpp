/*
 * Checks the conversion from degrees and turns against a table of expected angles, multiplied by
 * the same 15-digit factor so that exact comparison holds.
 */
#include "tabulators/orientation_s/from_degrees_s.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace {

struct degrees_case {
    std::int32_t x;
    std::int32_t k;
    double a_1_degrees;
    double a1_degrees;
};

// For x = -90, k = 1 the outer components are 360 + 90 = 450 and 360 degrees; a positive x is
// added to the other one.
const degrees_case degrees_cases[] = {
    {-90, 1, 450.0, 360.0},
    {90, 0, 0.0, 90.0},
    {0, 3, 1080.0, 1080.0},
    // the whole 32-bit range of x, without wrapping
    {std::numeric_limits<std::int32_t>::min(), 10000, 2147483648.0 + 3600000.0, 3600000.0},
    {std::numeric_limits<std::int32_t>::max(), 10000, 3600000.0, 2147483647.0 + 3600000.0},
};

TEST(FromDegreesS, TurnsAndDegreesInTheDegreeFactor) {
    EXPECT_EQ(n1_s_degree, 0.0174532925199432);
    EXPECT_NE(n1_s_degree, 0.017453292519943295);
    for (const degrees_case& c : degrees_cases) {
        // Non-zero start values show that all three components are written, the zero in the middle
        // included.
        double a[3] = {7.0, 7.0, 7.0};
        n1_s_from_degrees(c.x, c.k, a);
        EXPECT_EQ(a[0], c.a_1_degrees * 0.0174532925199432) << c.x << " " << c.k;
        EXPECT_EQ(a[1], 0.0) << c.x << " " << c.k;
        EXPECT_EQ(a[2], c.a1_degrees * 0.0174532925199432) << c.x << " " << c.k;
    }
}

}  // namespace
