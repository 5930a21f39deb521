/*
 * Fills the inputs from the open data file in a fixed order, checking as it goes.
 */
#include "tabulators/orientation_r/orientation_r_inputs.hpp"

#include <cmath>
#include <span>

#include "tabulators/shared/data_reads.hpp"
#include "tabulators/shared/input_check.hpp"

namespace orientation_r {

namespace {

// Limit on the magnitude of y and of each e value; 1000 itself is accepted.
constexpr double max_parameter = 1000.0;

}  // namespace

void read_inputs(const program& p, inputs& in) {
    tab::read_title(in.title);

    tab::read_next(in.d);
    // This must precede the reads below, which use d to size the span and the range loop over
    // arrays of max_d entries.
    tab::check(in.d < 1 || in.d > max_d, p.d_message, in.d);

    tab::read_next(in.y);
    tab::check(in.y == 0.0 || std::fabs(in.y) > max_parameter, "y = ", in.y);

    std::span<double> e(in.e.data(), static_cast<std::size_t>(in.d));
    tab::read_next(e);
    for (double ei : e) tab::check(std::fabs(ei) > max_parameter, "Fe(.) = ", ei);

    for (std::int32_t c = 0; c < in.d; ++c) tab::read_range(in.range[c]);
}

}  // namespace orientation_r
