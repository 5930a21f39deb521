#include "renderers/shared/renderer_listing.hpp"

#include <gtest/gtest.h>

TEST(LastGridNumber, CappedRoundedAndAtLeastOneLine) {
    EXPECT_EQ(last_grid_number(400, 267, 10, 15), 150);
    EXPECT_EQ(last_grid_number(400, 267, 100, 15), 400);
    EXPECT_EQ(last_grid_number(8, 4, 7, 15), 7);
    EXPECT_EQ(last_grid_number(8, 4, 50, 15), 50);
    EXPECT_EQ(last_grid_number(267, 400, 2, 50), 100);  // 50 lines at most
    EXPECT_EQ(last_grid_number(400, 400, 500, 50), 500);
}

TEST(IterationTotal, SumsInOrderWithoutThirtyTwoBitProducts) {
    histogram h{};
    h[0] = 12;
    EXPECT_EQ(iteration_total(h, 2), 12.0);  // all escape in step 1: the pixel count
    h.fill(0);
    h[255] = 16384 * 16384;  // every pixel of the largest image at 256
    EXPECT_EQ(iteration_total(h, 256), 68719476736.0);
    h[255] = 0;
    h[1] = 3;
    h[8] = 1;  // above iT_MAX = 8: not counted
    EXPECT_EQ(iteration_total(h, 8), 6.0);
}
