/*
 * Tests the contrast colour and the palette bytes on small hand-made range lists. The ranges
 * struct fills the arrays that both functions take, and its contrast() wraps the in-out parameter
 * of contrast_index so that a test can compare a plain number.
 */
#include "renderers/shared/palette.hpp"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct ranges {
    std::int32_t n = 0;
    std::int32_t f[256][2] = {};
    std::int32_t c[256][3] = {};
    // Each inner list must hold five values: first index, last index, red, green, blue. n counts
    // the rows filled so far and so is also the next free row.
    ranges(std::initializer_list<std::vector<std::int32_t>> rs) {
        for (const auto& r : rs) {
            f[n][0] = r[0];
            f[n][1] = r[1];
            c[n][0] = r[2];
            c[n][1] = r[3];
            c[n][2] = r[4];
            ++n;
        }
    }
    int contrast(int v) const {
        std::uint8_t C = static_cast<std::uint8_t>(v);
        contrast_index(n, f, c, C);
        return C;
    }
};

}  // namespace

TEST(ContrastIndex, BlackAndWhiteSwap) {
    const ranges bw{{1, 128, 0, 0, 0}, {129, 256, 255, 255, 255}};
    // White starts at index 129 counted from 1, which is pixel value 128; every pixel in the black
    // range gets that first index, whatever its own position.
    for (int v : {0, 1, 127}) EXPECT_EQ(bw.contrast(v), 128) << v;
    for (int v : {128, 200, 255}) EXPECT_EQ(bw.contrast(v), 0) << v;
}

TEST(ContrastIndex, TiesGoToTheLowestRange) {
    // Any two of these colours differ by 255 + 255 = 510, so each pixel sees a tie between the
    // other two ranges. A red pixel takes green, the lower of the two, and a blue one takes red.
    const ranges rgb{{1, 10, 255, 0, 0}, {11, 20, 0, 255, 0}, {21, 256, 0, 0, 255}};
    EXPECT_EQ(rgb.contrast(0), 10);
    EXPECT_EQ(rgb.contrast(9), 10);
    EXPECT_EQ(rgb.contrast(10), 0);
    EXPECT_EQ(rgb.contrast(19), 0);
    EXPECT_EQ(rgb.contrast(20), 0);
    EXPECT_EQ(rgb.contrast(255), 0);
}

TEST(ContrastIndex, OneColourKeepsTheFirstIndexOfTheOwnRange) {
    const ranges same{{1, 100, 7, 7, 7}, {101, 256, 7, 7, 7}};
    // No colour is farther than 0, so the pixel's own range wins: 150 lies in 101..256, whose
    // first index is 100 counted from 0.
    EXPECT_EQ(same.contrast(150), 100);
    EXPECT_EQ(same.contrast(42), 0);
}

TEST(ContrastIndex, FarthestBySumOfDifferences) {
    // from (100,100,100): (0,0,0) is 300 away, (255,255,0) 410
    const ranges r{{1, 50, 100, 100, 100}, {51, 60, 0, 0, 0}, {61, 256, 255, 255, 0}};
    EXPECT_EQ(r.contrast(3), 60);
}

TEST(BuildPalette, FlatColoursBlueGreenRedZero) {
    // colours as used, that is after a CMY turn of (255, 0, 0)
    const ranges r{{1, 2, 0, 255, 255}, {3, 256, 1, 2, 3}};
    std::uint8_t pal[1024];
    // Filled with a nonzero pattern so that a byte left unwritten, above all the fourth of an
    // entry, does not pass for a written 0.
    std::fill(pal, pal + 1024, 0xAA);
    build_palette(r.n, r.f, r.c, pal);
    const std::uint8_t first[8] = {255, 255, 0, 0, 255, 255, 0, 0};
    EXPECT_TRUE(std::equal(first, first + 8, pal));
    for (int idx = 3; idx <= 256; ++idx) {
        const std::uint8_t* e = pal + 4 * (idx - 1);
        EXPECT_EQ(e[0], 3);
        EXPECT_EQ(e[1], 2);
        EXPECT_EQ(e[2], 1);
        EXPECT_EQ(e[3], 0);
    }
}
