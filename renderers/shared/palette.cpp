/*
 * Expands colour ranges into a 256-entry bitmap palette and finds the range whose colour stands
 * out most from a given pixel's. Ranges count indices from 1 while pixels and palette entries
 * count from 0, hence the shifts by one in both functions.
 */
#include "renderers/shared/palette.hpp"

#include <cstdlib>

void build_palette(std::int32_t n, const std::int32_t iFindex[][2], const std::int32_t iRGB[][3],
                   std::uint8_t palette[1024]) {
    for (std::int32_t k = 0; k < n; ++k)
        for (std::int32_t idx = iFindex[k][0]; idx <= iFindex[k][1]; ++idx) {
            std::uint8_t* entry = palette + 4 * (idx - 1);
            entry[0] = static_cast<std::uint8_t>(iRGB[k][2]);
            entry[1] = static_cast<std::uint8_t>(iRGB[k][1]);
            entry[2] = static_cast<std::uint8_t>(iRGB[k][0]);
            entry[3] = 0;
        }
}

void contrast_index(std::int32_t n, const std::int32_t IFIDX[][2], const std::int32_t IRGB[][3],
                    std::uint8_t& C) {
    const std::int32_t idx = C + 1;
    // The search has no end test: it relies on the ranges covering 1..256 without a gap, so that
    // one of them holds idx.
    std::int32_t i = 0;
    while (!(IFIDX[i][0] <= idx && idx <= IFIDX[i][1])) ++i;
    const std::int32_t r = IRGB[i][0], g = IRGB[i][1], b = IRGB[i][2];
    std::int32_t dmax = 0;
    for (std::int32_t j = 0; j < n; ++j) {
        const std::int32_t d =
            std::abs(IRGB[j][0] - r) + std::abs(IRGB[j][1] - g) + std::abs(IRGB[j][2] - b);
        // Strictly greater keeps the lowest range on a tie. If every colour is the same, dmax
        // stays 0 and i remains the pixel's own range.
        if (d > dmax) {
            dmax = d;
            i = j;
        }
    }
    C = static_cast<std::uint8_t>(IFIDX[i][0] - 1);
}
