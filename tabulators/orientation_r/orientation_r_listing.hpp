#pragma once
// The listing of an orientation-r tabulator: the header that echoes the
// inputs, then one block of rows per grid point.
#include "tabulators/orientation_r/orientation_r_inputs.hpp"
#include "tabulators/orientation_r/orientation_r_program.hpp"

namespace orientation_r {

void write_header(const program& p, const inputs& in);

// The grid: a0 outermost, a(d-1) innermost, each loop by the value-range rule.
void write_grid(const program& p, const inputs& in);

}  // namespace orientation_r
