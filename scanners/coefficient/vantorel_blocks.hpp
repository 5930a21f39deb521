#pragma once
// The shared blocks of karvolin: the parameters of the multiplication
// matrix and the print flags of the power.
#include <cstdint>

namespace vantorel_param_block {
// e0 and y are the loop variables of the scan, e1..e3 come from the data
// file, rn is the current N as a double: the modulus of every reduction.
extern double e0, e1, e2, e3, y, rn;
}  // namespace vantorel_param_block

namespace print_flag_block {
// Logicals, nonzero is true: list C as built, list the power R.
extern std::int32_t LMAT, LMOD;
}  // namespace print_flag_block
