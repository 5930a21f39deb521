#pragma once
// The fixed records of the scanners' listing: the header before the scan
// and the counters after it.
#include "scanners/companion/companion_scanner.hpp"
#include "scanners/companion/scanner_input.hpp"
#include "scanners/scan_listing/scan_counters.hpp"

namespace scan {

// Records 1 to 21: program, title, parameters, the matrices when LMAT, the
// column heading.
void write_scanner_header(const companion_variant& variant, const scanner_input& in);

// Records 23 to 25: the counters, and NNT unless iST_KZ = 0. NNT: the last
// selected N whose residues exposed no factor.
void write_scanner_counters(const scanner_input& in, const scan_counters& counters);

}  // namespace scan
