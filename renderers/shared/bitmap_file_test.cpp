/*
 * Checks the header bytes of a small image literally, and the size fields of a 16384 x 16384 image
 * after decoding them from little-endian form.
 */
#include "renderers/shared/bitmap_file.hpp"

#include <gtest/gtest.h>

#include <cstring>

namespace {
std::uint32_t u32(const std::uint8_t* p) {
    // The top byte is widened before the shift, because a value of 128 or more shifted by 24 would
    // not fit in an int.
    return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}
std::uint32_t u16(const std::uint8_t* p) { return p[0] | (p[1] << 8); }
}  // namespace

TEST(BitmapHeaders, FourByThreeImage) {
    std::uint8_t pal[1024];
    // The factor 7 is odd, so any 256 neighbouring bytes all differ and a shifted palette would
    // show up.
    for (int i = 0; i < 1024; ++i) pal[i] = static_cast<std::uint8_t>(i * 7);
    std::uint8_t h[bitmap_row_offset];
    bitmap_headers(4, 3, pal, h);
    const std::uint8_t expect[54] = {
        'B', 'M', 0x42, 0x04, 0, 0, 0, 0, 0, 0, 0x36, 0x04, 0, 0,     // file header
        40, 0, 0, 0, 4, 0, 0, 0, 3, 0, 0, 0, 1, 0, 8, 0,              // size, w, h, planes, bits
        0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,   // compression .. colours
        0, 0, 0, 0};                                                  // important colours
    EXPECT_EQ(std::memcmp(h, expect, 54), 0);
    EXPECT_EQ(u32(h + 2), 1090u);
    EXPECT_EQ(std::memcmp(h + 54, pal, 1024), 0);
}

TEST(BitmapHeaders, LargestImageSize) {
    std::uint8_t pal[1024] = {};
    std::uint8_t h[bitmap_row_offset];
    bitmap_headers(16384, 16384, pal, h);
    // 16384 * 16384 + 1078 = 268435456 + 1078.
    EXPECT_EQ(u32(h + 2), 268436534u);
    EXPECT_EQ(u32(h + 18), 16384u);
    EXPECT_EQ(u32(h + 22), 16384u);
    EXPECT_EQ(u16(h + 28), 8u);
}
