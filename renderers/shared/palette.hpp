#pragma once
// The bitmap palette and the colour of grid pixels, both from the colour
// ranges: range k covers the palette indices iFindex[k][0] to iFindex[k][1]
// (counted from 1), which together split 1..256.
#include <cstdint>

// For every index of every range the bytes blue, green, red, 0 at
// palette[4 * (idx - 1)].
void build_palette(std::int32_t n, const std::int32_t iFindex[][2], const std::int32_t iRGB[][3],
                   std::uint8_t palette[1024]);

// C becomes the first palette index (from 0) of the range whose colour lies
// farthest, in the sum of the absolute colour differences, from the colour
// of C's own range; ties go to the lowest range.
void contrast_index(std::int32_t n, const std::int32_t IFIDX[][2], const std::int32_t IRGB[][3],
                    std::uint8_t& C);
