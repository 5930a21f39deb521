#pragma once
#include "scanners/karvolin/karvolin_input.hpp"
#include "scanners/karvolin/karvolin_records.hpp"

namespace karvolin {

// N from N_anf in steps of 2: classify and count every N, and test each
// selected N under every (y, e0) pair, writing its block.
void scan_range(const input& in, scan::scan_counters& c);

}  // namespace karvolin
