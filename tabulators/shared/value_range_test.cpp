/*
 * Checks the loop rule of the tabulators: how many passes a range gives and which values they see.
 * Most cases go through walk, which collects the values of one loop, so the count and the iterator
 * are tested together. Values are compared exactly, because a tolerance would hide a change in how
 * they accumulate.
 */
#include "tabulators/shared/value_range.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<double> walk(const tab::value_range& r) {
    std::vector<double> v;
    for (double x : tab::values(r)) v.push_back(x);
    return v;
}

TEST(ValueRange, TripCountsByTheRule) {
    struct Case {
        tab::value_range r;
        std::int32_t n;
    };
    const Case cases[] = {
        {{0.0, 1.0, 0.1}, 11},      // trunc(11.5)
        {{1.0, 0.0, -0.5}, 3},      // descending, trunc(3.5)
        {{2.0, 2.0, 1.0}, 1},       // Anfang = Ende
        {{2.0, 1.5, 1.0}, 1},       // Ende below Anfang by half a step
        {{2.0, 1.25, 1.0}, 0},      // by more than half a step: trunc(0.25)
        {{2.0, 0.0, 1.0}, 0},       // trunc(-0.5)
        {{0.0, -1.0e30, 1.0}, 0},   // far below zero is still no pass
        {{-3.0, 3.0, 2.0}, 4},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(tab::trip_count(c.r), c.n) << c.r.anfang << " " << c.r.ende << " " << c.r.delta;
        EXPECT_EQ(walk(c.r).size(), static_cast<std::size_t>(c.n));
    }
}

TEST(ValueRange, ValuesAccumulateByRepeatedAddition) {
    const std::vector<double> v = walk({0.0, 1.0, 0.1});
    ASSERT_EQ(v.size(), 11u);
    double expected = 0.0;
    for (double x : v) {
        EXPECT_EQ(x, expected);
        expected = expected + 0.1;
    }
    // Three additions of 0.1 already round above 0.3, and ten stay just below 1.0, while 10 * 0.1
    // gives exactly 1.0.
    EXPECT_EQ(v[3], 0.30000000000000004);
    EXPECT_EQ(v[10], 0.9999999999999999);
    EXPECT_NE(v[10], 0.0 + 10 * 0.1);  // not Anfang + j*Delta
}

TEST(ValueRange, DescendingRangeWalksDown) {
    EXPECT_EQ(walk({1.0, 0.0, -0.5}), (std::vector<double>{1.0, 0.5, 0.0}));
}

// The inner end runs 1, 0, -1 over the three outer passes, giving quotients 2.5, 1.5 and 0.5, so
// 2, 1 and 0 inner passes and three points in all.
TEST(ValueRange, InnerLoopCountIsTakenAtEveryEntry) {
    tab::value_range inner{0.0, 1.0, 1.0};
    std::vector<std::pair<double, double>> points;
    for (double a : tab::values({0.0, 2.0, 1.0})) {
        for (double b : tab::values(inner)) points.push_back({a, b});
        inner.ende = inner.ende - 1.0;  // the next entry sees the new range
    }
    const std::vector<std::pair<double, double>> expected = {{0.0, 0.0}, {0.0, 1.0}, {1.0, 0.0}};
    EXPECT_EQ(points, expected);
}

TEST(ValueRange, ForEachValueRunsTheSameLoop) {
    std::vector<double> v;
    tab::for_each_value({1.0, 0.0, -0.5}, [&](double x) { v.push_back(x); });
    EXPECT_EQ(v, walk({1.0, 0.0, -0.5}));
}

TEST(ValueRange, RowListsAnfangEndeDelta) {
    EXPECT_EQ(tab::as_row({1.0, 2.0, 3.0}), (std::array<double, 3>{1.0, 2.0, 3.0}));
}

TEST(ValueRangeDeathTest, CountBeyondThirtyTwoBitsIsARunTimeError) {
    // The quotient is about 1e12, far above 2147483648, so the count takes the error stop, which
    // ends the process with status 0.
    EXPECT_EXIT(tab::trip_count({0.0, 1.0, 1.0e-12}), ::testing::ExitedWithCode(0), "");
}

}  // namespace
