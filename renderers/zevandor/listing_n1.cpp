/*
 * Writes the whole listing of an n1 image: the kind of set, the n1 parameters, then the shared
 * parts in a fixed order. Its own records and those of the shared functions go to the same stream,
 * so moving a call moves its block in the listing.
 */
#include "common/listing_writer.hpp"
#include "common/units.hpp"
#include "renderers/shared/renderer_listing.hpp"
#include "renderers/zevandor/render_image_n1.hpp"

void write_listing_n1(const render_block_n1& b, const output_name_block& names, bool lCMY,
                      const histogram& iHist) {
    rt::out_stream& ls = rt::listing();
    open_renderer_listing(names);
    // The constant is printed for Julia sets only.
    if (b.lJulia) {
        rt::write_free(ls, "Julia-Menge:");
        rt::write(ls, "('Konstante = (',E14.7,' , ',E14.7,' )')", b.C[0], b.C[1]);
    } else {
        rt::write_free(ls, "Mandelbrot-Menge:");
    }
    rt::write_free(ls);
    rt::write_free(ls, "n1-Parameter:");
    rt::write_free(ls, "y  = ", b.y);
    rt::write_free(ls, "e0 = ", b.e0);
    rt::write_free(ls, "e1 = ", b.e1);
    rt::write_free(ls);
    list_image_parameters(b, "('Bereich reell    :',2E14.7)", "('Bereich imaginaer:',2E14.7)");
    // At most 15 grid lines are listed, besides the origin.
    list_step_and_grid(b, 15);
    list_colour_ranges(b, lCMY);
    list_iteration_table(iHist, b.iT_MAX);
    // Must stay last: it closes the listing after writing the total and the mean.
    list_totals(b, iHist, "('Gesamte  Anzahl Iterationen:',1P,D18.10)");
}
