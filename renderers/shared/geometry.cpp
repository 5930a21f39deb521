/*
 * Derives the step from the longer axis, then counts the pixels of the shorter one by rounding to
 * the nearest step. iPixels must be at least 2, or the divisor is 0.
 */
#include "renderers/shared/geometry.hpp"

#include <cstdint>

void image_geometry(render_block& b) {
    const double dX = b.Xmax - b.Xmin;
    const double dY = b.Ymax - b.Ymin;
    if (dX > dY) {
        b.step = dX / (b.iPixels - 1);
        b.iPixH = b.iPixels;
        // The cast truncates, so half a step is added first: dX = 3, dY = 2 and 400 pixels give
        // 266.5, cut to 266, plus 1 = 267 rows.
        b.iPixV = static_cast<std::int32_t>((b.step * 0.5 + dY) / b.step) + 1;
    } else {
        b.step = dY / (b.iPixels - 1);
        b.iPixV = b.iPixels;
        const auto t = static_cast<std::int32_t>((b.step * 0.5 + dX) / b.step);
        // Rounds the t + 1 columns up to a multiple of 4: t = 302 gives 306 - 2 = 304.
        b.iPixH = (t + 4) - ((t + 4) % 4);
    }
}
