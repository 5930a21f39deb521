/*
 * Tabulates the contrast colour of all 256 palette indices once, so that drawing grid lines is a
 * table lookup per pixel.
 */
#include "renderers/shared/grid_overlay.hpp"

#include "renderers/shared/palette.hpp"

grid_overlay::grid_overlay(const render_block& b) : iGitter_(b.iGitter) {
    for (int v = 0; v < 256; ++v) {
        std::uint8_t c = static_cast<std::uint8_t>(v);
        contrast_index(b.iAnzC, b.iFindex, b.iRGB, c);
        contrast_[v] = c;
    }
}

void grid_overlay::apply(std::int32_t iRow, std::span<std::uint8_t> row) const {
    if (iGitter_ <= 0) return;
    if (iRow % iGitter_ == 0) {
        for (std::uint8_t& c : row) c = contrast_[c];
        // Leaving here keeps the crossing pixels from being replaced a second time.
        return;
    }
    // Pixels count from 1, so pixel iGitter has index iGitter - 1.
    for (std::size_t i = static_cast<std::size_t>(iGitter_) - 1; i < row.size();
         i += static_cast<std::size_t>(iGitter_))
        row[i] = contrast_[row[i]];
}
