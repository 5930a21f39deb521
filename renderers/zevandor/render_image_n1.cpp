/*
 * Picks the inline square or the general power once per image, outside the pixel loop, then passes
 * the histogram given to render_image on to the listing, so the image has to come first.
 */
#include "renderers/zevandor/render_image_n1.hpp"

#include "renderers/shared/pixel_loop.hpp"
#include "renderers/zevandor/n1_escape.hpp"

void render_image_n1(const render_block_n1& b, const output_name_block& names, bool lCMY) {
    static histogram iHist;
    const n1_iteration it = n1_iteration::of(b);
    if (b.iPow == 2)
        render_image(b, names, iHist,
                     [it](double xr, double yi) { return n1_escape_count<true>(it, xr, yi); });
    else
        render_image(b, names, iHist,
                     [it](double xr, double yi) { return n1_escape_count<false>(it, xr, yi); });
    write_listing_n1(b, names, lCMY, iHist);
}
