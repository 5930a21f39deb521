#include "renderers/shared/geometry.hpp"

#include <gtest/gtest.h>

namespace {
render_block ranges(double x0, double x1, double y0, double y1, std::int32_t pixels) {
    render_block b;
    b.Xmin = x0;
    b.Xmax = x1;
    b.Ymin = y0;
    b.Ymax = y1;
    b.iPixels = pixels;
    return b;
}
}  // namespace

TEST(ImageGeometry, WiderThanHigh) {
    render_block b = ranges(-2, 1, -1, 1, 400);
    image_geometry(b);
    EXPECT_EQ(b.step, 0.007518796992481203);
    EXPECT_EQ(b.iPixH, 400);
    EXPECT_EQ(b.iPixV, 267);
}

TEST(ImageGeometry, HigherThanWideRoundsWidthUpToMultipleOf4) {
    render_block b = ranges(-1.5, 1.5, -2, 2, 404);
    image_geometry(b);
    EXPECT_EQ(b.step, 0.009925558312655087);
    EXPECT_EQ(b.iPixV, 404);
    EXPECT_EQ(b.iPixH, 304);
}

TEST(ImageGeometry, SquareRangeAndFlatRange) {
    render_block sq = ranges(-1, 1, -1, 1, 40);
    image_geometry(sq);
    EXPECT_EQ(sq.iPixH, 40);
    EXPECT_EQ(sq.iPixV, 40);

    // height below half a step: a single row
    render_block flat = ranges(0, 3, 0, 0.04, 4);
    image_geometry(flat);
    EXPECT_EQ(flat.step, 1.0);
    EXPECT_EQ(flat.iPixH, 4);
    EXPECT_EQ(flat.iPixV, 1);

    // a narrow range still gets one column, rounded up to four
    render_block narrow = ranges(0, 0.01, 0, 3, 4);
    image_geometry(narrow);
    EXPECT_EQ(narrow.iPixH, 4);
    EXPECT_EQ(narrow.iPixV, 4);
}

TEST(ImageGeometry, SubnormalStepMayWidenTheImage) {
    // 4 ulps of the smallest subnormal over 3 steps round to a step of 1 ulp,
    // so the computed width exceeds the requested count; the row buffer is
    // sized by iPixH, not by the largest request.
    const double ulp = 4.9406564584124654e-324;
    render_block b = ranges(0, 4 * ulp, 0, 4 * ulp, 4);
    image_geometry(b);
    EXPECT_EQ(b.step, ulp);
    EXPECT_EQ(b.iPixV, 4);
    EXPECT_EQ(b.iPixH, 8);
}
