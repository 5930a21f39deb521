#pragma once
// The main flow of the orientation-r tabulators: read and check the data
// file, echo the inputs, list the functions over the grid, stop.
#include "tabulators/orientation_r/orientation_r_program.hpp"

namespace orientation_r {

[[noreturn]] void run_tabulator(const program& p);

}  // namespace orientation_r
