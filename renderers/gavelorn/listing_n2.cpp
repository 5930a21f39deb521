/*
 * Writes the listing of one picture: the kind of set, the constants, the parameters of both orders
 * and the start placement, then the image data, colour ranges and iteration counts through the
 * shared list helpers. The listing is opened before the first record, since writing to a stream
 * that is not open is an error stop.
 */
#include "common/listing_writer.hpp"
#include "common/units.hpp"
#include "renderers/gavelorn/render_image_n2.hpp"
#include "renderers/gavelorn/start_tuple.hpp"
#include "renderers/shared/renderer_listing.hpp"

void write_listing_n2(const render_block_n2& b, const output_name_block& names, bool lCMY,
                      const histogram& iHist) {
    // listing() returns the same object before and after opening, so the reference can be taken
    // first.
    rt::out_stream& ls = rt::listing();
    open_renderer_listing(names);
    // C is printed only for a Julia set; a Mandelbrot set adds the start tuple instead and does
    // not use C.
    if (b.lJulia) {
        rt::write_free(ls, "Julia-Menge:");
        rt::write(ls, "('Konstante C = (',E14.7,' , ',E14.7,' ) (',E14.7,' , ',E14.7,' )')",
                  b.C[0], b.C[1], b.C[2], b.C[3]);
    } else {
        rt::write_free(ls, "Mandelbrot-Menge:");
    }
    rt::write_free(ls);
    rt::write(ls, "('Konstanten Cr, Ci = (',E14.7,' , ',E14.7,' )')", b.Cr, b.Ci);
    rt::write_free(ls, "n1 - Parameter:");
    rt::write_free(ls, "y  = ", b.y);
    rt::write_free(ls, "e0 = ", b.e0);
    rt::write_free(ls, "e1 = ", b.e1);
    rt::write_free(ls);
    rt::write_free(ls);
    // the same heading again, over the order-2 parameters
    rt::write_free(ls, "n1 - Parameter:");
    rt::write_free(ls, "Y  = ", b.yy[0], b.yy[1]);
    rt::write_free(ls, "E0 = ", b.ee[0][0], b.ee[0][1]);
    rt::write_free(ls, "E1 = ", b.ee[1][0], b.ee[1][1]);
    rt::write_free(ls);
    // iMode counts from 1 and the texts from 0, so mode 1 takes text 0 and mode 8 text 7.
    rt::write_free(ls, start_tuple_text[b.iMode - 1]);
    rt::write_free(ls);
    list_image_parameters(b, "('Bereich reell    : ',1P,2E15.7)",
                          "('Bereich imaginaer: ',1P,2E15.7)");
    list_step_and_grid(b, 50);
    list_colour_ranges(b, lCMY);
    list_iteration_table(iHist, b.iT_MAX);
    list_totals(b, iHist, "('Gesamte Anzahl Iterationen:',1P,D18.10)");
}
