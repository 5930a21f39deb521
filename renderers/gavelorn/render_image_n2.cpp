/*
 * Renders the image, then writes the listing from the same histogram, so the two calls must keep
 * this order; the histogram is static and shared by every call.
 */
#include "renderers/gavelorn/render_image_n2.hpp"

#include "renderers/gavelorn/n2_escape.hpp"
#include "renderers/shared/pixel_loop.hpp"

void render_image_n2(const render_block_n2& b, const output_name_block& names, bool lCMY) {
    static histogram iHist;
    const n2_iteration it = n2_iteration::of(b);
    render_image(b, names, iHist, [it](double xr, double yi) { return n2_escape_count(it, xr, yi); });
    write_listing_n2(b, names, lCMY, iHist);
}
