/*
 * Checks the whole-number loop by the values its body receives, and by the bare trip count where
 * the pass list would be too long. Ordinary ranges come first, then bounds at the ends of the
 * 32-bit range.
 */
#include "tabulators/kendrolit/integer_loop.hpp"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace {

constexpr std::int32_t min32 = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t max32 = std::numeric_limits<std::int32_t>::max();

std::vector<std::int32_t> passes(std::int32_t anf, std::int32_t end, std::int32_t delta) {
    std::vector<std::int32_t> v;
    for_each_whole(anf, end, delta, [&](std::int32_t x) { v.push_back(x); });
    return v;
}

using list = std::vector<std::int32_t>;

TEST(IntegerLoop, Passes) {
    EXPECT_EQ(passes(0, 5, 2), (list{0, 2, 4}));
    // The count is (360 + 360 + 180) / 180 = 5, so the end value itself is visited.
    EXPECT_EQ(passes(-360, 360, 180), (list{-360, -180, 0, 180, 360}));
    EXPECT_EQ(passes(540, 0, -90), (list{540, 450, 360, 270, 180, 90, 0}));
    EXPECT_EQ(passes(3, 3, 7), (list{3}));
    EXPECT_EQ(passes(0, 10, -1), list{});  // count -9
    EXPECT_EQ(passes(5, 0, 1), list{});    // count -4
    EXPECT_EQ(passes(2, 0, 3), list{});    // count 1/3 truncates to 0
}

// Bounds at the ends of the 32-bit range, where 32-bit sums would wrap or
// the division min/-1 would trap.
TEST(IntegerLoop, ExtremeBounds) {
    EXPECT_EQ(trip_count(0, 10000, max32), 1);
    EXPECT_EQ(passes(0, 10000, max32), (list{0}));
    // The count is -4294966576 / -2147483288 = 2, and the second value lands exactly on min32.
    EXPECT_EQ(passes(-360, min32, -2147483288), (list{-360, min32}));
    // This count is one more than max32, so it needs the 64-bit result; running the passes would
    // collect over two billion values.
    EXPECT_EQ(trip_count(0, min32 + 1, -1), 2147483648LL);
    EXPECT_EQ(passes(max32 - 1, max32, 1), (list{max32 - 1, max32}));
    EXPECT_EQ(passes(min32, min32, -1), (list{min32}));
}

}  // namespace
