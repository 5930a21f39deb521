#pragma once
// The image of a renderer: every pixel's escape count, the histogram, the
// grid, and the bitmap written row by row as each row is complete.
#include <cstdint>
#include <vector>

#include "renderers/shared/bitmap_file.hpp"
#include "renderers/shared/grid_overlay.hpp"
#include "renderers/shared/palette.hpp"
#include "renderers/shared/render_block.hpp"

// escape_count(xr, yi) gives the escape count 1..iT_MAX of the pixel at
// (xr, yi); a pixel that never escapes counts iT_MAX. The coordinates grow
// by repeated addition of the step, row 1 (Ymin) first, pixel 1 at Xmin.
template <class EscapeCount>
void render_image(const render_block& b, const output_name_block& names, histogram& iHist,
                  EscapeCount escape_count) {
    iHist.fill(0);
    std::uint8_t palette[1024] = {};
    build_palette(b.iAnzC, b.iFindex, b.iRGB, palette);
    static std::uint8_t head[bitmap_row_offset];
    bitmap_headers(b.iPixH, b.iPixV, palette, head);
    open_bitmap_file(names.BMPNAME, head);

    const grid_overlay grid(b);
    std::vector<std::uint8_t> row(static_cast<std::size_t>(b.iPixH));
    std::uint8_t* const pixel = row.data();
    const std::int32_t iPixH = b.iPixH;
    const std::int32_t iPixV = b.iPixV;
    const double step = b.step;
    const double Xmin = b.Xmin;
    double yi = b.Ymin - step;
    for (std::int32_t iRow = 1; iRow <= iPixV; ++iRow) {
        yi = yi + step;
        double xr = Xmin - step;
        for (std::int32_t iCol = 0; iCol < iPixH; ++iCol) {
            xr = xr + step;
            const std::int32_t it = escape_count(xr, yi);
            pixel[iCol] = static_cast<std::uint8_t>(it - 1);
            ++iHist[static_cast<std::size_t>(it - 1)];
        }
        grid.apply(iRow, row);
        write_bitmap_row(row);
    }
    close_bitmap_file();
}
