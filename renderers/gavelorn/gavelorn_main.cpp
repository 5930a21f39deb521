/*
 * Reads the parameters of one picture from gavelorn.dat into a block, checks them, renders the
 * picture and ends through rt::stop(). The reads take their values from the file one after
 * another, so their order is the order of the data file and both must change together.
 */
#include "common/listing_writer.hpp"
#include "common/stop.hpp"
#include "common/units.hpp"
#include "renderers/gavelorn/n2_checks.hpp"
#include "renderers/gavelorn/render_image_n2.hpp"
#include "renderers/shared/console_pause.hpp"
#include "renderers/shared/geometry.hpp"
#include "renderers/shared/renderer_reads.hpp"

namespace {

const palette_texts gavelorn_palette = {
    "iAnzC = Anzahl Farb-Bereiche",
    {"Farb-Bereichs-Anfang:", "iFindex(1,1) nicht gleich 1."},
    {"Farb-Bereichs-Ende:", "iFindex(2,iAnzC) nicht gleich 256."},
    {"Farb-Bereichsende kleiner Bereichsanfang."},
    {"Bereichsende + 1 ungleich Bereichsanfang."},
};

render_block_n2 block;
output_name_block names;

void read_mode(render_block_n2& b) {
    read_next(b.iMode);
    // The listing later uses iMode - 1 as an index into the start tuple texts, so a value outside
    // 1 to 8 must not get past this point.
    if (imode_allowed(b.iMode)) return;
    rt::write_free(rt::console(), "iMode = ", b.iMode, " nicht erlaubt.");
    pause_and_stop();
}

void read_n2_parameters(render_block_n2& b) {
    // One read takes six values, two each for what the listing prints as Y, E0 and E1.
    read_next(b.yy[0], b.yy[1], b.ee[0][0], b.ee[0][1], b.ee[1][0], b.ee[1][1]);
    if (yy_allowed(b.yy)) return;
    rt::write_free(rt::console(), "n2-Parameter YY zu klein.");
    pause_and_stop();
}

}  // namespace

int main() {
    // This comes first so that a floating-point fault during reading already ends in a run-time
    // error stop.
    rt::start_program();
    rt::open_data_file("gavelorn.dat");
    read_output_names(names);
    read_next(block.lJulia);
    read_next(block.C[0], block.C[1], block.C[2], block.C[3]);
    read_next(block.Cr, block.Ci);
    read_power(block);
    read_eps(block);
    read_n1_parameters(block);
    read_mode(block);
    read_n2_parameters(block);
    read_x_range(block);
    read_y_range(block);
    read_gitter(block, 500);
    read_pixels(block);
    read_it_max(block);
    bool lCMY = false;
    read_next(lCMY);
    read_colour_ranges(block, lCMY, gavelorn_palette);
    image_geometry(block);
    rt::data().close();
    render_image_n2(block, names, lCMY);
    rt::stop();
}
