/*
 * Runs one tabulator from start to stop, with everything specific to it taken from the program
 * record.
 */
#include "tabulators/orientation_r/orientation_r_tabulator.hpp"

#include "common/stop.hpp"
#include "common/units.hpp"
#include "tabulators/orientation_r/orientation_r_inputs.hpp"
#include "tabulators/orientation_r/orientation_r_listing.hpp"

namespace orientation_r {

void run_tabulator(const program& p) {
    rt::start_program();
    rt::open_data_file(p.data_file);
    // Must be open before read_inputs, whose check messages go to the listing.
    rt::open_listing(p.listing);

    inputs in;
    read_inputs(p, in);
    rt::data().close();

    write_header(p, in);
    write_grid(p, in);

    rt::listing().close();
    rt::stop();
}

}  // namespace orientation_r
