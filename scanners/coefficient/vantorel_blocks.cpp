/*
 * Holds the shared parameters and flags, zero until a caller sets them.
 */
#include "scanners/coefficient/vantorel_blocks.hpp"

namespace vantorel_param_block {
double e0, e1, e2, e3, y, rn;
}

namespace print_flag_block {
std::int32_t LMAT, LMOD;
}
