/*
 * Checks distinct_factors on fixed factor lists, comparing not only which factors survive but also
 * their order, since each removal moves the last factor into the gap.
 */
#include "scanners/companion/distinct_factors.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

std::vector<std::int32_t> distinct(const std::vector<std::int32_t>& f) {
    scan::factor_list F{}, U{};
    for (std::size_t i = 0; i < f.size(); ++i) F[i] = f[i];
    std::int32_t NU = 0;
    scan::distinct_factors(F, static_cast<std::int32_t>(f.size()), U, NU);
    return {U.begin(), U.begin() + NU};
}

TEST(DistinctFactors, OrderOfTheRestartingSearch) {
    EXPECT_EQ(distinct({3, 3, 3, 5, 7}), (std::vector<std::int32_t>{3, 7, 5}));  // 945
    EXPECT_EQ(distinct({3, 3, 5, 5}), (std::vector<std::int32_t>{3, 5}));        // 225
    // (2, 2, 3, 3, 5) becomes (2, 5, 3, 3) when the last entry replaces the second 2, and then (2,
    // 5, 3).
    EXPECT_EQ(distinct({2, 2, 3, 3, 5}), (std::vector<std::int32_t>{2, 5, 3}));  // 180
    EXPECT_EQ(distinct({3, 11, 17}), (std::vector<std::int32_t>{3, 11, 17}));
    EXPECT_EQ(distinct(std::vector<std::int32_t>(24, 2)), (std::vector<std::int32_t>{2}));
}

}  // namespace
