/*
 * Uses a palette of two ranges, black and white, so that contrasts are easy to predict: 5 becomes
 * 128 and 200 becomes 0. The tests cover ordinary spacing, the extremes 1 and 0, and a spacing
 * larger than the image.
 */
#include "renderers/shared/grid_overlay.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {
// black 1..128, white 129..256: the contrast of 0..127 is 128, of 128..255 is 0
render_block black_white(std::int32_t iGitter) {
    render_block b;
    b.iGitter = iGitter;
    // Range ends are 1-based, pixel values 0-based: the range 1..128 covers the values 0..127.
    b.iAnzC = 2;
    b.iFindex[0][0] = 1;
    b.iFindex[0][1] = 128;
    b.iFindex[1][0] = 129;
    b.iFindex[1][1] = 256;
    b.iRGB[1][0] = b.iRGB[1][1] = b.iRGB[1][2] = 255;
    return b;
}
}  // namespace

TEST(GridOverlay, LinesOnEveryGitterthRowAndPixel) {
    const grid_overlay grid(black_white(3));
    std::vector<std::uint8_t> row(8, 5);
    // Row 1 is no multiple of 3, so only pixels 3 and 6 change, at indices 2 and 5.
    grid.apply(1, row);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{5, 5, 128, 5, 5, 128, 5, 5}));
    row.assign(8, 200);
    grid.apply(6, row);  // a grid row: every pixel
    EXPECT_EQ(row, std::vector<std::uint8_t>(8, 0));
}

TEST(GridOverlay, SpacingOneTurnsEveryPixelAndZeroNone) {
    std::vector<std::uint8_t> row{0, 127, 128, 255};
    grid_overlay(black_white(1)).apply(7, row);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{128, 128, 0, 0}));
    // Spacing 0 switches the grid off, so the row keeps the values of the call before.
    grid_overlay(black_white(0)).apply(7, row);
    EXPECT_EQ(row, (std::vector<std::uint8_t>{128, 128, 0, 0}));
}

TEST(GridOverlay, SpacingBeyondTheImageDrawsNothing) {
    const grid_overlay grid(black_white(50));
    std::vector<std::uint8_t> row(8, 9);
    // No row from 1 to 4 is a multiple of 50, and the first pixel to change would have index 49.
    for (std::int32_t r = 1; r <= 4; ++r) grid.apply(r, row);
    EXPECT_EQ(row, std::vector<std::uint8_t>(8, 9));
}
