/*
 * Reads the data file into one parameter block, derives the image geometry, then renders and
 * lists. The reads follow each other on one stream, so their order is the layout of the file and
 * can't be changed alone.
 */
#include "common/stop.hpp"
#include "common/units.hpp"
#include "renderers/shared/geometry.hpp"
#include "renderers/shared/renderer_reads.hpp"
#include "renderers/zevandor/render_image_n1.hpp"

namespace {

const palette_texts zevandor_palette = {
    "Anzahl Farbbereiche:",
    {"Anzahl Farbbereiche:", "iFindex(1,1) nicht gleich 1."},
    {"Anzahl Farbbereiche:", "iFindex(2,iAnzC) nicht gleich 256."},
    {"Anzahl Farbbereiche:", "Bereichsende kleiner Bereichsanfang."},
    {"Anzahl Farbbereiche:", "Bereichsende + 1 ungleich Bereichsanfang."},
};

render_block_n1 block;
output_name_block names;

}  // namespace

int main() {
    rt::start_program();
    rt::open_data_file("zevandor.dat");
    read_output_names(names);
    read_next(block.lJulia);
    read_next(block.C[0], block.C[1]);
    read_power(block);
    read_eps(block);
    read_n1_parameters(block);
    read_x_range(block);
    read_y_range(block);
    read_gitter(block, 100);
    read_pixels(block);
    read_it_max(block);
    // Kept outside the block and read just before the colour ranges, whose reader takes it as an
    // argument.
    bool lCMY = false;
    read_next(lCMY);
    read_colour_ranges(block, lCMY, zevandor_palette);
    image_geometry(block);
    rt::data().close();
    render_image_n1(block, names, lCMY);
    rt::stop();
}
